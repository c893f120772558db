// Peak memory of perfcalc through its largest work: a takeoff, Tab and a
// full table of 15 temperatures by 10 winds by 7 pressures (1050 cells),
// back to the menu, another takeoff, Space and the chart (PERFCALC_CHART=none:
// the progress on the text screen), the final key, and menu item 5. The keys
// are typed into a pseudo-terminal of 80 x 25 (TERM=xterm-256color), each
// step waiting for the screen text that shows the program is ready for it.
// The figure is the larger of VmHWM read at the menu before item 5 and the
// peak resident size the ended program's rusage gives; beside it the same
// for a trivial program in the same terminal. Goal: under 16 MB.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pty_program.h"

namespace {

constexpr const char* kMenuPrompt = " Ваш выбор: ";
constexpr const char* kEnter = "\r";
constexpr const char* kDown = "\x1bOB";  // the cursor key in the keypad mode the program sets

std::string MakeWorkDirectory() {
  std::string dir = (std::filesystem::temp_directory_path() / "perfcalc-memory-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) std::abort();
  std::filesystem::copy_file(PERFCALC_DATA_FILE, dir + "/kf86v.dat");
  return dir;
}

// The session's steps: wait for the text, then type the keys.
struct Step {
  std::string waitFor;
  std::vector<std::string> keys;
};

std::vector<std::string> Values(int first, int step, int count) {
  std::vector<std::string> keys{std::to_string(count) + kEnter};
  for (int k = 0; k < count; ++k) keys.push_back(std::to_string(first + k * step) + kEnter);
  return keys;
}

std::vector<Step> Session() {
  const std::string e = kEnter;
  std::vector<Step> steps = {
      {kMenuPrompt, {"1" + e}},
      // runway 3000, clearway 400, air conditioning off, the rest as offered
      {"Курс взлета, град.", {e, "3000" + e, e, "400" + e, e, e, e, e}},
      {"Состояние ВПП", {e, "0" + e, e, e, e}},
      {"Фактическая:", {e}},
      {"Повторение расчета", {"\t"}},
      {"Введите имя файла", {e}},
      {"обозначение таблицы", {"MEM" + e}},
      {"Hажмите любую клавишу", {" "}},  // H in Latin, as the program writes it
      {"Первый параметр", {e}},  // temperature
      {"значений):", Values(-30, 5, 15)},
      {"продолжение ввода данных", {" "}},
      {"Второй параметр", {kDown, kDown, e}},  // wind
      {"второго параметра:", Values(-5, 2, 10)},
      {"продолжение ввода данных", {" "}},
      {"Третий параметр", {kDown, kDown, kDown, e}},  // pressure
      {") значений:", Values(700, 10, 7)},
      {"продолжение ввода данных", {" "}},
      {"РАСЧЕТ ТАБЛИЦЫ ОКОНЧЕН", {" "}},
      {kMenuPrompt, {"1" + e}},
      // the conditions the table left, the temperature set back to 15
      {"Курс взлета, град.", {e, e, e, e, e, "15" + e, e, e}},
      {"Состояние ВПП", {e, e, e, e, e}},
      {"Фактическая:", {e}},
      {"Повторение расчета", {" "}},
      {"Расчет окончен", {"x"}},
      {kMenuPrompt, {}},
  };
  return steps;
}

// Runs the session; false (with the step named) when the program stopped
// showing what the next step waits for.
bool RunSession(PtyProgram& p, std::string& failure) {
  for (const Step& step : Session()) {
    if (!WaitForScreen(p, step.waitFor, 60)) {
      failure = "the screen never showed \"" + step.waitFor + "\"";
      return false;
    }
    for (const std::string& key : step.keys) {
      TypeKeys(p, key);
      usleep(5000);  // typed, not pasted
    }
  }
  return true;
}

long TrivialProgramPeakKb(const std::string& dir) {
  PtyProgram p = StartInPty(PRINT_LINE_PROGRAM, dir);
  return AwaitEnd(p, 10).maxRssKb;
}

long LinesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n');
}

void BM_PeakMemoryThroughTableAndChart(benchmark::State& state) {
  if (!std::filesystem::exists(PERFCALC_DATA_FILE)) {
    state.SkipWithError("no bundled data file");
    return;
  }
  const std::string dir = MakeWorkDirectory();
  long peakKb = 0, trivialKb = 0, tableLines = 0;
  for (auto _ : state) {
    PtyProgram p = StartInPty(PERFCALC_PROGRAM, dir, {"PERFCALC_CHART=none"});
    std::string failure;
    if (!RunSession(p, failure)) {
      KillProgram(p);
      std::fprintf(stderr, "--- the screen:\n%s---\n", p.screen.Text().c_str());
      state.SkipWithError(failure.c_str());
      break;
    }
    const long atMenuKb = PeakResidentKb(p.pid);
    TypeKeys(p, std::string("5") + kEnter);
    const ProgramEnd end = AwaitEnd(p, 10);
    peakKb = std::max(atMenuKb, end.maxRssKb);
    trivialKb = TrivialProgramPeakKb(dir);
    tableLines = LinesOf(dir + "/tab86");
  }
  std::filesystem::remove_all(dir);
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
  state.counters["trivial_MB"] = static_cast<double>(trivialKb) / 1024;
  state.counters["ratio"] = trivialKb > 0 ? static_cast<double>(peakKb) / static_cast<double>(trivialKb) : 0;
  state.counters["goal_MB"] = 16;
  state.counters["table_lines"] = static_cast<double>(tableLines);
}
BENCHMARK(BM_PeakMemoryThroughTableAndChart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

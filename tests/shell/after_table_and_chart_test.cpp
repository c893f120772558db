// What the input screens offer after a table or a chart: the conditions the
// user entered, in both programs, after a takeoff or a landing, on every
// input screen (takeoff, landing, noise).
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/landing_input.h"
#include "shell/noise_input.h"
#include "shell/table_and_chart.h"
#include "shell/takeoff_input.h"
#include "shell_harness.h"

namespace {

// The text a field shows after its prompt (UTF-8, blanks dropped), or
// "(no field)" when no row of the screen carries the prompt.
std::string Offered(const TextScreen& screen, const char* promptUtf8) {
  const std::string prompt = Cp(promptUtf8);
  for (int row = 1; row <= kScreenRows; ++row) {
    if (TextAt(screen, row, 4, static_cast<int>(prompt.size())) != prompt) continue;
    std::string field = TextAt(screen, row, kTakeoffFieldColumn, 5);
    field.erase(field.find_last_not_of(' ') + 1);
    return Utf8FromCp866(field);
  }
  return "(no field)";
}

constexpr const char* kPressure = " Давление на аэродроме,мм.рт.ст.  ";
constexpr const char* kTemperature = " Температура на аэродроме, град.С ";
constexpr const char* kHeadWind = " Скорость встречного ветра, м/с   ";
constexpr const char* kCrossWind = " Скорость бокового ветра, м/с     ";
constexpr const char* kWindSpeed = " Скорость ветра, м/с              ";

// A table over temperature, wind and pressure that reaches every one of the
// three fields, up to the end screen's key.
void TypeTable(ScriptedKeys& keys) {
  keys.Type("\r\r ");                            // name, title, explanation
  keys.Type("\r5\r30\r35\r40\r45\r50\r ");       // temperatures
  keys.Press(kKeyDown).Press(kKeyDown);
  keys.Type("\r2\r-5\r10\r ");                   // winds
  keys.Press(kKeyDown).Press(kKeyDown).Press(kKeyDown);
  keys.Type("\r1\r700\r ");                      // pressure
  keys.Type(" ");                                // the end screen
}

TEST(AfterTableAndChart, EveryInputScreenOffersTheConditionsTheUserEntered) {
  const std::filesystem::path before = std::filesystem::current_path();
  for (WindEntry entry : {WindEntry::kHeadingAndSpeed, WindEntry::kComponents}) {
    const bool components = entry == WindEntry::kComponents;
    for (PromptChoice choice : {PromptChoice::kTable, PromptChoice::kChart}) {
      for (int task : {1, 2}) {
        SCOPED_TRACE(std::string(components ? "perfcalc_wc " : "perfcalc ") +
                     (choice == PromptChoice::kTable ? "table " : "chart ") + (task == 1 ? "takeoff" : "landing"));
        ShellOnScreen s(entry);
        int shows = 0;
        s.h.ShowChartsLikeAWindow(shows);
        std::filesystem::current_path(s.h.dir);  // where the table file goes
        Shell& shell = s.shell;
        const TextScreen& screen = s.h.ui.screen;

        // 730 mm Hg, +25 degrees, a head wind of 5 (in perfcalc from ahead
        // on heading 0), a cross wind of 2 in perfcalc_wc.
        if (task == 1) {
          TakeoffKeys takeoff;
          takeoff.pressure = "730";
          takeoff.temperature = "25";
          takeoff.windDirection = components ? "5" : "0";
          takeoff.windSpeed = components ? "2" : "5";
          TypeTakeoff(s.h.keys, takeoff, entry);
          ASSERT_EQ(RunTakeoffInput(shell), TakeoffInputEnd::kCalculate);
        } else {
          LandingKeys landing;
          landing.pressure = "730";
          landing.temperature = "25";
          landing.windDirection = components ? "5" : "0";
          landing.windSpeed = components ? "2" : "5";
          TypeLanding(s.h.keys, landing, entry);
          ASSERT_EQ(RunLandingInput(shell).end, LandingInputEnd::kCalculate);
        }
        shell.menuChoice = task;
        const HeldConditions entered = shell.held;

        if (choice == PromptChoice::kTable) TypeTable(s.h.keys);
        else s.h.keys.Type("x");  // the chart's final key
        RunTableOrChart(shell, choice);
        ASSERT_TRUE(s.h.keys.keys.empty());
        EXPECT_EQ(shell.held, entered);
        if (choice == PromptChoice::kTable) {
          EXPECT_TRUE(std::filesystem::exists("tab86"));
        } else {
          EXPECT_EQ(s.h.fake.runwayCalls.size() + s.h.landing.massCalls.size(), 440u);  // every point
        }

        // Every field accepted as offered, screen by screen.
        TypeTakeoff(s.h.keys, {}, entry);
        ASSERT_EQ(RunTakeoffInput(shell), TakeoffInputEnd::kCalculate);
        for (int screenKind = 0; screenKind < 3; ++screenKind) {
          if (screenKind == 1) {
            TypeLanding(s.h.keys, {}, entry);
            ASSERT_EQ(RunLandingInput(shell).end, LandingInputEnd::kCalculate);
          } else if (screenKind == 2) {
            shell.menuChoice = 3;
            TypeNoise(s.h.keys, {});
            ASSERT_EQ(RunNoiseInput(shell), NoiseInputEnd::kCalculate);
          }
          SCOPED_TRACE(screenKind == 0 ? "takeoff screen" : screenKind == 1 ? "landing screen" : "noise screen");
          EXPECT_EQ(Offered(screen, kPressure), "730");
          EXPECT_EQ(Offered(screen, kTemperature), "25");
          if (components || screenKind == 2) {
            EXPECT_EQ(Offered(screen, kHeadWind), "5");
          } else {
            EXPECT_EQ(Offered(screen, kWindSpeed), "5");
          }
          if (components && screenKind < 2) {
            EXPECT_EQ(Offered(screen, kCrossWind), "2");
          }
        }
        std::filesystem::current_path(before);
      }
    }
  }
}

}  // namespace

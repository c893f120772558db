/*
 * Replaces the calculations with recorders that return preset results, and turns field values into
 * key presses for the dialogues. The harness wires the fakes and temporary file paths into one
 * setup, which is used either by a whole menu run or by a single screen through ShellOnScreen.
 * Keys must be queued before the run, since the dialogues read them from the script. Afterwards
 * tests compare the recorded inputs, the protocol text and screen rows, with expected rows built
 * in the same trimmed UTF-8 form as the shown ones.
 */
#include "shell_harness.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture_file.h"
#include "shell/main_menu.h"

// The lambdas capture this and read the result fields when called, so a test may change a result
// after the harness is built, but the fake must stay in place while the table is used. The leading
// :: is needed because this method hides the type of the same name.
Calculations FakeTakeoff::Calculations() {
  ::Calculations c;
  c.runwayLimitedTakeoffMass = [this](const NomogramSource&, ProtocolSink& protocol, const RunwayLimitedInputs& in) {
    runwayCalls.push_back(in);
    protocol.Line(protocolLine);
    return runway;
  };
  c.obstacleLimitedMass = [this](const NomogramSource&, ProtocolSink&, const ObstacleInputs& in) {
    obstacleCalls.push_back(in);
    return obstacle;
  };
  c.takeoffSpeeds = [this](const NomogramSource&, ProtocolSink&, const TakeoffSpeedsInputs& in) {
    speedsCalls.push_back(in);
    return speeds;
  };
  return c;
}

// Fills only the landing entries and leaves the rest of the table as it was.
void FakeLanding::Into(::Calculations& c) {
  c.maxLandingMass = [this](const NomogramSource&, ProtocolSink& protocol, const MaxLandingMassInputs& in) {
    massCalls.push_back(in);
    protocol.Line(protocolLine);
    return mass;
  };
  c.landingSpeeds = [this](const NomogramSource&, ProtocolSink&, const LandingSpeedsInputs& in) {
    speedsCalls.push_back(in);
    return speeds;
  };
}

void FakeNoise::Into(::Calculations& c) {
  c.expectedTakeoffNoise = [this](const NomogramSource&, const NoiseTakeoffInputs& in) {
    // The values fill NoiseCall by position, and the first six are all doubles, so a swapped pair
    // would still compile. The final 0 stands in for the set level, which this calculation does
    // not take.
    expectedCalls.push_back({in.noiseTakeoffMass, in.airfieldPressure, in.airTemperature, in.headWind,
                             in.receiverDistance, in.receiverOffset, in.flapAngle, 0});
    return expected;
  };
  c.noiseLimitedTakeoff = [this](const NomogramSource&, const NoiseTakeoffInputs& in, double setNoiseLevel) {
    limitedCalls.push_back({in.noiseTakeoffMass, in.airfieldPressure, in.airTemperature, in.headWind,
                            in.receiverDistance, in.receiverOffset, in.flapAngle, setNoiseLevel});
    return limited;
  };
}

ShellHarness::ShellHarness(WindEntry windEntry) : dir(MakeTempDir()) {
  setup.windEntry = windEntry;
  setup.protocolPath = dir + "/text86";
  setup.chartImagePath = dir + "/chart86.png";
  setup.data.path = dir + "/kf86v.dat";  // no file: the fakes never read it
  // This assignment replaces the whole table, so it must come before the two Into calls that add
  // to it.
  setup.calculations = fake.Calculations();
  landing.Into(setup.calculations);
  noise.Into(setup.calculations);
}

// The counter is held by reference, so it must outlive the run that shows the charts.
void ShellHarness::ShowChartsLikeAWindow(int& shows) {
  setup.openChartShow = [&shows](TextUi& ui) {
    auto show = std::make_unique<WindowLikeShow>(*ui.keys);
    show->shows = &shows;
    return std::unique_ptr<ChartShow>(std::move(show));
  };
}

// Only running out of keys is turned into false; other exceptions, such as ProgramHalt, reach the
// test.
bool ShellHarness::RunMenu() {
  try {
    RunMainMenu(ui, setup);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

bool ShellHarness::ProtocolExists() const { return std::filesystem::exists(setup.protocolPath); }

// Binary mode keeps the \r\n line ends for comparison. An absent file also reads as an empty
// string, so ProtocolExists is needed to tell the two apart.
std::string ShellHarness::ProtocolText() const {
  std::ifstream in(setup.protocolPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Members are built in declaration order: the shell needs the harness and the protocol, and the
// protocol needs the harness's path. The attribute is set before the clearing so that the blank
// screen takes it.
ShellOnScreen::ShellOnScreen(WindEntry windEntry)
    : h(windEntry), protocol(h.setup.protocolPath), shell{h.ui, h.setup, protocol, HeldConditions{}, TakeoffResults{}} {
  h.ui.textAttr = 0x1F;
  ClearScreen(h.ui);
}

// The order must match the screen's fields, as one Enter too many or too few shifts all later
// input. An empty string still sends Enter, while a null optional field sends nothing.
void TypeTakeoff(ScriptedKeys& keys, const TakeoffKeys& f, WindEntry windEntry) {
  auto field = [&keys](std::string_view text) { keys.Type(text).Type("\r"); };
  if (windEntry == WindEntry::kHeadingAndSpeed) field(f.heading);
  field(f.runway);
  field(f.stopway);
  field(f.clearway);
  field(f.pressure);
  field(f.temperature);
  field(f.windDirection);  // the head wind in perfcalc_wc
  field(f.windSpeed);      // the cross wind in perfcalc_wc
  for (int i = 0; i < f.runwayStateMoves; ++i) keys.Press(kKeyDown);
  keys.Press(kKeyEnter);
  if (f.depth) field(f.depth);
  if (f.friction) field(f.friction);
  field(f.airConditioning);
  field(f.slope);
  field(f.flap);
  field(f.obstacle);
  if (f.obstacleHeight) field(f.obstacleHeight);
  if (f.obstacleDistance) field(f.obstacleDistance);
}

void TypeLanding(ScriptedKeys& keys, const LandingKeys& f, WindEntry windEntry) {
  auto field = [&keys](std::string_view text) { keys.Type(text).Type("\r"); };
  if (windEntry == WindEntry::kHeadingAndSpeed) field(f.heading);
  field(f.runway);
  field(f.pressure);
  field(f.temperature);
  field(f.windDirection);
  field(f.windSpeed);
  for (int i = 0; i < f.runwayStateMoves; ++i) keys.Press(kKeyDown);
  keys.Press(kKeyEnter);
  if (f.depth) field(f.depth);
  if (f.friction) field(f.friction);
  field(f.slope);
  field(f.alternate);
}

void TypeNoise(ScriptedKeys& keys, const NoiseKeys& f) {
  auto field = [&keys](std::string_view text) { keys.Type(text).Type("\r"); };
  field(f.pressure);
  field(f.temperature);
  field(f.headWind);
  field(f.flap);
  field(f.mass);
  field(f.distance);
  field(f.offset);
  if (f.setLevel) field(f.setLevel);
}

// At least one key must have been read, since back() on an empty list is undefined.
const TextScreen& ScreenAtLastKey(const ScriptedKeys& keys) { return keys.screenAtKey.back(); }

namespace {
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}
}  // namespace

std::string ShownRow(const TextScreen& screen, int row) { return TrimRight(RowUtf8(screen, row)); }

// Text is placed after conversion to CP866, so that one byte is one column; column 3 is index 2.
// Later texts overwrite earlier ones, and anything past column 80 is cut off.
std::string RowOf(std::initializer_list<std::pair<int, std::string_view>> placed) {
  std::string row(kScreenColumns, ' ');
  for (const auto& [column, utf8] : placed) {
    const std::string text = Cp(utf8);
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  return TrimRight(Utf8FromCp866(row.substr(0, kScreenColumns)));
}

std::string CentredRow(std::string_view utf8) { return RowOf({{CentredColumn(Cp(utf8)), utf8}}); }

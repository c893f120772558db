// The decoder on reports in the standard public form, one table per kind
// of value: what is taken, from which group, and what is left to the crew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "weather/runway_state_group.h"
#include "weather/weather_report.h"

namespace {

// The other end of the runway is left empty here, so a group for runway 06 counts as another
// runway's. Tests that need both ends call DecodeWeatherReport themselves.
DecodedReport Decode(const std::string& line, const std::string& runway = "24",
                     std::optional<double> elevation = 150) {
  return DecodeWeatherReport(line, ReportContext{runway, {}, elevation});
}

// Kind and group must match in the same note. Notes that belong to no single group, such as
// kRunwayStateToCrew, are looked up with an empty group.
bool HasNote(const DecodedReport& r, ReportNoteKind kind, const std::string& group) {
  return std::any_of(r.notes.begin(), r.notes.end(),
                     [&](const ReportNote& n) { return n.kind == kind && n.group == group; });
}

// Joins the notes into one text for the failure messages, so that a failed row shows how the
// decoder judged its groups.
std::string NotesOf(const DecodedReport& r) {
  std::string text;
  for (const ReportNote& n : r.notes) text += "[" + n.group + ": " + ReportNoteReasonEnglish(n.kind) + "] ";
  return text;
}

TEST(WeatherReport, Wind) {
  struct Case {
    const char* line;
    const char* group;
    std::optional<double> direction;
    double speed;
    std::optional<double> gust;
    bool variable, calm;
  };
  // Metres per second in one knot. EXPECT_DOUBLE_EQ allows only a few units in the last place, so
  // the decoder has to use this same rounded factor; 15 kt is then 7.71666 m/s.
  const double kt = 0.514444;
  // Speeds are expected in metres per second whatever the unit of the group: 24008MPS gives 8 and
  // 18036KMH gives 36 / 3.6 = 10. 090105KT has a speed of three figures, 105 kt from 090. VRB and
  // calm winds carry no direction, which is different from a direction of 0.
  const Case cases[] = {
      {"METAR ZZZZ 241200Z 24008MPS 9999 SCT020 M05/M08 Q1013 NOSIG=", "24008MPS", 240, 8, {}, false, false},
      {"METAR XXXX 241150Z 31015KT 9999 FEW030 12/05 A2992", "31015KT", 310, 15 * kt, {}, false, false},
      {"SPECI ZZZZ 241215Z 31015G27KT 4000 -SHRA BKN012 10/08 Q1008", "31015G27KT", 310, 15 * kt, 27 * kt, false,
       false},
      {"METAR ZZZZ 241200Z 27005G12MPS CAVOK 20/10 Q1016", "27005G12MPS", 270, 5, 12, false, false},
      {"METAR ZZZZ 241200Z VRB02MPS CAVOK 18/09 Q1020", "VRB02MPS", {}, 2, {}, true, false},
      {"METAR ZZZZ 241200Z VRB03KT 9999 NSC 18/09 Q1020", "VRB03KT", {}, 3 * kt, {}, true, false},
      {"METAR ZZZZ 241200Z 00000MPS 0800 FG VV002 M02/M02 Q1030", "00000MPS", {}, 0, {}, false, true},
      {"METAR XXXX 241200Z 00000KT 9999 SKC 15/M01 A3012", "00000KT", {}, 0, {}, false, true},
      {"METAR ZZZZ 241200Z 36010KT 9999 OVC040 05/01 Q1002", "36010KT", 360, 10 * kt, {}, false, false},
      {"METAR ZZZZ 241200Z 18036KMH 9999 OVC040 05/01 Q1002", "18036KMH", 180, 10, {}, false, false},
      {"METAR ZZZZ 241200Z 090105KT 9999 OVC040 05/01 Q1002", "090105KT", 90, 105 * kt, {}, false, false},
  };
  for (const Case& c : cases) {
    const DecodedReport r = Decode(c.line);
    // The checks below dereference the wind, so a report without one has to end the test here.
    ASSERT_TRUE(r.wind) << c.line << " " << NotesOf(r);
    EXPECT_EQ(r.wind->group, c.group) << c.line;
    // Both sides are optionals: two empty ones are equal, and an empty one never equals a number,
    // so a direction made up for VRB would fail.
    EXPECT_EQ(r.wind->directionTrue, c.direction) << c.line;
    EXPECT_DOUBLE_EQ(r.wind->speed, c.speed) << c.line;
    EXPECT_EQ(r.wind->gust.has_value(), c.gust.has_value()) << c.line;
    if (c.gust) {
      EXPECT_DOUBLE_EQ(*r.wind->gust, *c.gust) << c.line;
    }
    EXPECT_EQ(r.wind->variable, c.variable) << c.line;
    EXPECT_EQ(r.wind->calm, c.calm) << c.line;
    // The gust is decoded and kept, but a note under the wind's own group says that it is not
    // used. The note must be absent when there is no gust.
    EXPECT_EQ(HasNote(r, ReportNoteKind::kGustNotUsed, c.group), c.gust.has_value()) << c.line;
    // Neither a variable wind nor a calm has a direction to give, so both must carry this note and
    // a wind with a direction must not.
    EXPECT_EQ(HasNote(r, ReportNoteKind::kDirectionToCrew, c.group), c.variable || c.calm) << c.line;
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << c.line << " " << NotesOf(r);
  }
}

TEST(WeatherReport, VariableSectorIsNotedWithTheWind) {
  // The sector is a group of its own after the wind. It adds its two bounds to the wind already
  // read and leaves the mean direction at 240.
  const DecodedReport r = Decode("METAR ZZZZ 241200Z 24006MPS 210V270 9999 BKN030 08/02 Q1011");
  ASSERT_TRUE(r.wind);
  EXPECT_EQ(r.wind->directionTrue, 240);
  EXPECT_EQ(r.wind->sectorGroup, "210V270");
  EXPECT_EQ(r.wind->sectorFrom, 210);
  EXPECT_EQ(r.wind->sectorTo, 270);
  EXPECT_TRUE(HasNote(r, ReportNoteKind::kVariableSector, "210V270"));
}

TEST(WeatherReport, WindsThatAreNotWinds) {
  // North is 360: a direction of 000 stands only with a calm; a direction
  // past 360, a unit that is none, a missing speed cannot be read.
  for (const char* group : {"00005MPS", "37010KT", "24010KPH", "240MPS", "24008G", "24008GMPS"}) {
    // The bad group stands where the wind is expected, and the groups around it are well formed,
    // so the missing wind comes from this group alone.
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z ") + group + " 9999 10/05 Q1013");
    EXPECT_FALSE(r.wind) << group;
    EXPECT_TRUE(HasNote(r, ReportNoteKind::kCannotDecode, group)) << group << " " << NotesOf(r);
  }
  // Slashes in place of the figures say that the wind was not observed. That is a note of its own,
  // not a failure to decode.
  const DecodedReport automatic = Decode("METAR ZZZZ 241200Z AUTO /////KT 9999 10/05 Q1013");
  EXPECT_TRUE(automatic.automatic);
  EXPECT_FALSE(automatic.wind);
  EXPECT_TRUE(HasNote(automatic, ReportNoteKind::kNotReported, "/////KT"));
}

TEST(WeatherReport, Temperature) {
  struct Case {
    const char* group;
    double celsius;
  };
  // The figures before the slash are the temperature, and M stands for minus. The part after it
  // may be empty or slashes, as in M15/ and 04///, without losing the temperature. M00 passes
  // whether it is read as 0 or as -0, since the two compare equal.
  const Case cases[] = {{"M05/M08", -5}, {"12/08", 12}, {"M00/M01", 0}, {"31/M02", 31}, {"M15/", -15}, {"04///", 4}};
  for (const Case& c : cases) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24004MPS 9999 ") + c.group + " Q1013");
    ASSERT_TRUE(r.temperature) << c.group << " " << NotesOf(r);
    EXPECT_EQ(r.temperature->celsius, c.celsius) << c.group;
    EXPECT_EQ(r.temperature->group, c.group);
  }
  // One malformed half rejects the whole group: M05/M8 has a readable temperature, yet none is
  // taken.
  for (const char* group : {"M5/M08", "12-08", "M05/M8", "MM05/01"}) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24004MPS 9999 ") + group + " Q1013");
    EXPECT_FALSE(r.temperature) << group;
    EXPECT_TRUE(HasNote(r, ReportNoteKind::kCannotDecode, group)) << group;
  }
}

TEST(WeatherReport, QnhIsReducedThroughTheStandardAtmosphere) {
  // The standard atmosphere's pressure at 500 and 1000 m above a sea-level
  // pressure of 1013.25 hPa: 954.61 and 898.75 hPa.
  EXPECT_NEAR(AirfieldPressureFromQnh({.qnhHpa = 1013.25, .elevation = 0}), 760.0, 0.01);
  // In millimetres of mercury this is about 716.0, and the value for 1000 m about 674.1. The
  // tolerance of 0.01 mm allows for the two decimals of the hPa figures.
  EXPECT_NEAR(AirfieldPressureFromQnh({.qnhHpa = 1013.25, .elevation = 500}), 954.61 * kMmHgPerHpa, 0.01);
  EXPECT_NEAR(AirfieldPressureFromQnh({.qnhHpa = 1013.25, .elevation = 1000}), 898.75 * kMmHgPerHpa, 0.01);
  // Below sea level the correction changes sign, so the airfield's pressure is above the QNH.
  EXPECT_GT(AirfieldPressureFromQnh({.qnhHpa = 1013.25, .elevation = -100}), 760.0);
}

TEST(WeatherReport, Pressure) {
  struct Case {
    const char* tail;  // the groups after the temperature
    // Metres; empty when the airfield's elevation is not known. A QFE does not need it.
    std::optional<double> elevation;
    const char* group;
    PressureSource source;
    double mmHg;
  };
  // The expected value is the pressure at the airfield in mmHg. A2992 at sea level is 29.92 * 25.4
  // = 759.968. For A3005 the inches are first turned into hPa, the unit AirfieldPressureFromQnh
  // takes. A QFE is taken as it stands, 744 from QFE744/0992, where the figure after the slash is
  // not used.
  const Case cases[] = {
      {"Q1013", 0, "Q1013", PressureSource::kQnhHpa, 1013 * kMmHgPerHpa},
      {"Q0998", 150, "Q0998", PressureSource::kQnhHpa, AirfieldPressureFromQnh({.qnhHpa = 998, .elevation = 150})},
      {"A2992", 0, "A2992", PressureSource::kQnhInHg, 29.92 * 25.4},
      {"A3005", 300, "A3005", PressureSource::kQnhInHg,
       AirfieldPressureFromQnh({.qnhHpa = 30.05 * 25.4 / kMmHgPerHpa, .elevation = 300})},
      {"Q1002 NOSIG RMK QFE744", 150, "QFE744", PressureSource::kQfeRemark, 744},
      {"Q1002 NOSIG RMK QFE744/0992", 150, "QFE744/0992", PressureSource::kQfeRemark, 744},
      {"Q1002 RMK R24/290050 QFE751/1001", {}, "QFE751/1001", PressureSource::kQfeRemark, 751},
  };
  for (const Case& c : cases) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24004MPS 9999 10/05 ") + c.tail, "24", c.elevation);
    ASSERT_TRUE(r.pressure) << c.tail << " " << NotesOf(r);
    EXPECT_EQ(r.pressure->group, c.group);
    EXPECT_EQ(r.pressure->source, c.source) << c.tail;
    EXPECT_NEAR(r.pressure->mmHg, c.mmHg, 1e-9) << c.tail;
    // The QFE comes later in the line and in the remarks, yet it replaces the QNH, which must then
    // be noted as not used.
    if (c.source == PressureSource::kQfeRemark) {
      EXPECT_TRUE(HasNote(r, ReportNoteKind::kQnhNotUsed, "Q1002"));
    }
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << NotesOf(r);
  }
  // Without the elevation a QNH says nothing of the airfield's pressure.
  const DecodedReport r = Decode("METAR ZZZZ 241200Z 24004MPS 9999 10/05 Q1013", "24", std::nullopt);
  // At an unknown elevation the QNH is not passed off as the airfield's pressure: no value is
  // given, and the note names the group.
  EXPECT_FALSE(r.pressure);
  EXPECT_TRUE(HasNote(r, ReportNoteKind::kQnhWithoutElevation, "Q1013"));
}

// The runway-state group of runway 24, every deposit code, the depth codes
// and the friction codes.
TEST(WeatherReport, RunwayStateGroup) {
  // An empty field means that the group gives no such value, and the test requires it to be empty
  // in the result too.
  struct Case {
    const char* group;
    std::optional<int> deposit;
    // The number in the list of runway states, which differs from the deposit code: code 0 is
    // state 1, and codes 5 and 6 are both state 6. Empty where the deposit has no entry in the
    // list or the depth is missing for water.
    std::optional<int> state;
    std::optional<double> depth;
    std::optional<double> friction;
    std::optional<int> braking;
    std::optional<ReportNoteKind> note;  // the note the group must bring
  };
  using K = ReportNoteKind;
  // R24/420535 reads as runway 24, deposit 4, extent 2, depth 05 and friction 35: 5 mm and a
  // coefficient of 0.35. The deposit alone settles the state of snow and slush, while water needs
  // depth and extent too. Depth codes from 92 count in steps of 50 mm, and friction codes 91 to 95
  // give a braking action instead of a coefficient.
  const Case cases[] = {
      {"R24/090060", 0, 1, 0, 0.60, {}, {}},                     // clear and dry
      {"R24/190055", 1, 2, 0, 0.55, {}, {}},                     // damp
      {"R24/290050", 2, 3, 0, 0.50, {}, {}},                     // wet: less than 1 mm
      {"R24/221045", 2, 4, 10, 0.45, {}, {}},                    // water patches on up to a quarter
      {"R24/250545", 2, 4, 5, 0.45, {}, {}},                     // ... on up to half
      {"R24/291245", 2, 5, 12, 0.45, {}, {}},                    // flooded: more than half
      {"R24/2/1245", 2, 5, 12, 0.45, {}, {}},                    // extent not reported: flooded
      {"R24/29//45", 2, {}, {}, 0.45, {}, K::kWetOrWaterPatches},  // no depth: wet or water patches
      {"R24/310040", 3, {}, 0, 0.40, {}, K::kDepositToCrew},     // rime or frost
      {"R24/420535", 4, 7, 5, 0.35, {}, {}},                     // dry snow
      {"R24/590340", 5, 6, 3, 0.40, {}, {}},                     // wet snow
      {"R24/690845", 6, 6, 8, 0.45, {}, {}},                     // slush
      {"R24/79//30", 7, {}, {}, 0.30, {}, K::kDepositToCrew},    // ice
      {"R24/890530", 8, {}, 5, 0.30, {}, K::kDepositToCrew},     // compacted or rolled snow
      {"R24/99//35", 9, {}, {}, 0.35, {}, K::kDepositToCrew},    // frozen ruts or ridges
      {"R24///////", {}, {}, {}, {}, {}, K::kDepositToCrew},     // nothing reported
      {"R24/42//35", 4, 7, {}, 0.35, {}, K::kDepthNotReported},
      {"R24/499240", 4, 7, 100, 0.40, {}, {}},
      {"R24/499340", 4, 7, 150, 0.40, {}, {}},
      {"R24/499440", 4, 7, 200, 0.40, {}, {}},
      {"R24/499540", 4, 7, 250, 0.40, {}, {}},
      {"R24/499640", 4, 7, 300, 0.40, {}, {}},
      {"R24/499740", 4, 7, 350, 0.40, {}, {}},
      {"R24/499840", 4, 7, 400, 0.40, {}, {}},
      {"R24/4999//", 4, 7, {}, {}, {}, K::kNotOperational},
      {"R24/590291", 5, 6, 2, {}, 1, K::kBrakingAction},  // poor
      {"R24/590292", 5, 6, 2, {}, 2, K::kBrakingAction},
      {"R24/590293", 5, 6, 2, {}, 3, K::kBrakingAction},
      {"R24/590294", 5, 6, 2, {}, 4, K::kBrakingAction},
      {"R24/590295", 5, 6, 2, {}, 5, K::kBrakingAction},  // good
      {"R24/590299", 5, 6, 2, {}, {}, K::kFrictionUnreliable},
      {"R24/5902//", 5, 6, 2, {}, {}, K::kFrictionNotReported},
      {"R24/CLRD62", {}, {}, 0, 0.62, {}, K::kClearedStateToCrew},
      {"R24/CLRD//", {}, {}, 0, {}, {}, K::kClearedStateToCrew},
      {"24290050", 2, 3, 0, 0.50, {}, {}},  // the older form without R
      {"R88/420535", 4, 7, 5, 0.35, {}, {}},  // every runway
  };
  for (const Case& c : cases) {
    // The group stands before NOSIG because a group after it would belong to the forecast and
    // would not be taken.
    const std::string line = std::string("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 ") + c.group + " NOSIG";
    const DecodedReport r = Decode(line);
    ASSERT_TRUE(r.runwayState) << c.group << " " << NotesOf(r);
    const ReportRunwayState& s = *r.runwayState;
    EXPECT_EQ(s.group, c.group);
    EXPECT_EQ(s.deposit, c.deposit) << c.group;
    EXPECT_EQ(s.runwayState, c.state) << c.group;
    EXPECT_EQ(s.depth, c.depth) << c.group;
    EXPECT_EQ(s.brakingAction, c.braking) << c.group;
    // Presence is compared first, so that an unexpected coefficient or a missing one is reported
    // even where there is no number to compare.
    EXPECT_EQ(s.frictionCoefficient.has_value(), c.friction.has_value()) << c.group;
    if (c.friction) {
      EXPECT_DOUBLE_EQ(*s.frictionCoefficient, *c.friction) << c.group;
    }
    // Rows without a note do not check that there is none.
    if (c.note) {
      EXPECT_TRUE(HasNote(r, *c.note, c.group)) << c.group << " " << NotesOf(r);
    }
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << c.group << " " << NotesOf(r);
  }
}

TEST(WeatherReport, RunwayStateFiguresWithoutAMeaning) {
  // Extent 3, depth 91, friction 00 and 96, designator 40: no meaning.
  for (const char* group : {"R24/430535", "R24/499135", "R24/420500", "R24/420596", "R40/420535", "R24/CLRD6",
                            "24499135", "R24/29"}) {
    // These groups have the look of a runway-state group, but one figure has no meaning or is cut
    // off: R24/CLRD6 has one friction figure, and 24499135 is the older form with depth 91.
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 ") + group);
    // A figure without a meaning rejects the group as a whole; no half-filled state may reach the
    // caller.
    EXPECT_FALSE(r.runwayState) << group;
    ASSERT_NE(FirstUndecodedGroup(r), nullptr) << group;
    EXPECT_EQ(FirstUndecodedGroup(r)->group, group);
  }
}

// Each coded figure of the runway-state group at its first and last code
// and on each side of every boundary of its table; nullopt where the code
// has no meaning and the group cannot be decoded.
TEST(RunwayStateGroup, EveryCodedTableAtItsEndsAndBoundaries) {
  // Calls the group's parser directly, without a report around it, and returns nothing when the
  // group is recognised but cannot be decoded. Even the bad rows must be recognised as
  // runway-state groups, or the wrong check would have rejected them. EXPECT is used because the
  // ASSERT macros return without a value, which this lambda cannot do.
  const auto parse = [](const std::string& group) -> std::optional<ReportRunwayState> {
    const ParsedRunwayGroup parsed = ParseRunwayStateGroup(group);
    EXPECT_NE(parsed.form, RunwayGroupForm::kNotRunwayState) << group;
    if (parsed.form != RunwayGroupForm::kRunwayState) return std::nullopt;
    return parsed.state;
  };
  // The designator: 01 to 36 (with a side), 51 to 86 the right runway of a
  // pair, 88 every runway, 99 the previous report.
  const std::pair<const char*, std::optional<std::string>> designators[] = {
      {"R00/420535", {}},    {"R01/420535", "01"},  {"R01L/420535", "01L"}, {"R36C/420535", "36C"},
      {"R36/420535", "36"},  {"R37/420535", {}},    {"R50/420535", {}},     {"R51/420535", "01R"},
      {"R86/420535", "36R"}, {"R51L/420535", {}},   {"R87/420535", {}},     {"R88/420535", "88"},
      {"R88R/420535", {}},   {"R89/420535", {}},    {"R98/420535", {}},     {"R99/420535", "99"},
      {"00420535", {}},      {"01420535", "01"},    {"36420535", "36"},     {"37420535", {}},
      {"50420535", {}},      {"51420535", "01R"},   {"86420535", "36R"},    {"87420535", {}},
      {"88420535", "88"},    {"89420535", {}},      {"99420535", "99"},
  };
  // From 51 the number less 50 is the runway and the side is right: 51 gives 01R and 86 gives 36R.
  // As the side is already in the number, R51L is rejected. The form without R follows the same
  // ranges.
  for (const auto& [group, runway] : designators) {
    const std::optional<ReportRunwayState> s = parse(group);
    EXPECT_EQ(s ? std::optional<std::string>(s->runway) : std::nullopt, runway) << group;
  }
  // The extent covered: 1, 2, 5 and 9 only.
  const std::pair<char, std::optional<int>> extents[] = {{'0', {}}, {'1', 10},  {'2', 25},  {'3', {}},
                                                         {'4', {}}, {'5', 50},  {'6', {}},  {'8', {}},
                                                         {'9', 100}};
  // The code is put into a group that is otherwise valid, so 5 makes R24/450535. The codes are not
  // percentages themselves: 1, 2, 5 and 9 stand for up to 10, 25, 50 and 100.
  for (const auto& [code, percent] : extents) {
    const std::string group = std::string("R24/4") + code + "0535";
    const std::optional<ReportRunwayState> s = parse(group);
    EXPECT_EQ(s.has_value(), percent.has_value()) << group;
    if (s) {
      EXPECT_EQ(s->extent, percent) << group;
    }
  }
  // The depth: 00 to 90 in millimetres, 91 unused, 92 to 98 from 10 to 40
  // cm, 99 not operational.
  struct Depth {
    const char* code;
    bool decoded;
    std::optional<double> mm;
    bool notOperational;
  };
  // From 92 to 98 the depth is (code - 90) * 50 mm, so 92 is 100 and 98 is 400. Both 99 and the
  // slashes leave the depth empty but are valid; the flag notOperational tells them apart.
  const Depth depths[] = {{"00", true, 0, false},    {"01", true, 1, false},     {"89", true, 89, false},
                          {"90", true, 90, false},   {"91", false, {}, false},   {"92", true, 100, false},
                          {"97", true, 350, false},  {"98", true, 400, false},   {"99", true, {}, true},
                          {"//", true, {}, false}};
  for (const Depth& d : depths) {
    const std::string group = std::string("R24/49") + d.code + "35";
    const std::optional<ReportRunwayState> s = parse(group);
    // Checked with ASSERT, so that a row decoded against expectation ends the test at the code
    // that caused it.
    ASSERT_EQ(s.has_value(), d.decoded) << group;
    if (s) {
      EXPECT_EQ(s->depth, d.mm) << group;
      EXPECT_EQ(s->notOperational, d.notOperational) << group;
    }
  }
  // The friction: 00 unused, 01 to 90 a coefficient, 91 to 95 a braking
  // action, 96 to 98 unused, 99 unreliable; the same after CLRD.
  struct Friction {
    const char* code;
    bool decoded;
    std::optional<double> coefficient;
    std::optional<int> braking;
    bool unreliable;
  };
  // Three results without a coefficient must stay distinct: a braking action for 91 to 95, the
  // unreliable flag for 99, and neither for the slashes. Codes 00, 96 and 98 reject the group.
  const Friction frictions[] = {
      {"00", false, {}, {}, false},  {"01", true, 0.01, {}, false}, {"89", true, 0.89, {}, false},
      {"90", true, 0.90, {}, false}, {"91", true, {}, 1, false},    {"95", true, {}, 5, false},
      {"96", false, {}, {}, false},  {"98", false, {}, {}, false},  {"99", true, {}, {}, true},
      {"//", true, {}, {}, false},
  };
  for (const Friction& f : frictions) {
    // Each code is tried after a deposit and again after CLRD, because the friction figures must
    // mean the same in both forms.
    for (const std::string& group : {std::string("R24/4205") + f.code, std::string("R24/CLRD") + f.code}) {
      const std::optional<ReportRunwayState> s = parse(group);
      ASSERT_EQ(s.has_value(), f.decoded) << group;
      // A rejected code has no state to look into; the assertion above has already confirmed that
      // this was expected.
      if (!s) continue;
      EXPECT_EQ(s->frictionCoefficient.has_value(), f.coefficient.has_value()) << group;
      if (f.coefficient) {
        EXPECT_DOUBLE_EQ(*s->frictionCoefficient, *f.coefficient) << group;
      }
      EXPECT_EQ(s->brakingAction, f.braking) << group;
      EXPECT_EQ(s->frictionUnreliable, f.unreliable) << group;
    }
  }
}

// The state of the list a deposit gives: water at the boundaries of depth
// (less than 1 mm is wet) and of extent (up to half is water patches).
TEST(RunwayStateGroup, TheStateOfWaterAtItsBoundaries) {
  // Arguments and result of RunwayStateOfDeposit for deposit 2, water: depth in millimetres and
  // extent in per cent, either of which may be empty.
  struct Case {
    std::optional<double> depth;
    std::optional<int> extent;
    std::optional<int> state;
  };
  // Depth is decisive first: 0.99 mm over the whole runway is wet, state 3. From 1 mm the extent
  // decides, 50 % giving patches, 4, and 100 % flooded, 5. An unknown extent counts as flooded,
  // the worse case, but an unknown depth leaves the state open.
  const Case cases[] = {
      {0, 100, 3}, {0.99, 100, 3}, {1, 100, 5}, {1, 10, 4}, {1, 50, 4}, {90, 50, 4},
      {400, 25, 4}, {1, 100, 5}, {1, {}, 5},   {{}, 50, {}},
  };
  // The -1 appears only in the failure message, in place of an empty value.
  for (const Case& c : cases)
    EXPECT_EQ(RunwayStateOfDeposit(2, c.depth, c.extent), c.state)
        << c.depth.value_or(-1) << " mm on " << c.extent.value_or(-1) << " %";
  // Water is left out because the table above covers it. For the other deposits the state is
  // looked up with one depth and extent, 5 mm on 100 %; rime, ice, rolled snow and ruts have no
  // state in the list.
  const std::pair<int, std::optional<int>> deposits[] = {{0, 1}, {1, 2}, {3, {}}, {4, 7}, {5, 6},
                                                          {6, 6}, {7, {}}, {8, {}}, {9, {}}};
  for (const auto& [deposit, state] : deposits) EXPECT_EQ(RunwayStateOfDeposit(deposit, 5, 100), state) << deposit;
}

// The wind's direction: 000 only with a calm, 001 to 360, nothing above;
// the variable sector alike.
TEST(WeatherReport, WindDirectionsAtTheEndsOfTheirRange) {
  // The rows stand on both sides of each end: 000 with a calm, 001, 360 and 361.
  const std::pair<const char*, std::optional<double>> winds[] = {
      {"00000MPS", std::nullopt}, {"00100MPS", 1}, {"00105MPS", 1}, {"36005MPS", 360}, {"36105MPS", std::nullopt}};
  for (const auto& [group, direction] : winds) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z ") + group + " 9999 10/05 Q1013");
    // An empty direction means two things in this table: a calm, which is a wind, and 361, which
    // is no wind at all. The group's text tells them apart. With a std::string on one side the
    // comparison is by content, not by pointer.
    const bool decoded = group != std::string("36105MPS");
    ASSERT_EQ(r.wind.has_value(), decoded) << group << " " << NotesOf(r);
    if (decoded) {
      EXPECT_EQ(r.wind->directionTrue, direction) << group;
    }
  }
  // A sector may begin at 000, and its first bound may be greater than its second, as in 350V010,
  // which passes through north.
  for (const char* sector : {"000V360", "001V090", "350V010"}) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24006MPS ") + sector + " 9999 10/05 Q1013");
    EXPECT_TRUE(HasNote(r, ReportNoteKind::kVariableSector, sector)) << sector << " " << NotesOf(r);
  }
  // A bound past 360 on either side rejects the group, and then no sector is noted.
  for (const char* sector : {"361V010", "350V361"}) {
    const DecodedReport r = Decode(std::string("METAR ZZZZ 241200Z 24006MPS ") + sector + " 9999 10/05 Q1013");
    EXPECT_FALSE(HasNote(r, ReportNoteKind::kVariableSector, sector)) << sector;
    EXPECT_TRUE(HasNote(r, ReportNoteKind::kCannotDecode, sector)) << sector << " " << NotesOf(r);
  }
}

TEST(WeatherReport, TheGroupOfTheRunwayInUse) {
  // The runway-state groups of a report and the runway in use; taken is the one group whose state
  // must be given, or empty if none fits.
  struct Case {
    const char* groups;
    const char* runway;
    std::optional<std::string> taken;
  };
  // A group fits if it names the runway in use exactly, side included, so neither R24L nor plain
  // 24 stands in for the other. In the older form 74 is 24 + 50 and so 24R, while a bare 24 also
  // fits 24L. R88 is the fallback when no group names the runway itself, and it is taken even with
  // no runway chosen.
  const Case cases[] = {
      {"R06/190055 R24/420535", "24", "R24/420535"},
      {"R88/590340 R24/420535", "24", "R24/420535"},  // its own group before the one for all
      {"R06/190055 R88/590340", "24", "R88/590340"},
      {"R06/190055", "24", std::nullopt},
      {"R24L/420535 R24R/690845", "24R", "R24R/690845"},
      {"R24L/420535", "24", std::nullopt},  // another runway than 24
      {"74690845", "24R", "74690845"},      // older form: 50 added for the right runway
      {"24690845", "24L", "24690845"},      // older form: 24 is 24 or 24L
      {"R74/690845", "24R", "R74/690845"},
      {"R99/420535", "24", std::nullopt},   // the previous report repeated: of no runway named
      {"R06/190055", "24", std::nullopt},   // the other end, unknown to the decoder here
      {"R06/190055 R24/190055", "24", "R24/190055"},  // the same said twice: taken once
      {"R06/190055", "", std::nullopt},     // no runway chosen
      {"R88/590340", "", "R88/590340"},
  };
  for (const Case& c : cases) {
    const DecodedReport r =
        Decode(std::string("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 ") + c.groups, c.runway);
    ASSERT_EQ(r.runwayState.has_value(), c.taken.has_value()) << c.groups << " on " << c.runway;
    if (c.taken) {
      EXPECT_EQ(r.runwayState->group, *c.taken) << c.groups;
    }
  }
  // R99 names no runway, so its state cannot be tied to the one in use. Two notes follow: one on
  // the group, and one with an empty group saying that the state is left to the crew.
  const DecodedReport repeated = Decode("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 R99/420535");
  EXPECT_FALSE(repeated.runwayState);
  EXPECT_TRUE(HasNote(repeated, ReportNoteKind::kRepetition, "R99/420535"));
  EXPECT_TRUE(HasNote(repeated, ReportNoteKind::kRunwayStateToCrew, ""));
  // A group for another runway is noted even though the right one is found beside it.
  const DecodedReport other = Decode("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 R06/190055 R24/420535");
  EXPECT_TRUE(HasNote(other, ReportNoteKind::kOtherRunway, "R06/190055"));
  // With no runway chosen the group is not blamed on another runway; the note says that the choice
  // is missing.
  const DecodedReport unchosen = Decode("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 R06/190055", "");
  EXPECT_TRUE(HasNote(unchosen, ReportNoteKind::kNoRunwayChosen, "R06/190055"));
}

TEST(WeatherReport, AirfieldOrRunwayClosedBySnow) {
  struct Case {
    const char* group;
    const char* runway;
    const char* otherEnd;
    bool airfield;       // the whole airfield closed
    bool runwayInUse;    // the group closes the runway in use
  };
  // SNOCLO alone, with R/ or with R88 closes the airfield, and this counts for the runway in use
  // even when none is chosen. R06 closes 24 because it is the other end of the same strip. R24L is
  // the strip beside 24R, whose other end is 06L, so it closes nothing in use.
  const Case cases[] = {
      {"SNOCLO", "24", "06", true, true},       {"R/SNOCLO", "24", "06", true, true},
      {"R88/SNOCLO", "", "", true, true},       {"R24/SNOCLO", "24", "06", false, true},
      {"R06/SNOCLO", "24", "06", false, true},  // the other end of the same strip
      {"R24L/SNOCLO", "24R", "06L", false, false}, {"R24/SNOCLO", "", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const std::string line = std::string("METAR ZZZZ 241200Z 36012G20MPS 0300 +SN VV001 M08/M09 Q0990 ") + c.group;
    // Decode leaves the other end empty, so the context is built here; without 06 in it,
    // R06/SNOCLO would not close runway 24.
    const DecodedReport r = DecodeWeatherReport(line, ReportContext{c.runway, c.otherEnd, 150});
    EXPECT_EQ(r.airfieldClosed, c.airfield);
    // closedGroup keeps the group as received when it closes the runway in use, and is empty
    // otherwise.
    EXPECT_EQ(r.closedGroup, c.runwayInUse ? c.group : "");
    // A closure says nothing of deposit, depth or friction, so no runway state may come of it.
    EXPECT_FALSE(r.runwayState);
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << NotesOf(r);
  }
}

// Either end of the strip says the state of the runway in use; two groups
// that say different things for it are a contradiction, and neither is taken.
TEST(WeatherReport, OneStripTwoEnds) {
  struct Case {
    const char* groups;
    const char* runway;
    const char* otherEnd;
    std::optional<std::string> taken;
    bool contradiction;
  };
  // Runway 06R and 24L are one strip, so a group for either end serves the other. 56 is 06 + 50,
  // the right side, and fits; a bare 06 does not mean 06R. Groups that agree, such as the two with
  // 290245, give the first one. Groups that differ are a contradiction only at the same rank: R06R
  // outranks R88 and is simply taken.
  const Case cases[] = {
      {"R24L/290245", "06R", "24L", "R24L/290245", false},
      {"R24R/290245", "06R", "24L", std::nullopt, false},  // the other strip's
      {"56290245", "24L", "06R", "56290245", false},       // two figures: 06 + 50 is 06R
      {"06290245", "24L", "06R", std::nullopt, false},     // 06 is 06 or 06L
      {"R06R/290245 R24L/290245", "06R", "24L", "R06R/290245", false},
      {"R06R/290245 R24L/190050", "06R", "24L", std::nullopt, true},
      {"R06R/290245 R06R/190050", "06R", "24L", std::nullopt, true},
      {"R88/290245 R88/190050", "06R", "24L", std::nullopt, true},
      {"R88/290245 R06R/190050", "06R", "24L", "R06R/190050", false},  // its own before all runways'
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groups);
    const DecodedReport r = DecodeWeatherReport(
        std::string("METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013 ") + c.groups, ReportContext{c.runway, c.otherEnd, 150});
    ASSERT_EQ(r.runwayState.has_value(), c.taken.has_value());
    if (c.taken) {
      EXPECT_EQ(r.runwayState->group, *c.taken);
    }
    // A contradiction keeps both groups, so that the two can be shown; in the other rows there
    // must not be two.
    EXPECT_EQ(r.contradictoryRunwayGroups.size() == 2, c.contradiction);
    // Whenever no group is taken, contradiction or not, the crew must be told that the runway
    // state is left to them.
    EXPECT_EQ(HasNote(r, ReportNoteKind::kRunwayStateToCrew, ""), !c.taken);
  }
}

// Wind, temperature and pressure that the report does not give are listed
// with why: never taken from anywhere else.
TEST(WeatherReport, WhatTheReportDoesNotSay) {
  struct Case {
    const char* line;
    std::optional<double> elevation;
    std::vector<std::pair<ReportCondition, AbsenceKind>> absent;
  };
  using C = ReportCondition;
  using A = AbsenceKind;
  // Three reasons are kept apart: no such group in the report, a group of slashes, and a value
  // that is there but cannot be used. Q1013 without an elevation is the last kind. QFE744 needs no
  // elevation, so in the last row only the wind is absent, although the QFE stands in the remarks.
  const Case cases[] = {
      {"METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013", 150, {}},
      {"METAR ZZZZ 241200Z 24004MPS 9999", 150, {{C::kTemperature, A::kNotInReport}, {C::kPressure, A::kNotInReport}}},
      {"METAR ZZZZ 241200Z /////MPS 9999 ///// Q1013", 150, {{C::kWind, A::kNotObserved}, {C::kTemperature, A::kNotObserved}}},
      {"METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q////", 150, {{C::kPressure, A::kNotObserved}}},
      {"METAR ZZZZ 241200Z 24004MPS 9999 M02/M04 Q1013", std::nullopt, {{C::kPressure, A::kNotUsable}}},
      {"METAR ZZZZ 241200Z 9999 M02/M04 RMK QFE744", std::nullopt, {{C::kWind, A::kNotInReport}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DecodedReport r = Decode(c.line, "24", c.elevation);
    ASSERT_EQ(r.absences.size(), c.absent.size()) << NotesOf(r);
    // The lists are compared place by place, so the order counts too: wind, then temperature, then
    // pressure. The size was asserted above to keep the index in range.
    for (std::size_t i = 0; i < c.absent.size(); ++i) {
      EXPECT_EQ(r.absences[i].condition, c.absent[i].first);
      EXPECT_EQ(r.absences[i].kind, c.absent[i].second);
    }
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << NotesOf(r);
  }
}

// Whole reports with the groups the decoder passes over: every group is
// either taken or noted, none is undecoded.
TEST(WeatherReport, GroupsPassedOver) {
  // The lines mix in visibility, runway visual range, weather, clouds, recent weather, wind shear
  // and remarks. Some need care: 1 1/2SM is one visibility in two groups, 88590340 is a runway
  // state in the older form, and ////// stands in the place of the clouds, not of a value taken
  // here.
  const char* const lines[] = {
      "METAR ZZZZ 241230Z 21007MPS 180V250 6000 -RA BR SCT006 BKN015 OVC030 07/06 Q0995 R24/290050 TEMPO 3000 RA",
      "SPECI COR ZZZZ 241242Z 24010G16MPS 1200 R24/1100U R06/P1500N +TSRA BKN008CB 17/16 Q1004 RETSRA WS R24",
      "METAR XXXX 241253Z AUTO 28012KT 1 1/2SM BR OVC007 M01/M02 A2990 RMK AO2 SLP128",
      "METAR ZZZZ 241300Z 05003MPS 0400 R24/0550V0800D FZFG VV/// M07/M08 Q1028 88590340 BECMG 1500 BR",
      "METAR ZZZZ 241300Z 05003MPS 9999 FEW///CB ////// M07/M08 Q1028 WS ALL RWY NOSIG RMK QFE755/1007 MT OBSC",
      "METAR XXXX 241300Z 33008KT P6SM M1/4SM 4000NE 0800NDV VCSH BLSN NSW CLR NCD 05/M03 A3001=",
  };
  for (const char* line : lines) {
    const DecodedReport r = Decode(line);
    EXPECT_EQ(FirstUndecodedGroup(r), nullptr) << line << " " << NotesOf(r);
    EXPECT_TRUE(r.wind && r.temperature && r.pressure) << line << " " << NotesOf(r);
  }
  // COR stands between the report type and the station. It must set its flag and not be taken for
  // the station's name.
  const DecodedReport corrected = Decode(lines[1]);
  EXPECT_EQ(corrected.type, ReportType::kSpeci);
  EXPECT_TRUE(corrected.corrected);
  EXPECT_EQ(corrected.station, "ZZZZ");
}

// A forecast group after NOSIG, BECMG or TEMPO is not the present weather.
TEST(WeatherReport, TrendGroupsAreNotTaken) {
  // The groups after TEMPO are all well formed, and R24/590340 even names the runway in use. Only
  // their place after TEMPO keeps them out, so the values must come from the groups before it.
  const DecodedReport r = Decode("METAR ZZZZ 241200Z 24004MPS 9999 05/01 Q1013 TEMPO 27015G20MPS M02/M03 R24/590340");
  ASSERT_TRUE(r.wind);
  EXPECT_EQ(r.wind->group, "24004MPS");
  EXPECT_EQ(r.temperature->celsius, 5);
  EXPECT_FALSE(r.runwayState);
  EXPECT_TRUE(HasNote(r, ReportNoteKind::kTrend, "27015G20MPS"));
  EXPECT_TRUE(HasNote(r, ReportNoteKind::kTrend, "R24/590340"));
}

TEST(WeatherReport, NilReportHasNoValues) {
  // The closing = ends the report and is not part of the last group, so the note is under NIL.
  const DecodedReport r = Decode("METAR ZZZZ 241200Z NIL=");
  EXPECT_TRUE(r.nil);
  EXPECT_FALSE(r.wind || r.temperature || r.pressure || r.runwayState);
  EXPECT_TRUE(HasNote(r, ReportNoteKind::kNil, "NIL"));
  // NIL says that there is no report, so the groups after it are not read, however well formed.
  const DecodedReport after = Decode("METAR ZZZZ 241200Z NIL 24004MPS 05/01 Q1013");
  EXPECT_FALSE(after.wind || after.temperature || after.pressure);
}

// Where a group stands decides how it is read, before its form: after NIL
// nothing is read, RMK included; in the forecast a NIL is a forecast group;
// in the remarks only the QFE and the runway-state groups are.
TEST(WeatherReport, TheGroupsPlaceComesBeforeItsForm) {
  struct Case {
    std::string line;
    std::string group;
    ReportNoteKind kind;
    bool nil;
    std::string pressureGroup;  // empty: no pressure taken
  };
  // The first line appears twice to check both groups after NIL. In the third, NIL stands in the
  // forecast and does not make the report nil; RMK then ends the forecast, so the QFE is still
  // taken. In the last two, A2992 and 24008MPS look like a pressure and a wind, but in the remarks
  // they are only noted.
  const Case cases[] = {
      {"METAR ZZZZ 241200Z NIL RMK QFE744", "RMK", ReportNoteKind::kNil, true, ""},
      {"METAR ZZZZ 241200Z NIL RMK QFE744", "QFE744", ReportNoteKind::kNil, true, ""},
      {"METAR ZZZZ 241200Z 24004MPS TEMPO NIL RMK QFE744", "NIL", ReportNoteKind::kTrend, false, "QFE744"},
      {"METAR ZZZZ 241200Z 05/01 Q1013 RMK A2992 24008MPS", "A2992", ReportNoteKind::kRemark, false, "Q1013"},
      {"METAR ZZZZ 241200Z 05/01 Q1013 RMK A2992 24008MPS", "24008MPS", ReportNoteKind::kRemark, false, "Q1013"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DecodedReport r = Decode(c.line);
    EXPECT_TRUE(HasNote(r, c.kind, c.group)) << NotesOf(r);
    EXPECT_EQ(r.nil, c.nil);
    EXPECT_EQ(r.pressure ? r.pressure->group : "", c.pressureGroup);
  }
}

TEST(WeatherReport, TruncatedAndGarbage) {
  struct Case {
    std::string line;
    std::string undecoded;  // the first group that cannot be decoded
  };
  // Reports cut off inside a group, a line with bytes outside plain text and one with a NUL in it.
  // The lengths 19 and 8 are given because a constructor without one would stop at the NUL. The
  // literal is split after \0 so that the digits 12 are not read into the octal escape.
  const Case cases[] = {
      {"METAR ZZZZ 241200Z 24008M", "24008M"},
      {"METAR ZZZZ 241200Z 24008MPS 9999 M0", "M0"},
      {"METAR ZZZZ 241200Z 24008MPS 9999 M05/M08 Q10", "Q10"},
      {"METAR ZZZZ 241200Z 24008MPS 9999 M05/M08 Q1013 R24/2", "R24/2"},
      {"METAR ZZZZ 241200Z 24008MPS 9999 M05/M08 Q1013 RMK QFE74", "QFE74"},
      {"#### \x01\xff\xfe ZZ", "####"},
      {std::string("METAR ZZZZ 24\0""1200Z", 19), std::string("24\0""1200Z", 8)},
      {"qwertyuiop", "qwertyuiop"},
  };
  for (const Case& c : cases) {
    const DecodedReport r = Decode(c.line);
    const ReportNote* undecoded = FirstUndecodedGroup(r);
    ASSERT_NE(undecoded, nullptr) << c.line;
    // The first failing group must be reported whole, the NUL included, since std::string compares
    // by length and not up to a terminator.
    EXPECT_EQ(undecoded->group, c.undecoded);
  }
  // The wind at the start is well formed, but a line that is too long is refused as a whole, not
  // cut and decoded in part.
  const DecodedReport tooLong = Decode("METAR ZZZZ 241200Z 24008MPS " + std::string(300, 'A'));
  EXPECT_FALSE(tooLong.wind);
  ASSERT_NE(FirstUndecodedGroup(tooLong), nullptr);
  EXPECT_EQ(FirstUndecodedGroup(tooLong)->kind, ReportNoteKind::kTooLong);
  // The longest line is decoded, one character more is not.
  std::string longest = "METAR ZZZZ 241200Z 24008MPS 05/01 Q1013 RMK ";
  // Filled with X to exactly kWeatherReportMaxLength. The filler stands after RMK, so it is passed
  // over as a remark and the wind is still read.
  longest += std::string(kWeatherReportMaxLength - longest.size(), 'X');
  EXPECT_TRUE(Decode(longest).wind);
  EXPECT_FALSE(Decode(longest + "X").wind);
  // An empty line has no groups and therefore no notes, not even a failure to decode.
  EXPECT_TRUE(DecodeWeatherReport("", {}).notes.empty());
}

TEST(WeatherReport, LowerCaseIsReadAndTheGroupKeptAsReceived) {
  // Matching ignores case, so m05 is -5 and deposit 4 gives state 7, but the groups keep the small
  // letters so that they can be found again in the text received.
  const DecodedReport r = Decode("metar zzzz 241200z 24008mps 9999 m05/m08 q1013 r24/420535");
  ASSERT_TRUE(r.wind && r.temperature && r.runwayState);
  EXPECT_EQ(r.wind->group, "24008mps");
  EXPECT_EQ(r.temperature->celsius, -5);
  EXPECT_EQ(r.runwayState->group, "r24/420535");
  EXPECT_EQ(r.runwayState->runwayState, 7);
}

TEST(WeatherReport, EveryNoteHasItsReasonInBothLanguages) {
  // The loop relies on the kinds being numbered without gaps from 0 and on kAirfieldClosed being
  // the last; a kind added after it would not be tested until this bound is moved.
  for (int k = 0; k <= static_cast<int>(ReportNoteKind::kAirfieldClosed); ++k) {
    const auto kind = static_cast<ReportNoteKind>(k);
    EXPECT_NE(std::string(ReportNoteReasonUtf8(kind)), "") << k;
    // The text of kCannotDecode must belong to that kind alone. A kind that shares it would tell
    // the crew that a group was unreadable when it was understood.
    if (kind != ReportNoteKind::kCannotDecode) {
      EXPECT_NE(std::string(ReportNoteReasonEnglish(kind)), ReportNoteReasonEnglish(ReportNoteKind::kCannotDecode))
          << k;
    }
  }
}

}  // namespace

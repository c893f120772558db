#pragma once
// The field catalogue: every fact of a condition written once. For each
// field the input screens ask and perfcalc_batch takes: its screen label,
// JSON name, held member, unit, initial value, range (fixed, or the
// envelope's rule that gives it from other fields), the width and decimals
// each screen shows it with, and how a value filled from the runway list or
// a weather report is rounded to what the field shows. The envelope, the
// batch program's field table and --help, the screens' ask calls and the
// fill read it; changing a field's range, initial value or decimals is one
// line here.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "chains/condition_field.h"
#include "chains/held_conditions.h"

// How a field's range is found: fixed, or by one of the envelope's rules
// from other fields and the task (chains/envelope.h).
enum class RangeRule : std::uint8_t {
  kFixed,
  kClearway,          // ClearwayRange: from the runway and the stopway
  kAirTemperature,    // AirTemperatureRange or NoiseTemperatureRange by the task
  kHeadWind,          // the takeoff's (and noise tasks') or the landing's
  kReceiverDistance,  // ReceiverDistanceRange by the noise task
};

// What a value filled from a source is rounded to: the field's decimals,
// in the direction that can only lower the mass or tighten a limit check
// (a field shown more favourable than measured would allow more than the
// runway and the air give); the nearest where one direction cannot serve
// every use of the value (a wind's direction and speed, which give both a
// head and a cross part).
enum class FillRounding : std::uint8_t {
  kNotFilled,     // no source gives the field
  kExact,         // a number the source gives as the field takes it (a state, a flag)
  kHalfEven,      // to the nearest, half to even, as the field's own offer rounds
  kDown,          // down: a head wind, a pressure, a friction coefficient, a length
  kUp,            // up: a temperature, a depth, an obstacle's height
  kAwayFromZero,  // larger either way: a cross wind
};

// How a request gives the field: a real, a whole number, a flag (0, 1,
// false or true), a state of the pick list.
enum class FieldKind : std::uint8_t { kReal, kWholeByte, kFlag, kRunwayState };

// A field as an edit field shows it: its width and decimals (the integer
// fields: no decimals).
struct FieldFormat {
  int width = 4;
  int decimals = 0;
};

// The held member of a field, read and written as a double.
struct HeldMember {
  double (*read)(const HeldConditions&);
  void (*write)(HeldConditions&, double);
};

template <auto member>
constexpr double ReadHeldMember(const HeldConditions& held) {
  return static_cast<double>(held.*member);
}
template <auto member>
constexpr void WriteHeldMember(HeldConditions& held, double value) {
  held.*member = static_cast<std::remove_reference_t<decltype(held.*member)>>(value);
}
template <auto member>
inline constexpr HeldMember kHeld{ReadHeldMember<member>, WriteHeldMember<member>};

struct CatalogueField {
  ConditionField field;
  std::string_view jsonName;
  const char* labelUtf8;  // the prompt as the screens write it before the edit field
  std::string_view unit;  // as the envelope's list names it
  HeldMember held;
  FieldKind kind = FieldKind::kReal;
  double initial = 0;
  FieldRange range = {0, 0};  // RangeRule::kFixed
  RangeRule rangeRule = RangeRule::kFixed;
  FieldFormat shown = {};     // on the takeoff and noise screens
  FieldFormat shownOnLanding = {0, 0};  // width 0: as shown
  FillRounding fill = FillRounding::kNotFilled;
  const char* landingLabelUtf8 = nullptr;  // null: as labelUtf8
};

namespace field_catalogue {
using F = ConditionField;
using H = HeldConditions;
inline constexpr FieldRange kDirection{0, 360};  // degrees
inline constexpr FieldRange kYesOrNo{0, 1};
}  // namespace field_catalogue

// In the order of ConditionField.
inline constexpr std::array<CatalogueField, kConditionFieldCount> kFieldCatalogue = [] {
  using namespace field_catalogue;
  using enum FillRounding;
  using enum FieldKind;
  return std::array<CatalogueField, kConditionFieldCount>{{
      {.field = F::kRunwayHeading, .jsonName = "runwayHeading", .labelUtf8 = " Курс взлета, град.               ",
       .unit = "deg", .held = kHeld<&H::runwayHeading>, .initial = 0, .range = kDirection, .fill = kHalfEven,
       .landingLabelUtf8 = " Курс посадки, град.              "},
      {.field = F::kRunwayLength, .jsonName = "runwayLength", .labelUtf8 = " Длина ВПП,м                      ",
       .unit = "m", .held = kHeld<&H::runwayLength>, .initial = 2500, .range = {1300, 4000}, .fill = kDown},
      {.field = F::kStopwayLength, .jsonName = "stopwayLength", .labelUtf8 = " Длина КПБ,м                      ",
       .unit = "m", .held = kHeld<&H::stopwayLength>, .initial = 200, .range = {0, 1000}, .fill = kDown},
      {.field = F::kClearwayLength, .jsonName = "clearwayLength", .labelUtf8 = " Длина свободной зоны,м           ",
       .unit = "m", .held = kHeld<&H::clearwayLength>, .initial = 0, .rangeRule = RangeRule::kClearway,
       .fill = kDown},
      {.field = F::kAirfieldPressure, .jsonName = "airfieldPressure",
       .labelUtf8 = " Давление на аэродроме,мм.рт.ст.  ", .unit = "mm Hg", .held = kHeld<&H::airfieldPressure>,
       .initial = 760, .range = {526, 787}, .fill = kDown},
      {.field = F::kAirTemperature, .jsonName = "airTemperature", .labelUtf8 = " Температура на аэродроме, град.С ",
       .unit = "C", .held = kHeld<&H::airTemperature>, .initial = 15, .rangeRule = RangeRule::kAirTemperature,
       .fill = kUp},
      // The first letter is a Latin H, not the Cyrillic one: the screens keep
      // their texts byte for byte as crews have always seen them, look-alike
      // letters included (a screen capture compared with an older one must
      // match).
      {.field = F::kWindDirection, .jsonName = "windDirection", .labelUtf8 = " Hаправление ветра, град.         ",
       .unit = "deg", .held = kHeld<&H::windDirection>, .initial = 0, .range = kDirection, .fill = kHalfEven},
      {.field = F::kWindSpeed, .jsonName = "windSpeed", .labelUtf8 = " Скорость ветра, м/с              ",
       .unit = "m/s", .held = kHeld<&H::windSpeed>, .initial = 0, .range = {0, 20}, .fill = kHalfEven},
      {.field = F::kHeadWind, .jsonName = "headWind", .labelUtf8 = " Скорость встречного ветра, м/с   ",
       .unit = "m/s", .held = kHeld<&H::headWind>, .initial = 0, .rangeRule = RangeRule::kHeadWind,
       .fill = kDown},
      {.field = F::kCrossWind, .jsonName = "crossWind", .labelUtf8 = " Скорость бокового ветра, м/с     ",
       .unit = "m/s", .held = kHeld<&H::crossWind>, .initial = 0, .range = {-15, 15}, .fill = kAwayFromZero},
      {.field = F::kRunwayState, .jsonName = "runwayState", .labelUtf8 = " Состояние ВПП                    ",
       .unit = "", .held = kHeld<&H::runwayState>, .kind = kRunwayState, .initial = 1,
       .range = {1, kRunwayStateCount}, .shown = {0, 0}, .fill = kExact},
      {.field = F::kPrecipitationDepth, .jsonName = "precipitationDepth",
       .labelUtf8 = " Толщина слоя осадков,мм          ", .unit = "mm", .held = kHeld<&H::precipitationDepth>,
       .initial = 0, .range = {0, 99}, .shown = {2, 0}, .fill = kUp},
      {.field = F::kFrictionCoefficient, .jsonName = "frictionCoefficient",
       .labelUtf8 = " Коэффициент сцепления            ", .unit = "", .held = kHeld<&H::frictionCoefficient>,
       .initial = 0.7, .range = {0.3, 1.0}, .shown = {4, 1}, .fill = kDown},
      {.field = F::kAirConditioningOn, .jsonName = "airConditioningOn",
       .labelUtf8 = " СКВ включена или выключена       ", .unit = "", .held = kHeld<&H::airConditioningOn>,
       .kind = kFlag, .initial = 1, .range = kYesOrNo},
      // The takeoff shows the slope to a tenth, the landing in whole percent.
      {.field = F::kRunwaySlope, .jsonName = "runwaySlope", .labelUtf8 = " Уклон ВПП, %                     ",
       .unit = "%", .held = kHeld<&H::runwaySlope>, .initial = 0, .range = {-2, 2}, .shown = {4, 1},
       .shownOnLanding = {4, 0}, .fill = kHalfEven},
      // 15 to 30, then only the settings the manual lists (IsTakeoffFlapSetting).
      {.field = F::kFlapAngle, .jsonName = "flapAngle", .labelUtf8 = " Угол отклонения закрылков,гр.    ",
       .unit = "deg", .held = kHeld<&H::flapAngle>, .kind = kWholeByte, .initial = 30, .range = {15, 30}},
      {.field = F::kObstaclePresent, .jsonName = "obstaclePresent", .labelUtf8 = " Наличие препятствий              ",
       .unit = "", .held = kHeld<&H::obstaclePresent>, .kind = kFlag, .initial = 0, .range = kYesOrNo,
       .fill = kExact},
      {.field = F::kObstacleHeight, .jsonName = "obstacleHeight", .labelUtf8 = " Высота препятствия,м             ",
       .unit = "m", .held = kHeld<&H::obstacleHeight>, .initial = 100, .range = {10, 350}, .fill = kUp},
      {.field = F::kObstacleDistance, .jsonName = "obstacleDistance",
       .labelUtf8 = " Удаление   от точки старта,м     ", .unit = "m", .held = kHeld<&H::obstacleDistance>,
       .initial = 5000, .range = {2000, 16000}, .shown = {5, 0}, .fill = kDown},
      {.field = F::kNoiseTakeoffMass, .jsonName = "noiseTakeoffMass", .labelUtf8 = " Взлетная масса, т                ",
       .unit = "t", .held = kHeld<&H::noiseTakeoffMass>, .initial = 210, .range = {160, 220}},
      {.field = F::kReceiverDistance, .jsonName = "receiverDistance",
       .labelUtf8 = " - продольное от точки старта,м   ", .unit = "m", .held = kHeld<&H::receiverDistance>,
       .initial = 10000, .rangeRule = RangeRule::kReceiverDistance, .shown = {5, 0}},
      {.field = F::kReceiverOffset, .jsonName = "receiverOffset", .labelUtf8 = " - боковое от траектории,м        ",
       .unit = "m", .held = kHeld<&H::receiverOffset>, .initial = 0, .range = {0, 1000}},
      {.field = F::kSetNoiseLevel, .jsonName = "setNoiseLevel", .labelUtf8 = " Установленный уровень шума, ДБА  ",
       .unit = "dBA", .held = kHeld<&H::setNoiseLevel>, .initial = 90, .range = {70, 120}, .shown = {5, 0}},
  }};
}();

constexpr const CatalogueField& CatalogueOf(ConditionField field) {
  return kFieldCatalogue[static_cast<std::size_t>(field)];
}

constexpr double InitialValueOf(ConditionField field) { return CatalogueOf(field).initial; }

// The fixed range of a field (RangeRule::kFixed).
constexpr FieldRange FixedRangeOf(ConditionField field) { return CatalogueOf(field).range; }

// The width and decimals a screen shows the field with.
constexpr FieldFormat ShownOnTakeoff(ConditionField field) { return CatalogueOf(field).shown; }
constexpr FieldFormat ShownOnLanding(ConditionField field) {
  const CatalogueField& entry = CatalogueOf(field);
  return entry.shownOnLanding.width == 0 ? entry.shown : entry.shownOnLanding;
}

// The field named so in a request; null for a name that is no catalogued field.
const CatalogueField* CatalogueFieldNamed(std::string_view jsonName);

constexpr bool CatalogueInFieldOrder() {
  for (std::size_t i = 0; i < kFieldCatalogue.size(); ++i)
    if (static_cast<std::size_t>(kFieldCatalogue[i].field) != i) return false;
  return true;
}
static_assert(CatalogueInFieldOrder(), "kFieldCatalogue lists the fields in the order of ConditionField");

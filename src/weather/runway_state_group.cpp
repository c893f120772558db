#include "weather/runway_state_group.h"

#include <string>

#include "weather/report_groups.h"

namespace {

// The designator as coded: 01..36 a runway (with L, C or R where given),
// 51..86 the right one of a pair (50 added), 88 every runway, 99 the
// previous report repeated. Empty for any other number.
std::string DesignatorOf(int number, std::optional<char> side) {
  auto twoDigits = [](int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
  if ((number == 88 || number == 99) && !side) return twoDigits(number);
  if (number >= 1 && number <= 36) return twoDigits(number) + (side ? std::string(1, *side) : std::string());
  if (number >= 51 && number <= 86 && !side) return twoDigits(number - 50) + "R";
  return {};
}

// The extent code: the upper bound of the part of the runway covered, in percent.
std::optional<int> ExtentPercent(char code) {
  switch (code) {
    case '1': return 10;
    case '2': return 25;
    case '5': return 50;
    case '9': return 100;
    default: return std::nullopt;
  }
}

// ERCReReBRBR into state; false when a figure has no meaning.
bool ReadDeposits(std::string_view figures, ReportRunwayState& state) {
  const char deposit = figures[0];
  if (deposit != '/') state.deposit = deposit - '0';

  const char extent = figures[1];
  if (extent != '/') {
    state.extent = ExtentPercent(extent);
    if (!state.extent) return false;
  }

  const std::string_view depth = figures.substr(2, 2);
  if (depth != "//") {
    if (!IsDigits(depth)) return false;
    const int code = (depth[0] - '0') * 10 + (depth[1] - '0');
    if (code <= 90) state.depth = code;  // 00 is less than 1 mm
    else if (code >= 92 && code <= 98) state.depth = (code - 90) * 50.0;  // 92 = 10 cm ... 98 = 40 cm or more
    else if (code == 99) state.notOperational = true;
    else return false;  // 91 is not used
  }
  return true;
}

// BRBR: a measured coefficient, a braking action, or unreliable.
bool ReadFriction(std::string_view figures, ReportRunwayState& state) {
  if (figures == "//") return true;
  if (!IsDigits(figures)) return false;
  const int code = (figures[0] - '0') * 10 + (figures[1] - '0');
  if (code >= 1 && code <= 90) state.frictionCoefficient = code / 100.0;
  else if (code >= 91 && code <= 95) state.brakingAction = code - 90;
  else if (code == 99) state.frictionUnreliable = true;
  else return false;  // 00 and 96..98 have no meaning
  return true;
}

bool IsStateFigures(std::string_view figures) {
  if (figures.size() != 6) return false;
  for (char c : figures)
    if (!(c == '/' || (c >= '0' && c <= '9'))) return false;
  return true;
}

ParsedRunwayGroup CannotDecode() { return {RunwayGroupForm::kCannotDecode, {}, false, {}}; }

ParsedRunwayGroup FromFigures(std::string_view group, const std::string& runway, std::string_view figures,
                              bool twoDigitForm) {
  if (runway.empty()) return CannotDecode();
  ParsedRunwayGroup parsed{RunwayGroupForm::kRunwayState, {}, twoDigitForm, std::string(figures)};
  ReportRunwayState& s = parsed.state;
  s.group = std::string(group);
  s.runway = runway;
  s.allRunways = runway == "88";
  s.repetition = runway == "99";
  if (figures.starts_with("CLRD")) {
    s.cleared = true;
    s.depth = 0;
    if (!ReadFriction(figures.substr(4), s)) return CannotDecode();
    return parsed;
  }
  if (!ReadDeposits(figures, s) || !ReadFriction(figures.substr(4, 2), s)) return CannotDecode();
  return parsed;
}

}  // namespace

ParsedRunwayGroup ParseRunwayStateGroup(std::string_view group) {
  if (group == "SNOCLO" || group == "R/SNOCLO") return {RunwayGroupForm::kAirfieldClosed, {}, false, {}};

  // The older form: eight figures, the first two the designator.
  if (group.size() == 8 && IsDigits(group.substr(0, 2)) && IsStateFigures(group.substr(2))) {
    const int number = (group[0] - '0') * 10 + (group[1] - '0');
    return FromFigures(group, DesignatorOf(number, std::nullopt), group.substr(2), true);
  }

  GroupCursor g{group};
  if (!g.Word("R")) return {};
  const std::optional<int> number = g.Digits(2);
  if (!number) return {};
  const std::optional<char> side = g.CharOf("LCR");
  if (!g.Word("/")) return {};
  const std::string_view figures = g.rest;
  if (figures == "SNOCLO") {
    // One runway closed; 88 closes them all.
    const std::string runway = DesignatorOf(*number, side);
    if (runway.empty() || runway == "99") return CannotDecode();
    if (runway == "88") return {RunwayGroupForm::kAirfieldClosed, {}, false, {}};
    ParsedRunwayGroup closed{RunwayGroupForm::kRunwayClosed, {}, false, std::string(figures)};
    closed.state.group = std::string(group);
    closed.state.runway = runway;
    return closed;
  }
  if (figures.starts_with("CLRD")) {
    if (figures.size() != 6) return CannotDecode();
    return FromFigures(group, DesignatorOf(*number, side), figures, false);
  }
  if (!IsStateFigures(figures)) return {};  // a runway visual range or something else
  return FromFigures(group, DesignatorOf(*number, side), figures, false);
}

namespace {

// "6R" and " 06r" as "06R"; empty when it is no designator.
std::string NormalisedDesignator(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string digits;
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits.size() < 3) digits += text[i++];
  if (digits.empty() || digits.size() > 2) return {};
  if (digits.size() == 1) digits = "0" + digits;
  const int number = (digits[0] - '0') * 10 + (digits[1] - '0');
  if (number < 1 || number > 36) return {};
  if (i == text.size()) return digits;
  if (i + 1 != text.size()) return {};
  char side = text[i];
  if (side >= 'a' && side <= 'z') side = static_cast<char>(side - 'a' + 'A');
  if (side != 'L' && side != 'C' && side != 'R') return {};
  return digits + side;
}

}  // namespace

bool RunwayGroupNames(std::string_view groupDesignator, bool twoDigitForm, std::string_view runwayDesignator) {
  const std::string runway = NormalisedDesignator(runwayDesignator);
  if (runway.empty() || groupDesignator.empty()) return false;
  if (groupDesignator == runway) return true;
  // Without the R and the slash a designator has no letter for the left
  // runway of a pair: "24" is runway 24 or 24L.
  return twoDigitForm && groupDesignator.size() == 2 && runway == std::string(groupDesignator) + "L";
}

std::optional<int> RunwayStateOfDeposit(int deposit, std::optional<double> depth, std::optional<int> extent) {
  switch (deposit) {
    case 0: return 1;  // clear and dry: dry
    case 1: return 2;  // damp: damp
    case 2:
      // "Wet or water patches" covers three states of the list. Less than
      // 1 mm of water is wet; water standing to a measured depth is water
      // patches where it covers at most half of the runway, and flooded
      // where it covers more or its extent is not reported (the state that
      // refuses more). Without a depth the report cannot tell wet from
      // water patches, and that choice is the crew's.
      if (!depth) return std::nullopt;
      if (*depth < 1) return 3;
      return extent && *extent <= 50 ? 4 : 5;
    case 4: return 7;  // dry snow
    case 5:            // wet snow and
    case 6: return 6;  // slush: both "slush or wet snow"
    // 3 rime or frost, 7 ice, 8 compacted or rolled snow, 9 frozen ruts or
    // ridges: the list has no such state, and none of its states brakes
    // like them.
    default: return std::nullopt;
  }
}

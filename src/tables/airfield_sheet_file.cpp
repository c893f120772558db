/*
 * Lays computed sheets out as lines of fixed-width CP866 text and writes them to a file.
 * AirfieldSheetLines goes runway by runway through header, flap blocks, corrections, legend and,
 * if asked, a page of speeds, with each step appending to the same list of lines. Columns line up
 * because CP866 has one byte per character, so string sizes serve as printed widths. The request
 * must be the one the sheets were computed from, since its winds and states are used to index
 * their cells and corrections.
 */
#include "tables/airfield_sheet_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/files/replace_file.h"
#include "tables/table_request.h"
#include "chains/derived_conditions.h"
#include "chains/runway_rules.h"

namespace {

// Seven places for the mass, a blank and the letter; the wind heads and the rule in AddBlock are
// built to the same nine.
constexpr std::size_t kCellWidth = 9;  // "  195.1 D", " 999.9/12"
constexpr std::size_t kRowHeadWidth = 7;  // "  -40 │"
constexpr std::size_t kLabelWidth = 38;   // the corrections' labels

// Longer text is returned uncut and pushes what follows to the right.
std::string PaddedRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Five places, a blank and the bar make up kRowHeadWidth.
std::string RowHead(double temperature) { return Fixed(temperature, 5, 0) + Cp(" │"); }

std::string MassCellText(const SheetCell& cell) {
  // The nines and the slash take seven places, which leaves two for the code; a one-digit code
  // gets a trailing blank.
  if (cell.massFailed) return PaddedRight(Cp(" 999.9/") + std::to_string(cell.calcError), kCellWidth);
  return Fixed(cell.mass, 7, 1) + " " + SheetLimitLetter(cell.limit);
}

// With width 4 the three speeds take 12 places, the same as the heading and the rule to the right
// of the bar in AddBlock.
std::string SpeedsText(const SheetCell& cell, int width) {
  if (cell.speedsFailed) return Fixed(999, width, 0) + Fixed(999, 4, 0) + Fixed(999, 4, 0);
  return Fixed(cell.speedV1, width, 0) + Fixed(cell.speedVR, 4, 0) + Fixed(cell.speedV2, 4, 0);
}

// Both forms are 12 characters wide, as the wind heads in AddSpeedsPage are.
std::string SlashedSpeeds(const SheetCell& cell) {
  if (cell.speedsFailed) return Cp(" 999/999/999");
  return Fixed(cell.speedV1, 4, 0) + "/" + Fixed(cell.speedVR, 3, 0) + "/" + Fixed(cell.speedV2, 3, 0);
}

// The column of head wind 0, whose speeds stand beside the rows; none when
// the sheet has no such column.
std::optional<std::size_t> ZeroWindColumn(const SheetRequest& request) {
  // An exact comparison: a wind of 0.5 does not count as zero. In the default list the column
  // found is 1.
  const auto zero = std::find(request.headWinds.begin(), request.headWinds.end(), 0.0);
  if (zero == request.headWinds.end()) return std::nullopt;
  return static_cast<std::size_t>(zero - request.headWinds.begin());
}

std::string FrictionText(const HeldConditions& c) {
  if (!FrictionVariesOn(c.runwayCategory)) return Cp("К сц. не влияет");
  return Cp("К сц. ") + Fixed(c.frictionCoefficient, 4, 2);
}

// Prints the conditions the cells started from. Temperature, head wind and flaps are left out
// because they vary within the sheet.
void AddHeader(std::vector<std::string>& lines, const SheetRequest& request, const RunwaySheet& sheet) {
  const HeldConditions& c = sheet.runway.conditions;
  lines.push_back(Cp("МАКСИМАЛЬНАЯ ВЗЛЕТНАЯ МАССА   ") + sheet.runway.name);
  lines.push_back(Cp("Данные: ") + request.dataFileName + Cp(" от ") + request.dataFileDate + Cp("   Лист составлен: ") +
                  request.madeOn);
  lines.push_back(Cp("Условия: P аэр ") + Fixed(c.airfieldPressure, 3, 0) + Cp(" мм рт.ст. (H ") +
                  Fixed(c.pressureAltitude, 0, 0) + Cp(" м)  ВПП: ") + RunwayStateName(c.runwayState) +
                  Cp(", осадки ") + Fixed(c.precipitationDepth, 0, 0) + Cp(" мм, ") + FrictionText(c));
  lines.push_back(Cp("ВПП ") + Fixed(c.runwayLength, 4, 0) + Cp(" м  КПБ ") + Fixed(c.stopwayLength, 0, 0) +
                  Cp(" м  СЗ ") + Fixed(c.clearwayLength, 0, 0) + Cp(" м  Уклон ") + Fixed(c.runwaySlope, 0, 1) +
                  Cp(" %  СКВ ") + Cp(c.airConditioningOn == 0 ? "выкл." : "вкл.") + Cp("  Ветер бок. ") +
                  Fixed(c.crossWind, 0, 1) + Cp(" м/с"));
  if (c.obstaclePresent > 0)
    lines.push_back(Cp("Препятствие: высота ") + Fixed(c.obstacleHeight, 0, 0) + Cp(" м, в ") +
                    Fixed(c.obstacleDistance, 0, 0) + Cp(" м от начала разбега"));
  else
    lines.push_back(Cp("Препятствие: нет"));
  lines.push_back(Cp("Ед.: Т °C, U м/с встречный (<0 попутный), М т (до 0.1 т), V км/ч"));
}

void AddBlock(std::vector<std::string>& lines, const SheetRequest& request, const RunwaySheet& sheet,
              std::size_t b) {
  // With a speeds page asked, the side columns are dropped, as that page already gives the speeds
  // for every wind, zero included.
  const std::optional<std::size_t> zero = request.speedsPage ? std::nullopt : ZeroWindColumn(request);
  const SheetBlock& block = sheet.blocks[b];
  lines.emplace_back();
  std::string title = Cp("Закрылки ") + Fixed(block.flapAngle, 0, 0) + Cp("°  М макс, т, и ограничение");
  // Pads the title to where the cells end, 7 + 9 * 6 = 61 places for six winds, so that the added
  // words stand over the speeds.
  if (zero) title = PaddedRight(title, kRowHeadWidth + kCellWidth * request.headWinds.size()) + Cp("  при U = 0");
  lines.push_back(title);
  std::string head = Cp("  Т\\U │");
  // Seven places put the wind above the mass; the two blanks stand over the limit letter.
  for (const double wind : request.headWinds) head += Fixed(wind, 7, 0) + "  ";
  if (zero) head += Cp("│  V1  VR  V2");
  lines.push_back(head);
  std::string rule = Cp("──────┼");
  for (std::size_t i = 0; i < request.headWinds.size() * kCellWidth; ++i) rule += Cp("─");
  if (zero) rule += Cp("┼────────────");
  lines.push_back(rule);
  for (std::size_t row = 0; row < sheet.temperatures.size(); ++row) {
    std::string line = RowHead(sheet.temperatures[row]);
    // At finds a cell by the columnsPerRow stored with the sheet, so the request must have as many
    // winds as when the cells were computed.
    for (std::size_t column = 0; column < request.headWinds.size(); ++column)
      line += MassCellText(sheet.At(b, row, column));
    if (zero) line += Cp("│") + SpeedsText(sheet.At(b, row, *zero), 4);
    lines.push_back(line);
  }
}

// The result is seven characters, as wide as a temperature in the heading, unless the number
// itself is longer.
std::string CorrectionValue(double value, bool failed, int decimals) {
  if (failed) return "     --";
  std::string text = Fixed(value, 7, decimals);
  // A sign on every correction: the dispatcher adds it as printed.
  if (value >= 0) {
    // The sign replaces the blank before the first digit: "    1.5" becomes "   +1.5". A number
    // that fills the whole width has no blank and gets no sign.
    const std::size_t digit = text.find_first_not_of(' ');
    if (digit != std::string::npos && digit > 0) text[digit - 1] = '+';
  }
  return text;
}

// The state, its depth, and the friction when the mass depends on it there.
std::string StateLabel(const SheetStateCorrection& s, const HeldConditions& sheet) {
  std::string label = RunwayStateName(s.state);
  if (s.depth > 0) label += Cp(" ") + Fixed(s.depth, 0, 0) + Cp(" мм");
  // The category is derived for the correction's own state and depth, but the friction printed is
  // the sheet's, because the correction is computed with that friction unchanged.
  HeldConditions changed = sheet;
  changed.runwayState = s.state;
  if (FrictionVariesOn(DeriveConditions(changed, TakeoffOrLanding::kTakeoff, s.depth).runwayCategory))
    label += Cp(" К") + Fixed(sheet.frictionCoefficient, 4, 2);
  return label;
}

void AddCorrections(std::vector<std::string>& lines, const SheetRequest& request, const RunwaySheet& sheet) {
  if (request.correctionTemperatures.empty()) return;
  const double p = sheet.runway.conditions.airfieldPressure;
  lines.emplace_back();
  lines.push_back(Cp("Поправки к М макс, т (U = 0; остальное - как на листе)"));
  // The label and the one-letter heading take 39 places, which is why the rows below are padded to
  // kLabelWidth + 1.
  std::string head = PaddedRight(Cp(" Закр. поправка"), kLabelWidth) + Cp("Т");
  for (const double t : request.correctionTemperatures) head += Fixed(t, 7, 0);
  lines.push_back(head);
  for (const SheetBlock& block : sheet.blocks) {
    const std::string flaps = Fixed(block.flapAngle, 5, 0) + "  ";
    std::string perMm = PaddedRight(flaps + Cp("на +1 мм рт.ст."), kLabelWidth + 1);
    for (const SheetCorrection& c : block.corrections) perMm += CorrectionValue(c.perMmHg, c.perMmHgFailed, 2);
    lines.push_back(perMm);
    // The index s also picks the value in perState, which ComputeCorrection fills in the order of
    // request.stateCorrections.
    for (std::size_t s = 0; s < request.stateCorrections.size(); ++s) {
      std::string line = PaddedRight(flaps + StateLabel(request.stateCorrections[s], sheet.runway.conditions), kLabelWidth + 1);
      for (const SheetCorrection& c : block.corrections)
        line += CorrectionValue(c.perState[s], c.perStateFailed[s], 1);
      lines.push_back(line);
    }
  }
  // The range is the one the slope was taken over: a sheet at 760 mm Hg prints 750 to 770.
  lines.push_back(Cp("Поправки линейные: на давление - для P от ") + Fixed(p - kSheetPressureStep, 0, 0) +
                  Cp(" до ") + Fixed(p + kSheetPressureStep, 0, 0) + Cp(" мм рт.ст.; на состояние"));
  lines.push_back(Cp("ВПП - вместо состояния листа, при P ") + Fixed(p, 0, 0) +
                  Cp(" мм рт.ст.; между Т - брать меньшую."));
}

// The letters explained here are those SheetLimitLetter returns; a change there needs one here.
void AddLegend(std::vector<std::string>& lines) {
  lines.emplace_back();
  lines.push_back(Cp("Ограничение: G - градиент набора, S - путевая скорость, D - параметр D,"));
  lines.push_back(Cp("R - параметр R, O - препятствие, M - наибольшая взлетная масса."));
  lines.push_back(Cp("999.9/к - взлет невозможен, к - код: 1 мала ВПП, 2 ветер, 3 сцепление,"));
  lines.push_back(Cp("4 высота аэродрома, 5 температура, 7 вне номограмм, 10 боковой ветер,"));
  lines.push_back(Cp("12 препятствие близко. -- поправка не определена (вне пределов)."));
}

void AddSpeedsPage(std::vector<std::string>& lines, const SheetRequest& request, const RunwaySheet& sheet) {
  // The form feed starts a new page, and the runway's name is repeated so that the page can be
  // read apart from its sheet.
  lines.push_back(Cp("\fСКОРОСТИ V1/VR/V2, км/ч, при М макс листа   ") + sheet.runway.name);
  for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
    lines.emplace_back();
    lines.push_back(Cp("Закрылки ") + Fixed(sheet.blocks[b].flapAngle, 0, 0) + Cp("°"));
    std::string head = Cp("  Т\\U │");
    for (const double wind : request.headWinds) head += Fixed(wind, 8, 0) + "    ";
    lines.push_back(head);
    for (std::size_t row = 0; row < sheet.temperatures.size(); ++row) {
      std::string line = RowHead(sheet.temperatures[row]);
      for (std::size_t column = 0; column < request.headWinds.size(); ++column)
        line += SlashedSpeeds(sheet.At(b, row, column));
      lines.push_back(line);
    }
  }
  lines.emplace_back();
  lines.push_back(Cp("999/999/999 - скорости не определены (масса или скорости вне номограмм)."));
}

}  // namespace

std::vector<std::string> AirfieldSheetLines(const SheetRequest& request, const std::vector<RunwaySheet>& sheets) {
  std::vector<std::string> lines;
  for (const RunwaySheet& sheet : sheets) {
    const std::size_t first = lines.size();
    AddHeader(lines, request, sheet);
    // The first runway gets no form feed, which would print an empty page ahead of it. AddHeader
    // has already run, so lines[first] exists.
    if (first > 0) lines[first].insert(lines[first].begin(), '\f');  // each runway on a page of its own
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) AddBlock(lines, request, sheet, b);
    AddCorrections(lines, request, sheet);
    AddLegend(lines);
    if (request.speedsPage) AddSpeedsPage(lines, request, sheet);
  }
  return lines;
}

void WriteAirfieldSheetFile(const std::string& path, const std::vector<std::string>& lines) {
  ReplaceFileWithLines(path, lines);
}

std::string SheetDateText(std::time_t when) {
  std::tm utc{};
  // The day is taken in UTC, so the text does not depend on the machine's time zone; near midnight
  // it can differ from the local date.
  gmtime_r(&when, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

std::string FileDateText(const std::string& path) {
  struct stat info {};
  // An empty path or a file that cannot be examined gives "?" instead of an error. Otherwise the
  // date is that of the last modification.
  if (path.empty() || stat(path.c_str(), &info) != 0) return "?";
  return SheetDateText(info.st_mtime);
}

/*
 * Turns a computed table into CP866 text lines for printing and hands them to the file replacer.
 * The header lines are built first from the held conditions, then the frame, whose headings come
 * from the request and whose cells come from the results. The helpers return or append finished
 * lines and keep no state between calls. The request must be the one the results were computed
 * from, since its values are indexed by the counts in the results.
 */
#include "tables/table_file.h"

#include <cmath>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "platform/text/locale_text.h"
#include "platform/files/replace_file.h"
#include "chains/runway_rules.h"

namespace {

// Width of a text in characters: CP866 has one byte a character.
std::string PaddedRight(std::string text, std::size_t width, char pad) {
  // The width counts bytes, so the text must already be CP866: a Cyrillic letter in UTF-8 would
  // count twice. A text at or over the width comes back whole.
  if (text.size() < width) text.append(width - text.size(), pad);
  return text;
}

std::string Repeated(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Four characters for the row heading, then a cross and five characters per column: with 5 columns
// a rule is 1 + 4 + 30 + 1 = 36 characters. Every framed line has to match this.
std::string Rule(const char* left, const char* cross, const char* right, int columns) {
  return Cp(left) + Cp("────") + Repeated(Cp(cross) + Cp("─────"), columns) + Cp(right);
}

std::string Line2(const HeldConditions& c, TakeoffOrLanding kind) {
  std::string line = Cp("ВПП ") + Fixed(c.runwayLength, 4, 0);
  if (kind == TakeoffOrLanding::kTakeoff) {
    line += Cp("  КПБ ") + Fixed(c.stopwayLength, 3, 0);
    line += Cp("  СЗ ") + Fixed(c.clearwayLength, 4, 0);
  }
  line += Cp("  Уклон ") + Fixed(c.runwaySlope, 4, 1);
  // Takeoff and landing flaps are separate held conditions, so the task picks which one is
  // printed.
  const int flaps = kind == TakeoffOrLanding::kTakeoff ? c.flapAngle : c.landingFlapAngle;
  line += Cp("  Закр. ") + Fixed(flaps, 2, 0);
  line += Cp(c.airConditioningOn == 0 ? "  СКВ Выкл." : "  СКВ Вкл.");
  return line;
}

// Line 3 ends with the one condition not varied; a fixed friction
// coefficient that the runway does not depend on is not shown.
void AddLine3(std::vector<std::string>& lines, const TableRequest& r, const HeldConditions& c) {
  std::string line = Cp("Сост. ВПП: ") + PaddedRight(RunwayStateName(c.runwayState), 19, ' ');
  line += Cp("  Толщ. осадков ") + Fixed(c.precipitationDepth, 2, 0);
  switch (FixedKindOf(r)) {
    case TableParameterKind::kTemperature: line += Cp("  Темпер. ") + Fixed(c.airTemperature, 3, 0); break;
    case TableParameterKind::kFriction:
      if (FrictionVariesOn(c.runwayCategory)) {
        // This branch pushes the line itself and adds an empty one, so it must return before the
        // common push below; the header is then one line longer than in the other cases.
        lines.push_back(line + Cp("  К сц. ") + Fixed(c.frictionCoefficient, 4, 2));
        lines.emplace_back();
        return;
      }
      break;
    case TableParameterKind::kPressure: line += Cp("  P аэр ") + Fixed(c.airfieldPressure, 3, 0); break;
    case TableParameterKind::kWind:
      // Calm air counts as head wind. A tail wind prints without its sign, -3 as 3, because the
      // label carries the direction.
      if (c.headWind >= 0) line += Cp("  Ветер вст. ") + Fixed(c.headWind, 3, 0);
      else line += Cp("  Ветер поп.  ") + Fixed(std::fabs(c.headWind), 3, 0);
      break;
  }
  lines.push_back(line);
}

// What the figures depend on beyond the header, and what they are measured
// in: the landing's airfield, the cross wind every cell used, the units.
void AddConditionsAndUnits(std::vector<std::string>& lines, const HeldConditions& c, TakeoffOrLanding kind,
                           bool alternateAirfield) {
  std::string line;
  // Both labels are padded to 21 characters, so the cross wind starts in the same column for
  // either airfield.
  if (kind == TakeoffOrLanding::kLanding) line = Cp(alternateAirfield ? "Аэродром запасной    " : "Аэродром назначения  ");
  line += Cp("Ветер бок. ") + Fixed(c.crossWind, 4, 1);
  lines.push_back(line);
  lines.push_back(Cp("Ед.: длины м, уклон %, P мм рт.ст., Т °C, U м/с (<0 попутный), М т, V км/ч"));
}

std::string FailureMarksLine(TakeoffOrLanding kind) {
  return Cp(kind == TakeoffOrLanding::kTakeoff ? "999.9 / 999 - взлет невозможен или выход за пределы шкал номограммы"
                                        : "999.9 / 999 - посадка невозможна или выход за пределы шкал номограммы");
}

// The row heading passes widthLess 1, because its column is one character narrower than the cells.
std::string ValueText(const TableParameter& p, double value, int widthLess = 0) {
  const TableParameterInfo& info = InfoOf(p.kind);
  return Fixed(value, info.valueWidth - widthLess, info.valueDecimals);
}

}  // namespace

std::vector<std::string> TableFileLines(const TableRequest& r, const TableResults& results,
                                        const HeldConditions& c, TakeoffOrLanding kind, bool alternateAirfield) {
  const std::string bar = Cp("│");
  const int columns = results.columns;
  std::vector<std::string> lines;
  lines.push_back(Cp("*** ") + r.tableTitle + Cp(" ***  ") +
                  Cp(kind == TakeoffOrLanding::kTakeoff ? "ПАРАМЕТРЫ ВЗЛЕТА  ИЛ-86  (М макс / V1)"
                                                 : "ПАРАМЕТРЫ ПОСАДКИ ИЛ-86  (М макс / Vн.т.)"));
  lines.push_back(Line2(c, kind));
  AddLine3(lines, r, c);
  if (c.obstaclePresent > 0)
    lines.push_back(Cp(" Н преп =") + Fixed(c.obstacleHeight, 3, 0) + Cp("  S преп =") + Fixed(c.obstacleDistance, 5, 0));
  else
    lines.emplace_back();
  AddConditionsAndUnits(lines, c, kind, alternateAirfield);

  lines.push_back(Rule("┌", "┬", "┐", columns));
  std::string head = bar + PaddedRight(Cp(InfoOf(r.rowParameter.kind).symbolUtf8) + "\\" +
                                           Cp(InfoOf(r.columnParameter.kind).symbolUtf8),
                                       4, ' ');
  for (int i = 0; i < columns; ++i) head += bar + ValueText(r.columnParameter, r.columnParameter.values[i]);
  lines.push_back(head + bar);
  lines.push_back(Rule("├", "┼", "┤", columns));

  for (int k = 0; k < results.paragraphs; ++k) {
    std::string paragraph = bar;
    paragraph.append(" ").append(PaddedRight(r.paragraphParameter.name, 21, '-')).append(" ");
    paragraph.append(ValueText(r.paragraphParameter, r.paragraphParameter.values[k])).append(" ");
    // Fills the paragraph line up to the frame: for a value five wide, 5 columns need 5 dashes to
    // reach 36 characters. Below 5 columns the formula goes negative and would become a huge
    // unsigned count, hence the zero.
    paragraph.append(static_cast<std::size_t>(columns >= 5 ? 6 * columns - 25 : 0), '-').append(bar);
    lines.push_back(std::move(paragraph));
    for (int j = 0; j < results.rows; ++j) {
      std::string masses = bar + ValueText(r.rowParameter, r.rowParameter.values[j], 1);
      std::string speeds = bar + "    ";
      for (int i = 0; i < columns; ++i) {
        const TableCell& cell = results.At(k, j, i);
        // Failed cells need no branch, as the computation has already stored the nines in mass and
        // speed.
        masses += bar + Fixed(cell.mass, 5, 1);
        speeds += bar + Fixed(cell.speed, 5, 0);
      }
      lines.push_back(masses + bar);
      lines.push_back(speeds + bar);
    }
  }
  lines.push_back(Rule("└", "┴", "┘", columns));
  lines.push_back(FailureMarksLine(kind));
  return lines;
}

std::string TableFilePath(const std::string& cp866FileName) { return LocaleBytesFromCp866(cp866FileName); }

void WriteTableFile(const TableRequest& request, const TableResults& results, const HeldConditions& conditions,
                    TakeoffOrLanding kind, bool alternateAirfield) {
  // The lines are complete in memory before the replacement starts, so an exception while building
  // them leaves the existing file untouched.
  ReplaceFileWithLines(TableFilePath(request.fileName),
                       TableFileLines(request, results, conditions, kind, alternateAirfield));
}

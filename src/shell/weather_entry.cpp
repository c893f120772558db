/*
 * Lets the crew type, paste or take over a weather report, shows what was decoded from it and, on
 * Enter, copies the values into the held conditions. RunWeatherEntry drives it: the text is
 * edited, decoded, turned into filled conditions and drawn as lines, and a key then accepts, gives
 * up or returns to the editor. DecodedReportLines builds the lines without touching the screen,
 * and DrawResults wraps and pads them to the box. The held conditions and the remembered report
 * change only on acceptance, and the screen under the box is put back at the end.
 */
#include "shell/weather_entry.h"

#include <cmath>
#include <ctime>

#include "chains/runway_rules.h"
#include "platform/screen/line_editor.h"
#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"
#include "shell/screen_colours.h"
#include "shell/text_box.h"
#include "sources/latest_report.h"
#include "sources/report_check.h"
#include "weather/runway_wind.h"

namespace {

// The layout follows from the frame: text starts in column 4 and is 79 - 2 - 3 = 74 wide, so it
// ends in column 77. The editor is on row 6, the report's age on row 7, the results on rows 8 to
// 21 and the footer on row 22.
constexpr int kBoxLeft = 2, kBoxTop = 3, kBoxRight = 79, kBoxBottom = 23;
constexpr int kTextColumn = kBoxLeft + 2;
constexpr int kEditorRow = kBoxTop + 3;
constexpr int kEditorWidth = kBoxRight - kBoxLeft - 3;
constexpr int kFirstResultRow = kEditorRow + 2;
constexpr int kFooterRow = kBoxBottom - 1;
constexpr std::size_t kGroupWidth = 14;

// A number as shown: with the decimals it needs, up to two.
std::string Number(double value) { return NeededDecimalsText(value); }

// The value offered, and the decoded one beside it when rounding changed it.
std::string Offered(double offered, double decoded) {
  std::string text = Number(offered);
  // The tolerance keeps floating point noise from counting as rounding. With 755 offered and 754.6
  // decoded the text is "755 (754.6)"; with equal values it is just "755".
  if (std::fabs(offered - decoded) > 1e-9) text += " (" + Number(decoded) + ")";
  return text;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the row's own order, the group then what it says
std::string Row(const std::string& group, const std::string& cp866) {
  std::string row = group;
  // Only a short group is padded; a longer one is kept whole and pushes its text to the right.
  if (row.size() < kGroupWidth) row.resize(kGroupWidth, ' ');
  return row + " " + cp866;
}

std::string WindText(const ReportWind& w, const FilledConditions& f, const Runway* runway) {
  if (w.calm) return Cp("штиль");
  std::string text;
  // A missing direction is worded like a variable one, which also guarantees that the branches
  // below can read directionTrue.
  if (w.variable || !w.directionTrue) {
    text = Cp("ветер переменный");
  } else if (f.windDirection && runway) {
    text = Cp("ветер ") + Offered(*f.windDirection, MagneticDirection(*w.directionTrue, runway->variation)) +
           Cp(" град. магн. (") + Number(*w.directionTrue) + Cp(" ист.)");
  } else {
    text = Cp("ветер ") + Number(*w.directionTrue) + Cp(" град. ист.");
  }
  // Speeds to a tenth (a knot is 0.51 m/s), the mean and the gust alike.
  auto speed = [](double value) { return Number(RoundToDecimals(value, 1)); };
  // The mean speed appears only if it was filled, with the decoded one in brackets when they
  // differ; the gust has no offered value and is shown as decoded.
  if (f.windSpeed) {
    text += ", " + Number(*f.windSpeed);
    if (std::fabs(*f.windSpeed - w.speed) > 1e-9) text += " (" + speed(w.speed) + ")";
    text += Cp(" м/с");
  }
  if (w.gust) text += Cp(", порывы ") + speed(*w.gust);
  return text;
}

// Expects f.airfieldPressure to be set whenever the report has a pressure.
std::string PressureText(const ReportPressure& p, const FilledConditions& f) {
  std::string text = Cp("давление ") + Offered(*f.airfieldPressure, p.mmHg) + Cp(" мм.рт.ст.");
  if (p.qnhHpa && p.elevation)
    text += Cp(" (QNH ") + Number(*p.qnhHpa) + Cp(" гПа на ") + Number(*p.elevation) + Cp(" м)");
  return text;
}

std::string RunwayStateText(const ReportRunwayState& s, const FilledConditions& f) {
  std::string text = s.allRunways ? Cp("все ВПП: ") : Cp("ВПП ") + s.runway + ": ";
  // A state that could not be filled is left to the crew, and the line says so; depth and friction
  // are added independently of it.
  text += f.runwayState ? RunwayStateName(static_cast<RunwayState>(*f.runwayState)) : Cp("состояние вводит экипаж");
  if (f.precipitationDepth) text += Cp(", слой ") + Number(*f.precipitationDepth) + Cp(" мм");
  if (f.frictionCoefficient)
    text += Cp(", сцепление ") + Offered(*f.frictionCoefficient, *s.frictionCoefficient);
  return text;
}

std::string RunwayLine(const Runway* runway) {
  if (runway == nullptr) return Cp("ВПП не выбрана (F2): QNH и ветер по ВПП не пересчитываются");
  return Cp("ВПП ") + runway->icao + " " + runway->designator + Cp(": превышение ") + Number(runway->elevation) +
         Cp(" м, склонение ") + Number(runway->variation) + Cp(" град.");
}

void DrawBox(Shell& shell) {
  TextUi& ui = shell.ui;
  FillBox(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kPromptAttr);
  DrawFramedBox(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kFrameAttr, kFrameAttr,
                Cp(" Сводка погоды (METAR, SPECI) "));
  WriteAt(ui, RunwayLine(shell.chosenRunway ? &*shell.chosenRunway : nullptr), kBoxTop + 1, kTextColumn, kPromptAttr);
  WriteAt(ui, Cp("Введите или вставьте сводку, Enter - расшифровать, Esc - отказ"), kBoxTop + 2, kTextColumn,
          kTitleAttr);
}

// Each line cut to the box, a value's rest under its start (beside the group).
std::vector<ReportBoxLine> BoxLines(const std::vector<ReportBoxLine>& lines) {
  // Cuts in two passes. A first piece may already be 74 wide, so a following one with the indent
  // of 14 + 1 = 15 blanks can reach 89 and has to be wrapped again. The pieces inherit the warning
  // flag, so a long warning keeps its colour on every row.
  std::vector<ReportBoxLine> cut;
  const std::string indent(kGroupWidth + 1, ' ');
  for (const ReportBoxLine& line : lines) {
    const std::vector<std::string> pieces = WrappedLines(line.text, kEditorWidth);
    cut.push_back({pieces.front(), line.warning});
    for (std::size_t i = 1; i < pieces.size(); ++i)
      for (const std::string& rest : WrappedLines(indent + pieces[i], kEditorWidth))
        cut.push_back({rest, line.warning});
  }
  return cut;
}

void DrawResults(TextUi& ui, const std::vector<ReportBoxLine>& unwrapped, bool refused) {
  const std::vector<ReportBoxLine> lines = BoxLines(unwrapped);
  // Rows 8 to 21, both included: 22 - 1 - 8 + 1 = 14.
  const int rows = kFooterRow - 1 - kFirstResultRow + 1;
  for (int i = 0; i < rows; ++i) {
    ReportBoxLine line;
    if (i < static_cast<int>(lines.size())) line = lines[i];
    // The last row gives way to a count when the lines do not fit. With 20 lines, 13 are shown and
    // the row reports 20 - 14 + 1 = 7 more, counting the line it displaced.
    if (i == rows - 1 && static_cast<int>(lines.size()) > rows)
      line = {Cp("... и еще строк: ") + std::to_string(lines.size() - rows + 1), false};
    // Padding to the full width wipes what a longer line left on the row; rows past the last line
    // are written as blanks.
    line.text.resize(kEditorWidth, ' ');
    WriteAt(ui, line.text, kFirstResultRow + i, kTextColumn, line.warning ? kWarningAttr : kPromptAttr);
  }
  std::string footer = refused ? Cp("Сводка не взята. Esc - отказаться, другая клавиша - править сводку")
                               : Cp("Enter - принять, Esc - отказаться, другая клавиша - править сводку");
  footer.resize(kEditorWidth, ' ');
  WriteAt(ui, footer, kFooterRow, kTextColumn, kTitleAttr);
}

// The newest report of the chosen runway's airfield in the reports file
// beside the runway list; nullopt without a runway, a list or a report.
std::optional<LatestReport> LatestOfChosenAirfield(const Shell& shell) {
  if (!shell.chosenRunway || !shell.setup.runwayList) return std::nullopt;
  // The setup may hold something other than a RunwayList here, and get_if then gives null.
  const RunwayList* list = std::get_if<RunwayList>(&*shell.setup.runwayList);
  if (list == nullptr) return std::nullopt;
  return LatestReportInFile(ReportsFileBeside(list->file), {.icao = shell.chosenRunway->icao, .now = std::time(nullptr)});
}

// "сводка 40 мин назад" under the line while it holds the file's report;
// in the warning colour when older than an hour.
void DrawReportAge(TextUi& ui, const std::optional<LatestReport>& latest, const std::string& text) {
  std::string line;
  // Compared as whole text, so after any edit the age no longer claims to describe what is in the
  // editor, and the row is blanked by the padding below.
  const bool shown = latest && latest->line == text;
  if (shown) line = Cp("сводка ") + std::to_string(latest->ageMinutes) + Cp(" мин назад (") + kReportsFileName + ")";
  line.resize(kEditorWidth, ' ');
  const bool stale = shown && latest->ageMinutes > kStaleReportMinutes;
  WriteAt(ui, line, kEditorRow + 1, kTextColumn, stale ? kWarningAttr : kPromptAttr);
}

// Keys that lead from the shown results back to the editor. The key only reopens it: it has been
// read already and is not handed on.
bool IsEditingKey(KeyCode key) {
  return key == kKeyBackspace || key == kKeyLeft || key == kKeyRight || key == kKeyHome || key == kKeyEnd ||
         key == kKeyDelete || key == kKeyInsert;
}

}  // namespace

namespace {

std::vector<ReportBoxLine> ValueLines(const ReportBoxInput& in) {
  const DecodedReport& report = in.report;
  const FilledConditions& filled = in.filled;
  std::vector<ReportBoxLine> lines;
  auto add = [&](const std::string& group, const std::string& text) { lines.push_back({Row(group, text)}); };
  // With a runway chosen the box's top line already names the airfield, so the station is listed
  // only without one.
  if (!in.runway && !report.station.empty()) add(report.station, Cp("сводка аэродрома ") + report.station);
  if (report.wind) {
    add(report.wind->group, WindText(*report.wind, filled, in.runway));
    // The components come as a second row under the same wind group, for input screens that ask
    // for head and cross wind. Where exact components exist, each is shown beside its rounded
    // value.
    if (in.windAsComponents && filled.headWind && filled.crossWind) {
      const std::optional<WindComponents>& exact = filled.exactComponents;
      add(report.wind->group, Cp("по ВПП: встречный ") +
                                  (exact ? Offered(*filled.headWind, exact->headWind) : Number(*filled.headWind)) +
                                  Cp(", боковой ") +
                                  (exact ? Offered(*filled.crossWind, exact->crossWind) : Number(*filled.crossWind)) +
                                  Cp(" м/с"));
    }
  }
  // Relies on the filled conditions having an air temperature whenever the report has one.
  if (report.temperature)
    add(report.temperature->group,
        Cp("температура ") + Offered(*filled.airTemperature, report.temperature->celsius) + Cp(" град.С"));
  if (report.pressure) add(report.pressure->group, PressureText(*report.pressure, filled));
  if (report.runwayState) add(report.runwayState->group, RunwayStateText(*report.runwayState, filled));
  return lines;
}

}  // namespace

std::vector<ReportBoxLine> DecodedReportLines(const ReportBoxInput& in) {
  const DecodedReport& report = in.report;
  std::vector<ReportBoxLine> lines;
  // The refusal goes first, so that it stays visible even when the list is too long for the box.
  if (const std::optional<ReportRefusal> refusal = ReportRefusalOf(report, in.runway))
    lines.push_back({Cp(ReportRefusalTextUtf8(*refusal)), true});
  for (ReportBoxLine& line : ValueLines(in)) lines.push_back(std::move(line));
  for (const ReportAbsence& absent : report.absences)
    lines.push_back({Row(absent.group, Cp(ReportConditionNameUtf8(absent.condition)) + ": " +
                                           Cp(AbsenceReasonUtf8(absent.kind)) + Cp(", введите сами")),
                     true});
  // Warnings are labelled with the wind's group, or with blanks when the report has no wind.
  for (const ReportWarning& warning : ReportWarningsOf({report, in.filled, in.runway, in.held}))
    lines.push_back({Row(report.wind ? report.wind->group : "", Cp(ReportWarningTextUtf8(warning))), true});
  // Tested before the list of what was not taken: a report with nothing but notes still says first
  // that it holds no values.
  if (lines.empty()) lines.push_back({Cp("Значений для расчета в сводке нет")});
  if (!report.notes.empty() || !in.filled.notes.empty()) {
    lines.push_back({Cp("Не взято:")});
    for (const ReportNote& note : report.notes)
      lines.push_back({Row(note.group, Cp(ReportNoteReasonUtf8(note.kind)))});
    for (const FillNote& note : in.filled.notes)
      lines.push_back({Row(note.group, Cp(FillNoteReasonUtf8(note.kind)))});
  }
  return lines;
}

// Gives true only when a report was accepted. Leaving in any other way keeps the held conditions
// and the remembered report as they were.
bool RunWeatherEntry(Shell& shell) {
  TextUi& ui = shell.ui;
  const bool components = shell.setup.windEntry == WindEntry::kComponents;
  const Runway* runway = shell.chosenRunway ? &*shell.chosenRunway : nullptr;
  // Saved before the first drawing; every way out of the loop below passes the restore at the end.
  const SavedWindow saved = SaveWindow(ui, kBoxLeft, kBoxTop, kBoxRight, kBoxBottom);
  std::string text = shell.weatherReport;
  const std::optional<LatestReport> latest = LatestOfChosenAirfield(shell);
  if (latest) text = latest->line;  // the newest of the airfield; the crew may still edit or replace it
  bool goOn = false;  // back from the box: what is typed adds to the text
  bool taken = false;
  for (bool done = false; !done;) {
    DrawBox(shell);
    DrawReportAge(ui, latest, text);
    const FieldOutcome typed = EditLongText(ui,
                                            {.row = kEditorRow, .column = kTextColumn, .width = kEditorWidth,
                                             .maxLength = static_cast<int>(kWeatherReportMaxLength), .goOn = goOn,
                                             .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
                                            text);
    // Esc or a blank line ends the whole dialogue, not just the editing.
    if (typed.end != FieldEnd::kAccepted || text.find_first_not_of(' ') == std::string::npos) break;
    const DecodedReport report = DecodeWeatherReport(text, ReportContextOf(runway));
    const FilledConditions filled = ConditionsFromReport(report, runway);
    // Decided once per decoding, for both the footer's wording and the answer to Enter, so the two
    // agree.
    const bool refused = ReportRefusalOf(report, runway).has_value();
    // The held conditions go in as they were before this report, since they are overwritten only
    // on Enter.
    DrawResults(ui, DecodedReportLines({report, filled, runway, shell.held, components}), refused);
    HideCursor(ui);
    for (;;) {
      const KeyCode key = ReadKeyPress(ui);
      // Has to come before the accepting branch, which would otherwise take a refused report; the
      // beep leaves the results on the screen.
      if (key == kKeyEnter && refused) {
        Beep(ui);
        continue;
      }
      if (key == kKeyEnter) {
        ApplyFilledConditions(filled, components, shell.held);
        shell.weatherReport = text;
        // The break leaves only the key loop; done is what ends the outer one.
        taken = done = true;
        break;
      }
      if (key == kKeyEsc) {
        done = true;
        break;
      }
      // A report pasted in two lines: its first line break ended the
      // editing, and the rest goes on after a blank.
      if (!IsExtendedKey(key) && key >= 0x20 && key != 0x7F) {
        // The blank stands for the line break. If the first line ended in "Q1013" and the next
        // starts with "NOSIG", the N read here gives "Q1013 N", and the reopened editor takes the
        // remaining keys itself.
        text += ' ';
        text += static_cast<char>(key);
        goOn = true;
        break;
      }
      // A key that fits none of the branches changes nothing, and the loop waits for the next one.
      if (IsEditingKey(key)) {
        goOn = true;
        break;
      }
    }
  }
  RestoreWindow(ui, saved);
  return taken;
}

/*
 * Builds the journal line for a shown calculation or a written table, chart or sheet, and appends
 * it to the journal file. The entry points share one course: leave if the journal is off, show the
 * reason if it has no path, otherwise gather the data file's identity, the request, and the
 * results or the written file's hash. They read the shell and the file as they are at the call, so
 * they must run after the results are stored or the file is complete, and before the held
 * conditions change. A failed append is only shown on the bottom frame.
 */
#include "shell/journal_entry.h"

#include "journal/journal_line.h"
#include "journal/json_text.h"
#include "platform/files/absolute_path.h"
#include "platform/files/sha256.h"
#include "platform/text/cp866.h"
#include "shell/screen_colours.h"

namespace {

constexpr int kBottomFrameRow = 25;

// The views point at string literals, so the name stays valid for as long as a request holds it.
// Choices other than 1 to 3 all count as the noise limit, as in ShownValues.
std::string_view TaskOf(int menuChoice) {
  switch (menuChoice) {
    case 1: return "takeoff";
    case 2: return "landing";
    case 3: return "noise";
    default: return "noiseLimit";
  }
}

// The results as the batch program answers the same request.
AnswerValues ShownValues(const Shell& shell) {
  // What is added depends on how far the calculation got, so a failed one may still give some
  // values, or none.
  AnswerValues values;
  values.reserve(16);  // a takeoff's eleven at most, in one allocation
  const bool computed = shell.calcError == kCalcOk;
  switch (shell.menuChoice) {
    case 1: {
      const TakeoffMassChain& mass = shell.takeoffMass;
      const TakeoffResults& t = shell.takeoffResults;
      // The takeoff is journalled in stages. A failure at the runway gives no values; one later in
      // the mass gives what AddTakeoffMassValues adds; one in the speeds gives the masses without
      // speeds. Testing only shell.calcError here would lose the masses whenever the speeds fail.
      if (mass.runway.calcError != kCalcOk) break;
      AddTakeoffMassValues(values, mass);
      if (mass.calcError != kCalcOk) break;
      values.push_back({"actualTakeoffMass", t.actualTakeoffMass});
      if (computed)
        AddTakeoffSpeedValues(values,
                              {.speedV1 = t.speedV1, .speedVR = t.speedVR, .speedV2 = t.speedV2, .speedV4 = t.speedV4});
      break;
    }
    case 2: {
      // The landing speeds do not fail after the maximum mass: a failure is the mass's.
      const LandingResults& l = shell.landingResults;
      if (!computed) break;
      values.push_back({"maxLandingMass", l.maxLandingMass});
      values.push_back({"actualLandingMass", l.actualLandingMass});
      AddLandingSpeedValues(values, {.approachSpeed = l.approachSpeed, .maxBrakingSpeed = l.maxBrakingSpeed});
      break;
    }
    case 3:
      if (computed)
        AddExpectedNoiseValues(values, {.flyoverHeight = shell.noiseResults.flyoverHeight,
                                        .noiseLevel = shell.noiseResults.noiseLevel});
      break;
    default:
      if (computed) {
        const NoiseResults& n = shell.noiseResults;
        // AddNoiseLimitValues takes the chain's result type, so the values the screen holds are
        // copied into one field by field.
        NoiseLimitedResult limit;
        limit.noiseEnsured = n.noiseEnsured;
        limit.engineMode = n.engineMode;
        limit.rotorSpeed = n.rotorSpeed;
        limit.noiseLevel = n.noiseLevel;
        limit.throttleHeight = n.throttleHeight;
        limit.maxNoiseMass = n.maxNoiseMass;
        AddNoiseLimitValues(values, limit);
      }
      break;
  }
  return values;
}

JournalSource SourceOf(const Shell& shell, const DataFileUsed& data) {
  // The program name follows from the wind entry alone, the same test that sets windAsComponents
  // in the requests.
  return {shell.setup.windEntry == WindEntry::kComponents ? "perfcalc_wc" : "perfcalc", shell.setup.version,
          data.path, data.sha256};
}

// One line on the bottom frame: the journal was not written, and why.
void ShowJournalFailure(Shell& shell, std::string_view why) {
  // One space on either side sets the text off from the frame line it is written over.
  std::string framed(1, ' ');
  framed.append(why);
  framed += ' ';
  std::string text = Cp866FromUtf8(framed);
  // Cut after the conversion, not before: CP866 has one byte per character, so 78 bytes are 78
  // columns. In UTF-8 a Cyrillic letter takes two bytes, and a cut there could split one and would
  // shorten the text too much.
  if (text.size() > 78) text.resize(78);
  WriteCentred(shell.ui, text, kBottomFrameRow, kMessageAttr);
}

// A failure is shown and goes no further: the callers get no result and carry on as after a
// success.
void Append(Shell& shell, const std::string& line) {
  const JournalWriteResult result = AppendJournalLine(shell.setup.journal.path, line);
  if (!result.written) ShowJournalFailure(shell, result.error);
}

// The journal has three states. Path and reason both empty means off, and nothing is said; an
// empty path with a reason means it could not be set up, and the reason is shown; a path means
// lines are written.
bool JournalOff(const Shell& shell) { return shell.setup.journal.path.empty() && shell.setup.journal.why.empty(); }

}  // namespace

void JournalShownCalculation(Shell& shell) {
  if (JournalOff(shell)) return;
  // Comes after the JournalOff test, so why is known to have text here.
  if (shell.setup.journal.path.empty()) return ShowJournalFailure(shell, shell.setup.journal.why);
  const DataFileUsed data = DataFileUsedBy(shell.setup.data);
  const std::string_view task = TaskOf(shell.menuChoice);
  // The request only points at the held conditions, so its line has to be built before anything
  // changes them. The depth is passed separately, converted to a real.
  JournalRequest request{.task = task,
                         .conditions = &shell.held,
                         .precipitationDepth = static_cast<double>(shell.held.precipitationDepth),
                         // The noise screens ask the head wind itself, in both programs.
                         .windAsComponents = shell.setup.windEntry == WindEntry::kComponents || shell.menuChoice > 2};
  // Tests the error of the mass chain, not of the whole calculation: when only the speeds fail,
  // the actual mass is still known and is recorded.
  if (shell.menuChoice == 1 && shell.takeoffMass.calcError == kCalcOk)
    request.actualMass = shell.takeoffResults.actualTakeoffMass;
  // The alternate airfield is part of what was asked, so it is recorded even when the landing
  // failed; the actual mass is a result and needs success.
  if (shell.menuChoice == 2) {
    request.alternateAirfield = shell.alternateAirfield;
    if (shell.calcError == kCalcOk) request.actualMass = shell.landingResults.actualLandingMass;
  }
  const ConditionOrigins origins = OriginsNow(shell.origins, shell.held);
  const AnswerValues values = ShownValues(shell);
  // Carries the error code beside the values, so a failed calculation is journalled too, with
  // whatever values it reached. It points at the local values, which must outlive the building of
  // the line.
  const AnswerResults results{shell.calcError, {}, &values};
  Append(shell, CalculationLineJson({.time = shell.setup.journalClock(),
                                     .source = SourceOf(shell, data),
                                     .request = &request,
                                     .origins = &origins,
                                     .resultsJson = {},
                                     .results = &results}));
}

namespace {

// The conditions behind a written file, as opposed to one shown calculation: no actual mass is
// set, and the wind form depends on the program alone because only takeoff and landing occur here.
JournalRequest ConditionsRequest(const Shell& shell, TakeoffOrLanding kind) {
  JournalRequest request{.task = kind == TakeoffOrLanding::kLanding ? "landing" : "takeoff",
                         .conditions = &shell.held,
                         .precipitationDepth = static_cast<double>(shell.held.precipitationDepth),
                         .windAsComponents = shell.setup.windEntry == WindEntry::kComponents};
  if (kind == TakeoffOrLanding::kLanding) request.alternateAirfield = shell.alternateAirfield;
  return request;
}

// {"parameter": its pick-list name, "values": [...]}.
std::string ParameterJson(const TableParameter& parameter) {
  std::string values = "[";
  for (const double value : parameter.values) {
    // A size above 1 means a number already follows the bracket, so the comma goes between values
    // only: 10 and 20 give [10,20], and no values give [].
    if (values.size() > 1) values += ',';
    values += JsonNumber(value);
  }
  values += ']';
  JsonObjectText object;
  // Pick-list names are kept in CP866 for the screen, so they are converted before they enter the
  // UTF-8 journal text.
  AddString(object, "parameter", Utf8FromCp866(parameter.name));
  AddJsonText(object, "values", values);
  return Finish(object);
}

void AppendFileLine(Shell& shell, const FileWrittenLine& line) { Append(shell, FileWrittenLineJson(line)); }

}  // namespace

void JournalTableWritten(Shell& shell, TakeoffOrLanding kind, const TableRequest& table) {
  if (JournalOff(shell)) return;
  if (shell.setup.journal.path.empty()) return ShowJournalFailure(shell, shell.setup.journal.why);
  const DataFileUsed data = DataFileUsedBy(shell.setup.data);
  // The converted name is used both to find the file and to record it.
  const std::string path = Utf8FromCp866(table.fileName);
  JsonObjectText request;
  // The conditions are nested as ready JSON, hence AddJsonText; AddString would turn the object
  // into a quoted string.
  AddJsonText(request, "conditions", JournalRequestJson(ConditionsRequest(shell, kind), data.path));
  AddString(request, "title", Utf8FromCp866(table.tableTitle));
  AddJsonText(request, "columns", ParameterJson(table.columnParameter));
  AddJsonText(request, "rows", ParameterJson(table.rowParameter));
  AddJsonText(request, "paragraphs", ParameterJson(table.paragraphParameter));
  const std::string requestJson = Finish(request);
  // The full path keeps the entry meaningful when the program is later started from another
  // directory.
  const std::string filePath = AbsolutePathOf(path);
  // Hashes the file as it is on disk now, so the table must be completely written before this
  // call.
  const std::string fileSha256 = Sha256HexOfFile(path);
  AppendFileLine(shell, {.time = shell.setup.journalClock(),
                         .source = SourceOf(shell, data),
                         .task = "table",
                         .requestJson = requestJson,
                         .file = filePath,
                         .fileSha256 = fileSha256});
}

void JournalChartWritten(Shell& shell, TakeoffOrLanding kind, const std::string& path) {
  if (JournalOff(shell)) return;
  if (shell.setup.journal.path.empty()) return ShowJournalFailure(shell, shell.setup.journal.why);
  const DataFileUsed data = DataFileUsedBy(shell.setup.data);
  // The path is used as given, without the CP866 conversion that the table and sheet names get, so
  // callers must pass it in UTF-8.
  const std::string filePath = AbsolutePathOf(path);
  // Taken from the finished picture: anything written to it after this call would no longer match
  // the journal.
  const std::string fileSha256 = Sha256HexOfFile(path);
  const std::string requestJson = JournalRequestJson(ConditionsRequest(shell, kind), data.path);
  AppendFileLine(shell, {.time = shell.setup.journalClock(),
                         .source = SourceOf(shell, data),
                         .task = "chart",
                         .requestJson = requestJson,
                         .file = filePath,
                         .fileSha256 = fileSha256});
}

void JournalSheetWritten(Shell& shell, const std::vector<SheetRunway>& runways, const std::string& fileName) {
  if (JournalOff(shell)) return;
  if (shell.setup.journal.path.empty()) return ShowJournalFailure(shell, shell.setup.journal.why);
  const DataFileUsed data = DataFileUsedBy(shell.setup.data);
  std::string list = "[";
  for (const SheetRunway& runway : runways) {
    // Starts from the shell's request for the task and the wind form; the two lines below replace
    // what belongs to the runway.
    JournalRequest conditions = ConditionsRequest(shell, TakeoffOrLanding::kTakeoff);
    conditions.conditions = &runway.conditions;
    // The depth is a copy separate from the conditions, so it must be replaced along with them.
    // Otherwise each entry would show the depth held in the shell beside another runway's
    // conditions.
    conditions.precipitationDepth = static_cast<double>(runway.conditions.precipitationDepth);
    JsonObjectText entry;
    AddString(entry, "runway", Utf8FromCp866(runway.name));
    AddJsonText(entry, "conditions", JournalRequestJson(conditions, data.path));
    // The same comma rule as in ParameterJson: the first runway gets none, and an empty list ends
    // as [].
    if (list.size() > 1) list += ',';
    list += Finish(entry);
  }
  list += ']';
  JsonObjectText request;
  AddJsonText(request, "runways", list);
  const std::string requestJson = Finish(request);
  const std::string path = Utf8FromCp866(fileName);
  const std::string filePath = AbsolutePathOf(path);
  // One hash covers the whole sheet, however many runways the request lists.
  const std::string fileSha256 = Sha256HexOfFile(path);
  AppendFileLine(shell, {.time = shell.setup.journalClock(),
                         .source = SourceOf(shell, data),
                         .task = "sheet",
                         .requestJson = requestJson,
                         .file = filePath,
                         .fileSha256 = fileSha256});
}

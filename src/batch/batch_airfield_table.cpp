/*
 * Takes an airfield table request from its parsed form to its JSON answer. PrepareAirfieldTable
 * completes the spec in place, pairing depths with states, finding the runways and settling the
 * temperature rows, and has to succeed before RunBatchAirfieldTable reads that spec. The run
 * stamps its own copy of the request, computes the sheets and then makes the printed lines from
 * them. AddAirfieldTableAnswer writes the result, nesting the grids by sheet, flap block, row and
 * column.
 */
#include "batch/batch_airfield_table.h"

#include <ctime>
#include <filesystem>

#include "batch/batch_sources.h"
#include "journal/json_text.h"
#include "platform/text/cp866.h"
#include "sources/runway_conditions.h"
#include "tables/airfield_sheet_file.h"

namespace {

// value turns one cell into JSON text, which goes in unescaped, so it must return a complete JSON
// token. Rows follow the sheet's temperatures: two rows of two columns give [[a,b],[c,d]], and a
// sheet without temperatures gives [].
template <typename CellValue>
void AddGrid(JsonObjectText& object, const char* key, const RunwaySheet& sheet, std::size_t block,
             CellValue value) {
  std::string grid = "[";
  for (std::size_t row = 0; row < sheet.temperatures.size(); ++row) {
    grid += row > 0 ? ",[" : "[";
    for (std::size_t column = 0; column < sheet.columnsPerRow; ++column) {
      if (column > 0) grid += ',';
      grid += value(sheet.At(block, row, column));
    }
    grid += ']';
  }
  AddJsonText(object, key, grid + "]");
}

std::string Numbers(const std::vector<double>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += JsonNumber(values[i]);
  }
  return text + "]";
}

std::string BlockJson(const RunwaySheet& sheet, std::size_t b) {
  const SheetBlock& block = sheet.blocks[b];
  JsonObjectText object;
  AddInteger(object, "flapAngle", block.flapAngle);
  // Makes a formatter for one speed member, so the three speed grids share one rule: speedsFailed
  // turns all three speeds of a cell into null, independently of massFailed.
  const auto speed = [](double SheetCell::*member) {
    return [member](const SheetCell& cell) { return cell.speedsFailed ? std::string("null") : JsonNumber(cell.*member); };
  };
  AddGrid(object, "mass", sheet, b,
          [](const SheetCell& cell) { return cell.massFailed ? std::string("null") : JsonNumber(cell.mass); });
  AddGrid(object, "limit", sheet, b, [](const SheetCell& cell) {
    return cell.massFailed ? std::string("null") : std::string{'"', SheetLimitLetter(cell.limit), '"'};
  });
  AddGrid(object, "calcErrors", sheet, b, [](const SheetCell& cell) { return std::to_string(cell.calcError); });
  AddGrid(object, "speedV1", sheet, b, speed(&SheetCell::speedV1));
  AddGrid(object, "speedVR", sheet, b, speed(&SheetCell::speedVR));
  AddGrid(object, "speedV2", sheet, b, speed(&SheetCell::speedV2));
  std::string perMm = "[", perState = "[";
  for (std::size_t i = 0; i < block.corrections.size(); ++i) {
    const SheetCorrection& c = block.corrections[i];
    if (i > 0) perMm += ',';
    perMm += c.perMmHgFailed ? std::string("null") : JsonNumber(c.perMmHg);
    perState += i > 0 ? ",[" : "[";
    // One index reads the value and its failure flag, so perStateFailed needs an entry for each
    // entry of perState.
    for (std::size_t s = 0; s < c.perState.size(); ++s) {
      if (s > 0) perState += ',';
      perState += c.perStateFailed[s] ? std::string("null") : JsonNumber(c.perState[s]);
    }
    perState += ']';
  }
  AddJsonText(object, "massPerMmHg", perMm + "]");
  AddJsonText(object, "massPerState", perState + "]");
  return Finish(object);
}

}  // namespace

AirfieldTableFault PrepareAirfieldTable(BatchAirfieldTableSpec& spec, const std::optional<std::string>& runway,
                                        const HeldConditions& conditions, const BatchRunways& runways) {
  if (spec.correctionDepthsGiven) {
    std::vector<SheetStateCorrection>& states = spec.request.stateCorrections;
    // The sizes have to agree before the loop below, which indexes the depths by the position of
    // the state: two states with three depths are refused.
    if (!spec.correctionStatesGiven || spec.correctionDepths.size() != states.size())
      return {"\"correctionDepths\" gives one depth for each of \"correctionStates\"", "correctionDepths"};
    for (std::size_t i = 0; i < states.size(); ++i) states[i].depth = spec.correctionDepths[i];
  } else if (spec.correctionStatesGiven) {
    return {"\"correctionStates\" needs \"correctionDepths\", one depth (mm) for each", "correctionStates"};
  }
  // Equal flags mean that both were given or neither, so one comparison refuses the two cases; the
  // fault names airfield in the first and runway in the second.
  if (spec.airfield.has_value() == runway.has_value())
    return {"an airfield table takes either \"runway\" or \"airfield\"", spec.airfield ? "airfield" : "runway"};
  const char* field = spec.airfield ? "airfield" : "runway";
  // Has to come before std::get, which throws when the variant holds the error.
  if (!runways.list || std::holds_alternative<RunwayListError>(*runways.list))
    return {std::string("field \"") + field + "\" needs the runway list, and none could be read", field};
  const RunwayList& list = std::get<RunwayList>(*runways.list);
  std::vector<const Runway*> found;
  if (spec.airfield) found = RunwaysOfAirfield(list, *spec.airfield);
  else if (const Runway* one = FindRunway(list, *runway)) found.push_back(one);
  if (found.empty()) return {std::string("field \"") + field + "\" names nothing in " + list.file, field};
  // Emptied first, so preparing the same spec again does not list its runways twice.
  spec.runways.clear();
  for (const Runway* r : found) spec.runways.push_back({RunwayPrintedName(*r), ConditionsOnRunway(*r, conditions)});
  // The first runway exists because an empty result has already returned. Its limit ends the rows
  // of each sheet, since they share one request.
  if (!spec.temperatureToGiven) spec.request.temperatures.to = DefaultSheetTemperatures(spec.runways[0].conditions).to;
  // Counted only now, because the upper end may just have been set from the runway's limit.
  if (SheetRowValues(spec.request.temperatures).size() > kMostSheetRows)
    return {"the rows from \"temperatureFrom\" to \"temperatureTo\" by \"temperatureStep\" are more than " +
                std::to_string(kMostSheetRows),
            "temperatureStep"};
  return {};
}

BatchAirfieldTableAnswer RunBatchAirfieldTable(const BatchAirfieldTableSpec& spec, const std::string& dataFile,
                                               const NomogramSource& data, const Calculations& calculations) {
  BatchAirfieldTableAnswer answer;
  answer.request = spec.request;
  answer.request.dataFileName = Cp866FromUtf8(std::filesystem::path(dataFile).filename().string());
  answer.request.dataFileDate = FileDateText(data.path);
  answer.request.madeOn = SheetDateText(std::time(nullptr));
  answer.sheets = ComputeAirfieldSheets(answer.request, spec.runways, data, calculations).sheets;
  answer.fileLines = AirfieldSheetLines(answer.request, answer.sheets);
  return answer;
}

void AddAirfieldTableAnswer(JsonObjectText& object, const BatchAirfieldTableAnswer& answer) {
  AddJsonText(object, "temperatures", Numbers(SheetRowValues(answer.request.temperatures)));
  AddJsonText(object, "headWinds", Numbers(answer.request.headWinds));
  AddJsonText(object, "correctionTemperatures", Numbers(answer.request.correctionTemperatures));
  std::vector<double> states, depths;
  // One pass fills both lists, so position i of the states and of the depths belongs to the same
  // correction: 3 at 0 mm and 6 at 3 mm give [3,6] and [0,3].
  for (const SheetStateCorrection& s : answer.request.stateCorrections) {
    states.push_back(NumberOf(s.state));
    depths.push_back(s.depth);
  }
  AddJsonText(object, "correctionStates", Numbers(states));
  AddJsonText(object, "correctionDepths", Numbers(depths));
  std::string sheets = "[";
  for (std::size_t i = 0; i < answer.sheets.size(); ++i) {
    const RunwaySheet& sheet = answer.sheets[i];
    JsonObjectText one;
    AddString(one, "runway", Utf8FromCp866(sheet.runway.name));
    std::string blocks = "[";
    for (std::size_t b = 0; b < sheet.blocks.size(); ++b) {
      if (b > 0) blocks += ',';
      blocks += BlockJson(sheet, b);
    }
    AddJsonText(one, "blocks", blocks + "]");
    if (i > 0) sheets += ',';
    sheets += Finish(one);
  }
  AddJsonText(object, "sheets", sheets + "]");
  AddCp866Strings(object, "file", answer.fileLines);
}

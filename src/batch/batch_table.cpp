/*
 * Checks a batch request's table, computes it and writes it into the JSON answer.
 * BatchTableProblem has to come first, as RunBatchTable repeats none of its checks. RunBatchTable
 * gathers the request, the results and the file's lines in one BatchTableAnswer, which
 * AddTableAnswer then appends to the answer's object. One list of parameter descriptions drives
 * both the checks and the output, so columns, rows and paragraphs are handled alike and under the
 * same field names.
 */
#include "batch/batch_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "journal/json_text.h"
#include "tables/table_file.h"

namespace {

// Index k holds the name of kind k + 1, so the order has to follow the numbering of the kinds.
constexpr std::array<std::string_view, kTableParameterKinds> kKindNames = {"temperature", "friction", "wind",
                                                                           "pressure"};

// Pointers to members let one loop reach the same parts of the columns, rows and paragraphs of
// whichever table it is given.
struct NamedParameter {
  const char* kindField;
  const char* valuesField;
  TableParameter TableRequest::*parameter;
  bool BatchTableSpec::*given;
  int lowest, highest;
};

// The order decides which fault is reported first and the order of the fields in the answer.
constexpr std::array<NamedParameter, 3> kParameters = {{
    {"columnKind", "columnValues", &TableRequest::columnParameter, &BatchTableSpec::columnKindGiven,
     kMinColumns, kMaxColumns},
    {"rowKind", "rowValues", &TableRequest::rowParameter, &BatchTableSpec::rowKindGiven, kMinRows, kMaxRows},
    {"paragraphKind", "paragraphValues", &TableRequest::paragraphParameter, &BatchTableSpec::paragraphKindGiven,
     kMinParagraphs, kMaxParagraphs},
}};

// A text of one character is only the opening brace, so the first member gets no comma before it.
void AppendKey(JsonObjectText& object, std::string_view key) {
  if (object.text.size() > 1) object.text += ',';
  object.text += '"';
  object.text += key;  // the table's keys need no escapes
  object.text += "\":";
}

void AddNumbers(JsonObjectText& object, std::string_view key, const std::vector<double>& values) {
  AppendKey(object, key);
  object.text += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) object.text += ',';
    object.text += JsonNumber(values[i]);
  }
  object.text += ']';
}

// A grid of the cells: paragraphs of rows of columns.
template <typename CellText>
void AddGrid(JsonObjectText& object, std::string_view key, const TableResults& results, CellText cellText) {
  // Two paragraphs of one row of two columns give [[[a,b]],[[c,d]]]: paragraph outermost, column
  // innermost.
  AppendKey(object, key);
  object.text += '[';
  for (int k = 0; k < results.paragraphs; ++k) {
    object.text += k > 0 ? ",[" : "[";
    for (int j = 0; j < results.rows; ++j) {
      object.text += j > 0 ? ",[" : "[";
      for (int i = 0; i < results.columns; ++i) {
        if (i > 0) object.text += ',';
        object.text += cellText(results.At(k, j, i));
      }
      object.text += ']';
    }
    object.text += ']';
  }
  object.text += ']';
}

}  // namespace

std::optional<TableParameterKind> TableParameterKindNamed(std::string_view name) {
  // "wind" stands at index 2 and gives kind 3; the match is exact, case included.
  for (std::size_t k = 0; k < kKindNames.size(); ++k)
    if (kKindNames[k] == name) return static_cast<TableParameterKind>(k + 1);
  return std::nullopt;
}

std::string_view TableParameterKindName(TableParameterKind kind) {
  // The kind must be 1 to 4: the subtraction is unsigned, so 0 would wrap round to an index far
  // outside the array.
  return kKindNames[static_cast<std::size_t>(kind) - 1];
}

BatchTableFault BatchTableProblem(const BatchTableSpec& spec, RunwayCategory runwayCategory) {
  const TableRequest& table = spec.request;
  // Missing kinds are looked for before the comparison below, which would otherwise compare kinds
  // the request never gave.
  for (const NamedParameter& p : kParameters) {
    if (!(spec.*p.given))
      return {"field \"" + std::string(p.kindField) + "\" is missing: a table takes three different kinds",
              p.kindField};
  }
  // Each pair is compared once with b after a, so columns and paragraphs of the same kind put the
  // fault on "paragraphKind".
  for (std::size_t a = 0; a < kParameters.size(); ++a)
    for (std::size_t b = a + 1; b < kParameters.size(); ++b)
      if ((table.*kParameters[a].parameter).kind == (table.*kParameters[b].parameter).kind)
        return {"fields \"" + std::string(kParameters[a].kindField) + "\" and \"" + kParameters[b].kindField +
                    "\" give the same kind: a table takes three different kinds",
                kParameters[b].kindField};
  for (const NamedParameter& p : kParameters) {
    const std::size_t count = (table.*p.parameter).values.size();
    if (count < static_cast<std::size_t>(p.lowest) || count > static_cast<std::size_t>(p.highest))
      return {"field \"" + std::string(p.valuesField) + "\" must hold " + std::to_string(p.lowest) + " to " +
                  std::to_string(p.highest) + " numbers, got " + std::to_string(count),
              p.valuesField};
  }
  for (const NamedParameter& p : kParameters) {
    if ((table.*p.parameter).kind == TableParameterKind::kFriction && !FrictionVariesOn(runwayCategory))
      return {"field \"" + std::string(p.kindField) +
                  "\" is \"friction\", but the masses do not depend on it on a runway of category " +
                  std::to_string(runwayCategory) + " (only 6 and 9: thin slush or wet snow, thin dry snow)",
              p.kindField};
  }
  return {};
}

// Works on copies of the request and the conditions, so the caller's stay as they were given.
BatchTableAnswer RunBatchTable(const BatchTableSpec& table, const HeldConditions& held, double precipitationDepth,
                               bool alternateAirfield, const NomogramSource& data, const Calculations& calculations) {
  BatchTableAnswer answer;
  answer.kind = table.kind;
  answer.request = table.request;
  // The fraction is dropped and the range limited before the cast, which is undefined for values a
  // byte cannot hold: 12.7 becomes 12, 300 becomes 255.
  HeldConditions conditions = held;
  // The file shows the depth in whole millimetres, as the screen holds it.
  conditions.precipitationDepth =
      static_cast<std::uint8_t>(std::clamp(std::trunc(precipitationDepth), 0.0, 255.0));
  NullProtocol protocol;  // the lines of a thousand cells are left out of the answer
  answer.results =
      ComputeTable(answer.request, conditions, answer.kind, alternateAirfield, data, protocol, calculations);
  // Needs the computation done first: the lines are made from its results and from the request as
  // it left it, under the same whole-millimetre depth.
  answer.fileLines = TableFileLines(answer.request, answer.results, conditions, answer.kind, alternateAirfield);
  return answer;
}

void AddTableAnswer(JsonObjectText& object, const BatchTableAnswer& table) {
  AddString(object, "kind", table.kind == TakeoffOrLanding::kTakeoff ? "takeoff" : "landing");
  for (const NamedParameter& p : kParameters) {
    const TableParameter& parameter = table.request.*p.parameter;
    AddString(object, p.kindField, TableParameterKindName(parameter.kind));
    AddNumbers(object, p.valuesField, parameter.values);
  }
  AddGrid(object, "mass", table.results,
          [](const TableCell& cell) { return cell.massFailed ? std::string("null") : JsonNumber(cell.mass); });
  AddGrid(object, "speed", table.results,
          [](const TableCell& cell) { return cell.speedFailed ? std::string("null") : JsonNumber(cell.speed); });
  // Written for every cell, failed or not, so that a null mass or speed finds its code at the same
  // position in this grid.
  AddGrid(object, "calcErrors", table.results,
          [](const TableCell& cell) { return std::to_string(cell.calcError); });
  AddCp866Strings(object, "file", table.fileLines);
}

// The table task's own fields: its kind, its title, and each parameter's
// kind and values.
#include "batch/request_fields.h"

#include "platform/text/cp866.h"

namespace {

// The member pointers choose the parameter and its given flag, so one body serves column, row and
// paragraph. The value is checked before anything is stored: a refused kind leaves the parameter
// and its flag as they were.
template <TableParameter TableRequest::*parameter, bool BatchRequest::Table::*given>
FieldProblem SetParameterKind(ParseState& state, const RequestJson& value) {
  std::optional<TableParameterKind> kind;
  // The string check must come first, since get_ref throws on a value of another type.
  if (value.is_string()) kind = TableParameterKindNamed(value.get_ref<const std::string&>());
  if (!kind) return R"(must be "temperature", "friction", "wind" or "pressure")";
  TableParameter& p = state.request.table.request.*parameter;
  p.kind = *kind;
  // The name is kept in CP866, the same encoding the title is converted to.
  p.name = Cp866FromUtf8(InfoOf(*kind).nameUtf8);
  state.request.table.*given = true;
  return {};
}

// Runs at the start of the array, before its elements arrive through AddValue. Clearing here means
// the list holds only this array's numbers, and an empty array leaves it empty.
template <TableParameter TableRequest::*parameter>
FieldProblem StartValues(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return std::string(kValuesProblem);
  (state.request.table.request.*parameter).values.clear();
  return {};
}

// Appends in the order of the line. An element that is not a finite number, such as a string or a
// nested array, gets the same message as a value that is no array at all.
template <TableParameter TableRequest::*parameter>
FieldProblem AddValue(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return std::string(kValuesProblem);
  (state.request.table.request.*parameter).values.push_back(*number);
  return {};
}

}  // namespace

// The match is exact, so "Takeoff" is refused, and the kind then keeps its earlier value.
FieldProblem SetTableKind(ParseState& state, const RequestJson& value) {
  if (value.is_string() && value.get_ref<const std::string&>() == "takeoff") {
    state.request.table.kind = TakeoffOrLanding::kTakeoff;
  } else if (value.is_string() && value.get_ref<const std::string&>() == "landing") {
    state.request.table.kind = TakeoffOrLanding::kLanding;
  } else {
    return R"(must be "takeoff" or "landing")";
  }
  return {};
}

FieldProblem SetTableTitle(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string";
  // The title goes into the printed file's first line: no control
  // character (C0, DEL or C1) or NUL may break it.
  const auto& text = value.get_ref<const std::string&>();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080..U+009F are C2 80..C2 9F in UTF-8; C2 A0, the no-break space, is the first pair let
    // through.
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || c1) return "must hold no control characters";
  }
  std::string title = Cp866FromUtf8(text);
  // Measured after the conversion, because CP866 has one byte per character: 20 Cyrillic letters
  // take 40 bytes in UTF-8 but 20 here, and pass.
  if (title.size() > 20) return "must be at most 20 characters";
  state.request.table.request.tableTitle = std::move(title);
  return {};
}

// A FieldRule holds plain function pointers of one signature, so each parameter gets named
// functions that fix the template arguments.
FieldProblem SetColumnKind(ParseState& state, const RequestJson& value) {
  return SetParameterKind<&TableRequest::columnParameter, &BatchRequest::Table::columnKindGiven>(state, value);
}
FieldProblem SetRowKind(ParseState& state, const RequestJson& value) {
  return SetParameterKind<&TableRequest::rowParameter, &BatchRequest::Table::rowKindGiven>(state, value);
}
FieldProblem SetParagraphKind(ParseState& state, const RequestJson& value) {
  return SetParameterKind<&TableRequest::paragraphParameter, &BatchRequest::Table::paragraphKindGiven>(state, value);
}

FieldProblem StartColumnValues(ParseState& state, const RequestJson& value) {
  return StartValues<&TableRequest::columnParameter>(state, value);
}
FieldProblem AddColumnValue(ParseState& state, const RequestJson& value) {
  return AddValue<&TableRequest::columnParameter>(state, value);
}
FieldProblem StartRowValues(ParseState& state, const RequestJson& value) {
  return StartValues<&TableRequest::rowParameter>(state, value);
}
FieldProblem AddRowValue(ParseState& state, const RequestJson& value) {
  return AddValue<&TableRequest::rowParameter>(state, value);
}
FieldProblem StartParagraphValues(ParseState& state, const RequestJson& value) {
  return StartValues<&TableRequest::paragraphParameter>(state, value);
}
FieldProblem AddParagraphValue(ParseState& state, const RequestJson& value) {
  return AddValue<&TableRequest::paragraphParameter>(state, value);
}

// Appends without clearing or looking for duplicates, so it can be called once per parameter on
// the same list: pressure and then temperature leave "airTemperature" in it twice. The views point
// at string literals and stay valid for the whole run.
void AddVaried(std::vector<std::string_view>& varied, TableParameterKind kind) {
  switch (kind) {
    case TableParameterKind::kTemperature: varied.push_back("airTemperature"); return;
    case TableParameterKind::kFriction:
      varied.push_back("frictionCoefficient");
      varied.push_back("crossWind");
      return;
    case TableParameterKind::kWind: varied.push_back("headWind"); return;
    case TableParameterKind::kPressure:
      varied.push_back("airfieldPressure");
      varied.push_back("airTemperature");
      return;
  }
}

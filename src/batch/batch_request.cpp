#include "batch/batch_request.h"

#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "nomogram/atmosphere.h"
#include "platform/text/cp866.h"
#include "batch/json_text.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"
#include "chains/wind_components.h"

namespace {

// One field value at a time: the line is read as a stream of parse events,
// and no document is built.
using RequestJson = nlohmann::json;

constexpr std::string_view kTaskChoices = R"("takeoff", "landing", "noise", "noiseLimit" or "table")";

// The request being filled, with what the line gave of the derived values.
struct ParseState {
  BatchRequest request;
  bool taskGiven = false;
  bool pressureAltitudeGiven = false;
  bool runwayCategoryGiven = false;
  bool depthCodeGiven = false;
};

// What is wrong with a field's value; empty when it was taken.
using FieldProblem = std::string;

std::optional<double> FiniteNumber(const RequestJson& value) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

// A whole number within [lowest, highest]; 30 and 30.0 are both whole.
std::optional<int> WholeNumber(const RequestJson& value, int lowest, int highest) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number || std::trunc(*number) != *number || *number < lowest || *number > highest) return std::nullopt;
  return static_cast<int>(*number);
}

FieldProblem WholeNumberProblem(int lowest, int highest) {
  return "must be a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

// The value a field sets: a held condition, or a value of the request itself.
template <typename T>
T& Target(ParseState& state, T HeldConditions::*field) {
  return state.request.conditions.*field;
}
template <typename T>
T& Target(ParseState& state, T BatchRequest::*field) {
  return state.request.*field;
}

template <auto field>
FieldProblem SetReal(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return "must be a number";
  Target(state, field) = *number;
  return {};
}

template <auto field>
FieldProblem SetByte(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, 255);
  if (!number) return WholeNumberProblem(0, 255);
  Target(state, field) = static_cast<std::uint8_t>(*number);
  return {};
}

// A yes/no condition: 0 or 1 as the screens take it, or false or true.
template <auto field>
FieldProblem SetFlag(ParseState& state, const RequestJson& value) {
  if (value.is_boolean()) {
    Target(state, field) = value.get<bool>();
    return {};
  }
  const std::optional<int> number = WholeNumber(value, 0, 1);
  if (!number) return "must be 0 or 1 (or false or true)";
  Target(state, field) = *number == 1;
  return {};
}

FieldProblem SetTask(ParseState& state, const RequestJson& value) {
  constexpr std::array tasks{BatchTask::kTakeoff, BatchTask::kLanding, BatchTask::kNoise, BatchTask::kNoiseLimit,
                             BatchTask::kTable};
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    for (BatchTask task : tasks) {
      if (name == TaskName(task)) {
        state.request.task = task;
        state.taskGiven = true;
        return {};
      }
    }
  }
  return "must be " + std::string(kTaskChoices);
}

FieldProblem SetRunwayState(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 1, kRunwayStateCount);
  if (!number) return WholeNumberProblem(1, kRunwayStateCount);
  state.request.conditions.runwayState = *number;
  return {};
}

FieldProblem SetRunwayCategory(ParseState& state, const RequestJson& value) {
  const std::optional<int> number = WholeNumber(value, 0, 11);
  if (!number) return WholeNumberProblem(0, 11);
  state.request.conditions.runwayCategory = static_cast<RunwayCategory>(*number);
  state.runwayCategoryGiven = true;
  return {};
}

FieldProblem SetDepthCode(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetByte<&HeldConditions::depthCode>(state, value);
  if (problem.empty()) state.depthCodeGiven = true;
  return problem;
}

FieldProblem SetPressureAltitude(ParseState& state, const RequestJson& value) {
  FieldProblem problem = SetReal<&HeldConditions::pressureAltitude>(state, value);
  if (problem.empty()) state.pressureAltitudeGiven = true;
  return problem;
}

// The id is only handed back: any JSON value will do.
FieldProblem TakeId(ParseState&, const RequestJson&) { return {}; }

// The path is handed to the operating system as a C string: a NUL inside
// would silently cut it and open some other file.
FieldProblem SetDataFile(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string (a file path)";
  const auto& path = value.get_ref<const std::string&>();
  if (path.empty() || path.find('\0') != std::string::npos) return "must be a file path, not empty and without NUL";
  state.request.dataFile = path;
  state.request.dataFileGiven = true;
  return {};
}

// The runway's name and the weather report: text, looked at once the whole
// request is read (the request's own fields win over what they give).
template <std::optional<std::string> BatchRequest::*field>
FieldProblem SetSourceText(ParseState& state, const RequestJson& value) {
  if (!value.is_string()) return "must be a string";
  state.request.*field = value.get<std::string>();
  return {};
}

// The table task's own fields.
FieldProblem SetTableKind(ParseState& state, const RequestJson& value) {
  if (value.is_string() && value.get_ref<const std::string&>() == "takeoff") {
    state.request.table.kind = TableKind::kTakeoff;
  } else if (value.is_string() && value.get_ref<const std::string&>() == "landing") {
    state.request.table.kind = TableKind::kLanding;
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
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (byte < 0x20 || byte == 0x7F || c1) return "must hold no control characters";
  }
  std::string title = Cp866FromUtf8(text);
  if (title.size() > 20) return "must be at most 20 characters";
  state.request.table.request.tableTitle = std::move(title);
  return {};
}

template <TableParameter TableRequest::*parameter, bool BatchRequest::Table::*given>
FieldProblem SetParameterKind(ParseState& state, const RequestJson& value) {
  std::optional<TableParameterKind> kind;
  if (value.is_string()) kind = TableParameterKindNamed(value.get_ref<const std::string&>());
  if (!kind) return R"(must be "temperature", "friction", "wind" or "pressure")";
  TableParameter& p = state.request.table.request.*parameter;
  p.kind = *kind;
  p.name = Cp866FromUtf8(InfoOf(*kind).nameUtf8);
  state.request.table.*given = true;
  return {};
}

constexpr std::string_view kValuesProblem = "must be an array of numbers";

template <TableParameter TableRequest::*parameter>
FieldProblem StartValues(ParseState& state, const RequestJson& value) {
  if (!value.is_array()) return std::string(kValuesProblem);
  (state.request.table.request.*parameter).values.clear();
  return {};
}

template <TableParameter TableRequest::*parameter>
FieldProblem AddValue(ParseState& state, const RequestJson& value) {
  const std::optional<double> number = FiniteNumber(value);
  if (!number) return std::string(kValuesProblem);
  (state.request.table.request.*parameter).values.push_back(*number);
  return {};
}

struct FieldRule {
  std::string_view name;
  FieldProblem (*set)(ParseState&, const RequestJson&);
  // For a field whose value is an array: takes one element (set then
  // receives the start of the array, and any other value to refuse it).
  FieldProblem (*element)(ParseState&, const RequestJson&) = nullptr;
};

constexpr std::array kFieldRules{
    FieldRule{"task", SetTask},
    FieldRule{"id", TakeId},
    FieldRule{"runwayLength", SetReal<&HeldConditions::runwayLength>},
    FieldRule{"stopwayLength", SetReal<&HeldConditions::stopwayLength>},
    FieldRule{"clearwayLength", SetReal<&HeldConditions::clearwayLength>},
    FieldRule{"airfieldPressure", SetReal<&HeldConditions::airfieldPressure>},
    FieldRule{"airTemperature", SetReal<&HeldConditions::airTemperature>},
    FieldRule{"headWind", SetReal<&HeldConditions::headWind>},
    FieldRule{"crossWind", SetReal<&HeldConditions::crossWind>},
    FieldRule{"runwayHeading", SetReal<&HeldConditions::runwayHeading>},
    FieldRule{"windDirection", SetReal<&HeldConditions::windDirection>},
    FieldRule{"windSpeed", SetReal<&HeldConditions::windSpeed>},
    FieldRule{"runwayState", SetRunwayState},
    FieldRule{"precipitationDepth", SetReal<&BatchRequest::precipitationDepth>},
    FieldRule{"frictionCoefficient", SetReal<&HeldConditions::frictionCoefficient>},
    FieldRule{"airConditioningOn", SetFlag<&HeldConditions::airConditioningOn>},
    FieldRule{"runwaySlope", SetReal<&HeldConditions::runwaySlope>},
    FieldRule{"flapAngle", SetByte<&HeldConditions::flapAngle>},
    FieldRule{"obstaclePresent", SetFlag<&HeldConditions::obstaclePresent>},
    FieldRule{"obstacleHeight", SetReal<&HeldConditions::obstacleHeight>},
    FieldRule{"obstacleDistance", SetReal<&HeldConditions::obstacleDistance>},
    FieldRule{"noiseTakeoffMass", SetReal<&HeldConditions::noiseTakeoffMass>},
    FieldRule{"receiverDistance", SetReal<&HeldConditions::receiverDistance>},
    FieldRule{"receiverOffset", SetReal<&HeldConditions::receiverOffset>},
    FieldRule{"setNoiseLevel", SetReal<&HeldConditions::setNoiseLevel>},
    FieldRule{"alternateAirfield", SetFlag<&BatchRequest::alternateAirfield>},
    FieldRule{"actualTakeoffMass", SetReal<&BatchRequest::actualTakeoffMass>},
    FieldRule{"actualLandingMass", SetReal<&BatchRequest::actualLandingMass>},
    FieldRule{"pressureAltitude", SetPressureAltitude},
    FieldRule{"runwayCategory", SetRunwayCategory},
    FieldRule{"depthCode", SetDepthCode},
    FieldRule{"dataFile", SetDataFile},
    FieldRule{"protocol", SetFlag<&BatchRequest::protocol>},
    FieldRule{"runway", SetSourceText<&BatchRequest::runway>},
    FieldRule{"metar", SetSourceText<&BatchRequest::metar>},
    FieldRule{"kind", SetTableKind},
    FieldRule{"title", SetTableTitle},
    FieldRule{"columnKind", SetParameterKind<&TableRequest::columnParameter, &BatchRequest::Table::columnKindGiven>},
    FieldRule{"rowKind", SetParameterKind<&TableRequest::rowParameter, &BatchRequest::Table::rowKindGiven>},
    FieldRule{"paragraphKind",
              SetParameterKind<&TableRequest::paragraphParameter, &BatchRequest::Table::paragraphKindGiven>},
    FieldRule{"columnValues", StartValues<&TableRequest::columnParameter>, AddValue<&TableRequest::columnParameter>},
    FieldRule{"rowValues", StartValues<&TableRequest::rowParameter>, AddValue<&TableRequest::rowParameter>},
    FieldRule{"paragraphValues", StartValues<&TableRequest::paragraphParameter>,
              AddValue<&TableRequest::paragraphParameter>},
};

constexpr std::size_t kIdRule = 1;
static_assert(kFieldRules[kIdRule].name == "id");

// The two ways to give the wind, as bits of RequestEvents::fieldsSeen: as
// components (perfcalc_wc), or as the runway heading and the wind's
// direction and speed (perfcalc).
constexpr std::uint64_t FieldBits(std::initializer_list<std::string_view> names) {
  std::uint64_t bits = 0;
  for (std::string_view name : names)
    for (std::size_t i = 0; i < kFieldRules.size(); ++i)
      if (kFieldRules[i].name == name) bits |= std::uint64_t{1} << i;
  return bits;
}
constexpr std::uint64_t kWindComponentFields = FieldBits({"headWind", "crossWind"});
constexpr std::uint64_t kWindHeadingFields = FieldBits({"runwayHeading", "windDirection", "windSpeed"});
static_assert(std::popcount(kWindComponentFields) == 2 && std::popcount(kWindHeadingFields) == 3);

constexpr std::string_view kWindForms =
    "the wind is given either as runwayHeading, windDirection and windSpeed or as headWind and crossWind";

const FieldRule* FindFieldRule(std::string_view name) {
  static const std::unordered_map<std::string_view, const FieldRule*> byName = [] {
    std::unordered_map<std::string_view, const FieldRule*> map;
    for (const FieldRule& rule : kFieldRules) map.emplace(rule.name, &rule);
    return map;
  }();
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

// The offending value as it would be written back, cut short when long.
std::string ShownValue(const RequestJson& value) {
  constexpr std::size_t kLongest = 40;
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
  return shown;
}

// Receives the parse events of one line and fills the request field by
// field. Parsing goes on after a bad field, so that a line that is not JSON
// at all is reported as such; otherwise the first bad field is reported.
struct RequestEvents {
  using number_integer_t = RequestJson::number_integer_t;
  using number_unsigned_t = RequestJson::number_unsigned_t;
  using number_float_t = RequestJson::number_float_t;
  using string_t = RequestJson::string_t;
  using binary_t = RequestJson::binary_t;

  ParseState state;
  std::string problem;        // the first bad field or top-level value
  std::string problemField;   // its name, when a field is at fault
  std::string syntaxProblem;  // the text is not JSON
  int depth = 0;              // 1 inside the request object
  const FieldRule* field = nullptr;  // of the value that follows; null after an unknown key
  std::uint64_t fieldsSeen = 0;  // one bit per entry of kFieldRules
  std::string precipitationDepthShown;
  std::size_t members = 0;      // of the request object, so far
  std::size_t idMember = 0;     // the place of "id" among them
  bool idGiven = false;
  bool idComplete = false;      // the id's value was read to its end
  bool inArray = false;  // inside the array value of a field that takes one

  void Report(std::string text, std::string_view name = {}) {
    if (!problem.empty()) return;
    problem = std::move(text);
    problemField = name;
  }

  bool IsId() const { return field == &kFieldRules[kIdRule]; }

  bool Value(const RequestJson& value) {
    if (depth == 2 && inArray) {
      if (FieldProblem bad = field->element(state, value); !bad.empty())
        Report("field " + Quoted(field->name) + " " + bad + ", got an element " + ShownValue(value), field->name);
      return true;
    }
    if (depth == 0) Report("a request must be a JSON object, got " + KindOf(value));
    if (depth != 1 || field == nullptr) return true;
    if (IsId()) {
      idComplete = true;
      return true;
    }
    if (FieldProblem bad = field->set(state, value); !bad.empty())
      Report("field " + Quoted(field->name) + " " + bad + ", got " + ShownValue(value), field->name);
    else if (field->name == "precipitationDepth")
      precipitationDepthShown = ShownValue(value);
    return true;
  }

  // An object or an array: never a request field's value.
  void Nested(std::string_view kind) {
    if (depth == 1 && field != nullptr && field->element != nullptr) {
      if (kind == "an array") {
        field->set(state, RequestJson::array());
        inArray = true;
      } else {
        Report("field " + Quoted(field->name) + " " + std::string(kValuesProblem) + ", got " + std::string(kind),
               field->name);
      }
      ++depth;
      return;
    }
    if (depth == 2 && inArray)
      Report("field " + Quoted(field->name) + " " + std::string(kValuesProblem) + ", got an element that is " +
                 std::string(kind),
             field->name);
    if (depth == 0 && kind == "an array") Report("a request must be a JSON object, got an array");
    if (depth == 1 && field != nullptr && !IsId())
      Report("field " + Quoted(field->name) + " " + field->set(state, RequestJson::array()) + ", got " + std::string(kind),
             field->name);
    ++depth;
  }

  static std::string KindOf(const RequestJson& value) {
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    return "a number";
  }

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(number_integer_t value) { return Value(value); }
  bool number_unsigned(number_unsigned_t value) { return Value(value); }
  bool number_float(number_float_t value, const string_t&) { return Value(value); }
  bool string(string_t& value) { return Value(std::move(value)); }
  bool binary(binary_t&) { return true; }  // not in JSON text
  bool start_object(std::size_t) {
    Nested("an object");
    return true;
  }
  bool start_array(std::size_t) {
    Nested("an array");
    return true;
  }
  bool end_object() { return Ended(); }
  bool end_array() { return Ended(); }
  bool Ended() {
    --depth;
    if (depth == 1 && IsId()) idComplete = true;
    if (depth == 1) inArray = false;
    return true;
  }
  bool key(string_t& name) {
    if (depth != 1) return true;
    ++members;
    field = FindFieldRule(name);
    if (IsId() && !idGiven) {
      idGiven = true;
      idMember = members - 1;
    }
    if (field == nullptr) {
      Report("unknown field " + Quoted(name), name);
      return true;
    }
    // The parser alone would keep the last of two values without a word.
    const std::uint64_t bit = std::uint64_t{1} << (field - kFieldRules.data());
    if (fieldsSeen & bit) Report("field " + Quoted(name) + " is given twice", name);
    const std::uint64_t otherWindForm = (bit & kWindComponentFields)  ? kWindHeadingFields
                                        : (bit & kWindHeadingFields) ? kWindComponentFields
                                                                      : 0;
    if (const std::uint64_t clash = fieldsSeen & otherWindForm; clash != 0)
      Report("field " + Quoted(name) + " cannot be given with " + Quoted(kFieldRules[std::countr_zero(clash)].name) +
                 ": " + std::string(kWindForms),
             name);
    fieldsSeen |= bit;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    syntaxProblem = error.id == 406 ? "not valid JSON for this program (a number too large for a double)"
                                    : "not valid JSON (syntax error at column " + std::to_string(position) + ")";
    return false;
  }
};

static_assert(kFieldRules.size() <= 64, "one bit per field in RequestEvents::fieldsSeen");

// Finding a value's text again in a line that is valid JSON up to the end
// of that value (the parser has seen it); positions past the end read as 0.
struct JsonScan {
  std::string_view text;
  std::size_t at = 0;

  char Peek() const { return at < text.size() ? text[at] : '\0'; }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at;
  }
  void SkipDigits() {
    while (Peek() >= '0' && Peek() <= '9') ++at;
  }
  void SkipString() {
    for (++at; at < text.size() && text[at] != '"'; ++at)
      if (text[at] == '\\') ++at;
    ++at;
  }
  void SkipNumber() {
    if (Peek() == '-') ++at;
    SkipDigits();
    if (Peek() == '.') {
      ++at;
      SkipDigits();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at;
      if (Peek() == '+' || Peek() == '-') ++at;
      SkipDigits();
    }
  }
  // An object or an array, to its closing bracket.
  void SkipNested() {
    int open = 0;
    do {
      const char c = Peek();
      if (c == '"') {
        SkipString();
        continue;
      }
      if (c == '{' || c == '[') ++open;
      if (c == '}' || c == ']') --open;
      ++at;
    } while (open > 0 && at < text.size());
  }
  void SkipValue() {
    switch (Peek()) {
      case '"': SkipString(); break;
      case '{':
      case '[': SkipNested(); break;
      case 't':
      case 'n': at += 4; break;
      case 'f': at += 5; break;
      default: SkipNumber(); break;
    }
  }
};

// The text of the value of the object's member at `index`, exactly as the
// line writes it.
std::string_view MemberValueText(std::string_view line, std::size_t index) {
  JsonScan scan{line};
  scan.SkipBlanks();
  ++scan.at;  // {
  for (std::size_t member = 0;; ++member) {
    scan.SkipBlanks();
    scan.SkipString();  // the key
    scan.SkipBlanks();
    ++scan.at;  // :
    scan.SkipBlanks();
    const std::size_t start = scan.at;
    scan.SkipValue();
    if (member == index || scan.at >= line.size()) return line.substr(start, scan.at - start);
    scan.SkipBlanks();
    ++scan.at;  // ,
  }
}

bool FieldGiven(const void* context, std::string_view name) {
  const FieldRule* rule = FindFieldRule(name);
  if (rule == nullptr) return false;
  const std::uint64_t seen = *static_cast<const std::uint64_t*>(context);
  return (seen & (std::uint64_t{1} << (rule - kFieldRules.data()))) != 0;
}

// The held conditions a table's kind replaces in every cell, with those whose
// check depends on it: the cells are checked one by one instead.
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

EnvelopeTask EnvelopeTaskOf(BatchTask computed) {
  switch (computed) {
    case BatchTask::kLanding: return EnvelopeTask::kLanding;
    case BatchTask::kNoise: return EnvelopeTask::kNoise;
    case BatchTask::kNoiseLimit: return EnvelopeTask::kNoiseLimit;
    default: return EnvelopeTask::kTakeoff;
  }
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  return line;
}

std::string_view TaskName(BatchTask task) {
  switch (task) {
    case BatchTask::kTakeoff: return "takeoff";
    case BatchTask::kLanding: return "landing";
    case BatchTask::kNoise: return "noise";
    case BatchTask::kNoiseLimit: return "noiseLimit";
    case BatchTask::kTable: return "table";
  }
  return "takeoff";
}

std::string EnvelopeHelpText() {
  std::string text =
      "\nConditions accepted, as the input screens accept them (a table checks those\n"
      "of its kind, and gives a cell outside them the nines with the code):\n";
  for (const std::string& line : EnvelopeDescriptionLines()) text += line + "\n";
  return text;
}

std::string EnvelopeRefusalText(const EnvelopeViolation& violation) {
  return "field " + Quoted(violation.field) + " is " + JsonNumber(violation.value) +
         (violation.outsideRange ? ", outside the accepted " : ", but the input screen accepts only ") +
         violation.accepted;
}

std::optional<std::uint8_t> DerivedDepthCode(BatchTask task, int runwayState, double precipitationDepth,
                                             bool airConditioningOn) {
  const double code = DepthCodeOf(runwayState, precipitationDepth, task == BatchTask::kTakeoff && airConditioningOn);
  if (!(code >= 0 && code <= 255)) return std::nullopt;
  return static_cast<std::uint8_t>(code);
}

ParsedRequest ParseBatchRequest(std::string_view line, bool protocolByDefault, const BatchRunways* runways) {
  // The JSON reader skips a byte-order mark before the text; the id is then
  // found again in the same text it read.
  line = WithoutByteOrderMark(line);
  RequestEvents events;
  events.state.request.protocol = protocolByDefault;
  RequestJson::sax_parse(line.begin(), line.end(), &events);
  ParsedRequest parsed;
  // The id goes back into an answer only as a JSON value of its own: a
  // number the reader cut short ("007" read as 0, then a syntax error) has
  // no such text.
  if (events.idComplete) {
    const std::string_view id = MemberValueText(line, events.idMember);
    if (RequestJson::accept(id.begin(), id.end())) parsed.id = id;
  }
  const auto refused = [&](std::string error, std::string_view field = {}) {
    parsed.error = std::move(error);
    parsed.field = field;
    return std::move(parsed);
  };
  // The JSON reader takes a NUL for the end of the text, so that whatever
  // follows one would pass unseen.
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos)
    return refused("not valid JSON (a NUL character at column " + std::to_string(nul + 1) + ")");
  if (!events.syntaxProblem.empty()) return refused(events.syntaxProblem);
  if (!events.problem.empty()) return refused(events.problem, events.problemField);
  ParseState& state = events.state;
  if (!state.taskGiven) return refused("field \"task\" is missing: it must be " + std::string(kTaskChoices), "task");

  BatchRequest& request = state.request;
  HeldConditions& c = request.conditions;
  if (request.runway || request.metar) {
    static const BatchRunways kNoList;
    const auto given = [&](std::string_view name) {
      const FieldRule* rule = FindFieldRule(name);
      return rule != nullptr && (events.fieldsSeen & (std::uint64_t{1} << (rule - kFieldRules.data()))) != 0;
    };
    SourcedFields sourced = SourcedRequestFields(request.runway, request.metar, runways ? *runways : kNoList, given,
                                                 c, request.precipitationDepth);
    if (!sourced.error.empty()) return refused(std::move(sourced.error), sourced.field);
    // Each value goes in as the field typed in the request would, and
    // counts as given from here on (the derivations and the checks see it).
    for (const auto& [name, value] : sourced.fields) {
      const FieldRule* rule = FindFieldRule(name);
      rule->set(state, RequestJson(value));
      events.fieldsSeen |= std::uint64_t{1} << (rule - kFieldRules.data());
      if (name == "precipitationDepth") events.precipitationDepthShown = ShownValue(RequestJson(value));
    }
    request.decodedJson = std::move(sourced.decodedJson);
  }
  // As perfcalc's takeoff screen derives them; its runway presets (lengths
  // that come with some headings) are a convenience of the screen and are
  // not applied.
  if (events.fieldsSeen & kWindHeadingFields) {
    const WindComponents wind = ResolveWind(c.runwayHeading, c.windDirection, c.windSpeed);
    c.headWind = wind.headWind;
    c.crossWind = wind.crossWind;
  }
  if (!state.pressureAltitudeGiven) c.pressureAltitude = PressureAltitude(c.airfieldPressure);
  if (!state.runwayCategoryGiven) c.runwayCategory = DeriveRunwayCategory(c.runwayState, request.precipitationDepth);
  // A table computes takeoffs or landings, and its depth code is theirs.
  const BatchTask computed = request.task != BatchTask::kTable ? request.task
                             : request.table.kind == TableKind::kTakeoff ? BatchTask::kTakeoff
                                                                         : BatchTask::kLanding;
  const bool usesDepthCode = computed == BatchTask::kTakeoff || computed == BatchTask::kLanding;
  if (!state.depthCodeGiven && usesDepthCode) {
    const std::optional<std::uint8_t> code =
        DerivedDepthCode(computed, c.runwayState, request.precipitationDepth, c.airConditioningOn != 0);
    if (!code)
      return refused(
          "field \"precipitationDepth\" gives a depth code outside 0 to 255 (whole millimetres, plus 100 on a "
          "takeoff with the air conditioning on); give \"depthCode\" to set it, got " +
              events.precipitationDepthShown,
          "precipitationDepth");
    c.depthCode = *code;
  }
  if (request.task == BatchTask::kTable) {
    if (BatchTableFault fault = BatchTableProblem(request.table, c.runwayCategory); !fault.message.empty())
      return refused(std::move(fault.message), fault.field);
  }
  // The conditions the input screen of the task would accept; a field left
  // out holds the screen's initial value and is not refused.
  EnvelopeInput envelope{EnvelopeTaskOf(computed), c, request.precipitationDepth,
                         (events.fieldsSeen & kWindHeadingFields) != 0, FieldGiven, &events.fieldsSeen};
  if (request.task == BatchTask::kTable) {
    const TableRequest& table = request.table.request;
    for (const TableParameter* p : {&table.columnParameter, &table.rowParameter, &table.paragraphParameter})
      AddVaried(envelope.varied, p->kind);
  }
  if (const std::optional<EnvelopeViolation> violation = FirstEnvelopeViolation(envelope))
    return refused(EnvelopeRefusalText(*violation), violation->field);
  parsed.request = std::move(request);
  return parsed;
}

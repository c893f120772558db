/*
 * Turns the parse events of one JSON line into a filled request, and cuts a member's value text
 * back out of that line. A key event looks up the field's rule and the value event after it passes
 * the value to that rule's setter; a list field gets its setter once, at the opening bracket, and
 * then its element function for each plain item. `depth`, `field` and `inArray` carry the position
 * from one event to the next, so the events must come in the order of the text.
 */
#include "batch/request_events.h"

#include <bit>

#include "batch/request_refusal.h"


// A non-empty `problem` blocks later reports, so the order of the calls decides which fault is
// told. Both texts are copied, as the name may be a view of the parser's own key.
void RequestEvents::Report(std::string text, std::string_view name) {
  if (!problem.empty()) return;
  problem = std::move(text);
  problemField = name;
}

// Compares addresses, which works because FindFieldRule returns pointers into the same table. A
// null field is not the id.
bool RequestEvents::IsId() const { return field == &FieldRules()[kIdRule]; }

bool RequestEvents::Value(const RequestJson& value) {
  // Only items directly in the list reach the element function. In [1, [2]] the 2 comes at depth 3
  // and is passed over below, after Nested has reported the inner array.
  if (depth == 2 && inArray) {
    if (FieldProblem bad = field->element(state, value); !bad.empty())
      Report("field " + Quoted(field->name) + " " + bad + ", got an element " + ShownValue(value, numberText), field->name);
    return true;
  }
  if (depth == 0) Report("a request must be a JSON object, got " + KindOf(value));
  // Passes over values deeper than the request's own members, and the value of an unknown key,
  // which key() has already reported.
  if (depth != 1 || field == nullptr) return true;
  if (IsId()) {
    idComplete = true;
    return true;
  }
  // The setter runs even after an earlier problem; Report then ignores a second one. The depth's
  // text is kept only if its setter took the value.
  if (FieldProblem bad = field->set(state, value); !bad.empty())
    Report("field " + Quoted(field->name) + " " + bad + ", got " + ShownValue(value, numberText), field->name);
  else if (field->name == "precipitationDepth")
    precipitationDepthShown = ShownValue(value, numberText);
  return true;
}

// Each path adds one to `depth`, which Ended takes off again; a path that skipped it would shift
// the place of all later events.
void RequestEvents::Nested(std::string_view kind) {
  if (depth == 1 && field != nullptr && field->element != nullptr) {
    if (kind == "an array") {
      // The empty array lets the setter clear its list; the items follow as events of their own.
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
  // The empty array stands in for the nested value: a setter that wants a plain value refuses it,
  // and that refusal gives the text of the report.
  if (depth == 1 && field != nullptr && !IsId())
    Report("field " + Quoted(field->name) + " " + field->set(state, RequestJson::array()) + ", got " + std::string(kind),
           field->name);
  ++depth;
}

std::string RequestEvents::KindOf(const RequestJson& value) {
  if (value.is_string()) return "a string";
  if (value.is_boolean()) return "a boolean";
  if (value.is_null()) return "null";
  return "a number";
}

bool RequestEvents::Ended() {
  // Lowered first, so 1 now means that the value just closed was a member of the request itself.
  // An id such as {"a":[1]} is therefore complete at its outer brace, not at the inner bracket.
  --depth;
  if (depth == 1 && IsId()) idComplete = true;
  if (depth == 1) inArray = false;
  return true;
}

bool RequestEvents::key(string_t& name) {
  // Keys inside a nested value must not replace `field` or be counted as members.
  if (depth != 1) return true;
  // Unknown and repeated keys count too, so that the place matches what MemberValueText steps
  // over. With "task" first and "id" second, idMember is 1.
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
  const std::uint64_t bit = FieldBit(field);
  if (fieldsSeen & bit) Report("field " + Quoted(name) + " is given twice", name);
  // The group of wind fields that this one excludes, or 0 for a field of neither group.
  const std::uint64_t otherWindForm = (bit & kWindComponentFields)  ? kWindHeadingFields
                                      : (bit & kWindHeadingFields) ? kWindComponentFields
                                                                    : 0;
  // The lowest set bit names the clashing field that stands first in the rule table, not in the
  // line: headWind followed by windSpeed names headWind.
  if (const std::uint64_t clash = fieldsSeen & otherWindForm; clash != 0)
    Report("field " + Quoted(name) + " cannot be given with " + Quoted(FieldRules()[std::countr_zero(clash)].name) +
               ": " + std::string(kWindForms),
           name);
  fieldsSeen |= bit;
  return true;
}

bool RequestEvents::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
  // 406 is the JSON library's error for a number out of range; other errors are told by their
  // position. Returning false ends the parse.
  syntaxProblem = error.id == 406 ? "not valid JSON for this program (a number too large for a double)"
                                  : "not valid JSON (syntax error at column " + std::to_string(position) + ")";
  return false;
}

namespace {

// Finding a value's text again in a line that is valid JSON up to the end
// of that value (the parser has seen it); positions past the end read as 0.
struct JsonScan {
  std::string_view text;
  std::size_t at = 0;

  // The NUL matches none of the characters the skip loops look for, so they stop at the end of the
  // text.
  char Peek() const { return at < text.size() ? text[at] : '\0'; }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++at;
  }
  void SkipDigits() {
    while (Peek() >= '0' && Peek() <= '9') ++at;
  }
  // Starts on the opening quote and ends just past the closing one. A backslash takes the next
  // character with it, so \" does not end the string.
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
    // Braces and brackets share one count, which is enough where they are known to match. Strings
    // are skipped whole, so a bracket inside one is not counted.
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
      // "true" and "null" are both four letters long.
      case 'n': at += 4; break;
      case 'f': at += 5; break;
      default: SkipNumber(); break;
    }
  }
};

}  // namespace

// `index` counts from 0, as idMember does. For {"a":1,"id":"x"} and index 1, the first round steps
// over "a":1 and the comma, and the second returns "x" with its quotes. The result is a view into
// `line` and lasts no longer than its text.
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
    // A scan that ran past the end (a text the reader did not take as it
    // reads here) gives an empty text, never a failure.
    if (member == index || scan.at >= line.size())
      return start < line.size() ? line.substr(start, scan.at - start) : std::string_view{};
    scan.SkipBlanks();
    ++scan.at;  // ,
  }
}

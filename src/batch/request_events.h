#pragma once
// Reading a request line: the handler of the JSON reader's parse events,
// which fills the request field by field in the order of the line, and the
// id's text found again in the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "batch/request_fields.h"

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
  std::uint64_t fieldsSeen = 0;  // one bit per field (FieldBit)
  std::string precipitationDepthShown;
  std::size_t members = 0;      // of the request object, so far
  std::size_t idMember = 0;     // the place of "id" among them
  bool idGiven = false;
  bool idComplete = false;      // the id's value was read to its end
  bool inArray = false;  // inside the array value of a field that takes one
  const string_t* numberText = nullptr;  // a real number's text, while its value is handled

  void Report(std::string text, std::string_view name = {});
  bool IsId() const;
  bool Value(const RequestJson& value);
  // An object or an array: never a request field's value.
  void Nested(std::string_view kind);
  static std::string KindOf(const RequestJson& value);

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(number_integer_t value) { return Value(value); }
  bool number_unsigned(number_unsigned_t value) { return Value(value); }
  bool number_float(number_float_t value, const string_t& text) {
    numberText = &text;
    const bool goOn = Value(value);
    numberText = nullptr;
    return goOn;
  }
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
  bool Ended();
  bool key(string_t& name);
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error);
};

// The text of the value of the object's member at `index`, exactly as the
// line writes it.
std::string_view MemberValueText(std::string_view line, std::size_t index);

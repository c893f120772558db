/*
 * Builds the texts of refusals, from single pieces such as a quoted name or a shortened value up
 * to whole sentences about a condition outside the envelope. The sentence builders share the
 * pieces, so a runway state, a number or a field name reads alike in each message.
 */
#include "batch/request_refusal.h"

#include "journal/json_text.h"
#include "chains/envelope.h"
#include "chains/runway_rules.h"

std::string WithControlsEscaped(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int control = -1;
    if (byte < 0x20 || byte == 0x7F) control = byte;
    // U+0080..U+009F, which a terminal also takes for controls.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      control = static_cast<unsigned char>(text[++i]);
    if (control < 0) {
      out += text[i];
      continue;
    }
    out += "\\u00";
    out += kHex[control >> 4];
    out += kHex[control & 15];
  }
  return out;
}

std::string Quoted(std::string_view text) { return '"' + WithControlsEscaped(text) + '"'; }

// The replace handler puts U+FFFD for invalid UTF-8, where the default one would throw while the
// refusal is being written. The limit counts bytes: a text of 40 is shown whole, one of 41 as its
// first 40 and three dots.
std::string ShownValue(const RequestJson& value, const std::string* asWritten) {
  constexpr std::size_t kLongest = 40;
  std::string shown =
      asWritten != nullptr ? *asWritten : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
  return shown;
}

std::string EnvelopeHelpText() {
  std::string text =
      "\nConditions accepted, as the input screens accept them (a table checks those\n"
      "of its kind, and gives a cell outside them the nines with the code):\n";
  for (const std::string& line : EnvelopeDescriptionLines()) text += line + "\n";
  return text;
}

std::string StateGivesText(RunwayState state, double depth) {
  std::string text = "runwayState " + std::to_string(NumberOf(state));
  if (DepthAskedFor(state)) text += " with precipitationDepth " + JsonNumber(depth);
  return text;
}

std::string EnvelopeRefusalText(const EnvelopeViolation& violation) {
  // A category derived from the state: the state is named by its number,
  // the category by what gave it.
  if (violation.categoryOfState)
    return "field \"runwayState\" is " + std::to_string(NumberOf(*violation.categoryOfState)) + ": the category " +
           JsonNumber(violation.value) + " that " + StateGivesText(*violation.categoryOfState, violation.categoryDepth) +
           " gives is refused, the input screen accepts only " + violation.accepted;
  return "field " + Quoted(violation.field) + " is " + JsonNumber(violation.value) +
         (violation.outsideRange ? ", outside the accepted " : ", but the input screen accepts only ") +
         violation.accepted;
}

// For a value the request did not hold itself: names the given field first, then the derived one
// that broke the limit.
std::string DerivedRefusalText(const EnvelopeViolation& violation, std::string_view givenField) {
  return "field " + Quoted(givenField) + " gives " + violation.field + " " + JsonNumber(violation.value) +
         (violation.outsideRange ? ", outside the accepted " : ", but the input screen accepts only ") +
         violation.accepted;
}

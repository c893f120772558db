#include "batch/request_refusal.h"

#include "journal/json_text.h"
#include "chains/envelope.h"

std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

std::string ShownValue(const RequestJson& value) {
  constexpr std::size_t kLongest = 40;
  std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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

std::string EnvelopeRefusalText(const EnvelopeViolation& violation) {
  return "field " + Quoted(violation.field) + " is " + JsonNumber(violation.value) +
         (violation.outsideRange ? ", outside the accepted " : ", but the input screen accepts only ") +
         violation.accepted;
}

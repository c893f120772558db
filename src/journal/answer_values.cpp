#include "journal/answer_values.h"

#include "chains/calc_error_text.h"

void AddAnswerResults(JsonObjectText& object, const AnswerResults& results) {
  AddInteger(object, "calcError", results.calcError);
  if (const std::string_view message = CalcErrorText(results.calcError); !message.empty())
    AddString(object, "message", message);
  if (!results.fault.empty()) AddString(object, "fault", results.fault);
  if (results.values == nullptr) return;
  for (const AnswerValue& result : *results.values) {
    switch (result.kind) {
      case AnswerValue::kReal: AddNumber(object, result.name, result.value); break;
      case AnswerValue::kInteger: AddInteger(object, result.name, static_cast<long long>(result.value)); break;
      case AnswerValue::kBool: AddBool(object, result.name, result.value != 0); break;
    }
  }
}

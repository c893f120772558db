/*
 * Answers questions about a kind of varied condition: how it is shown, which held condition it
 * stands for, and which kind a request leaves fixed.
 */
#include "tables/table_request.h"

namespace {

constexpr TableParameterInfo kInfo[kTableParameterKinds] = {
    {"Температура", "Т", 5, 0, "t: ", 3, 0},
    {"Коэф. сцепления", "СЦ", 5, 2, "К сц: ", 4, 2},
    {"Ветер", "U", 5, 0, "U: ", 3, 0},
    {"Давление", "Р", 5, 0, "P аэр: ", 3, 0},
};

}  // namespace

// Kinds count from 1, so kPressure (4) reads kInfo[3]; the rows must keep the enum's order.
const TableParameterInfo& InfoOf(TableParameterKind kind) { return kInfo[static_cast<int>(kind) - 1]; }

double ValueOf(const HeldConditions& c, TableParameterKind kind) {
  switch (kind) {
    case TableParameterKind::kTemperature: return c.airTemperature;
    case TableParameterKind::kFriction: return c.frictionCoefficient;
    case TableParameterKind::kWind: return c.headWind;
    case TableParameterKind::kPressure: return c.airfieldPressure;
  }
  return 0;
}

TableParameterKind FixedKindOf(const TableRequest& r) {
  for (int k = 1; k <= kTableParameterKinds; ++k) {
    const auto kind = static_cast<TableParameterKind>(k);
    if (kind != r.columnParameter.kind && kind != r.rowParameter.kind && kind != r.paragraphParameter.kind)
      return kind;
  }
  // Three chosen kinds cannot cover four, so the loop has already returned.
  return TableParameterKind::kTemperature;
}

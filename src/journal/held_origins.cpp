/*
 * NoteFill records the origin and value of each field a fill changed, and OriginsNow compares
 * those values with the current conditions to tell which origins still hold.
 */
#include "journal/held_origins.h"

#include "chains/field_catalogue.h"

void NoteFill(HeldOrigins& origins, const HeldChange& change, const ConditionFill& fill) {
  bool any = false;
  for (const CatalogueField& entry : kFieldCatalogue) {
    const double value = entry.held.read(change.after);
    // An unchanged field keeps the mark and value of an earlier fill.
    if (value == entry.held.read(change.before)) continue;
    const auto i = static_cast<std::size_t>(entry.field);
    origins.marked.field[i] = fill.origin;
    origins.filledValue[i] = value;
    any = true;
  }
  // A fill that changed nothing must not replace the stored detail text.
  if (!any) return;
  (fill.origin == ConditionOrigin::kWeatherReport ? origins.marked.metar : origins.marked.runway) = fill.detail;
}

ConditionOrigins OriginsNow(const HeldOrigins& origins, const HeldConditions& held) {
  ConditionOrigins now = origins.marked;
  bool fromRunway = false, fromReport = false;
  for (const CatalogueField& entry : kFieldCatalogue) {
    const auto i = static_cast<std::size_t>(entry.field);
    if (now.field[i] == ConditionOrigin::kTyped) continue;
    // The mark is dropped only in the returned copy: typing 750 over a filled 745 reads as typed,
    // and typing 745 again restores the origin.
    if (entry.held.read(held) != origins.filledValue[i]) {
      now.field[i] = ConditionOrigin::kTyped;
      continue;
    }
    (now.field[i] == ConditionOrigin::kWeatherReport ? fromReport : fromRunway) = true;
  }
  if (!fromRunway) now.runway.clear();
  if (!fromReport) now.metar.clear();
  return now;
}

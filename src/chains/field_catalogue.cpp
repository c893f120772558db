/*
 * Scans the constexpr catalogue for an exact, case-sensitive name; returned pointers never dangle.
 */
#include "chains/field_catalogue.h"

#include <string_view>

const CatalogueField* CatalogueFieldNamed(std::string_view jsonName) {
  for (const CatalogueField& entry : kFieldCatalogue)
    if (entry.jsonName == jsonName) return &entry;
  return nullptr;
}

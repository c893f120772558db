/*
 * Builds one fixture from three by copying the non-zero records of each part over, and throws when
 * two parts set the same one.
 */
#include "batch_fixture.h"

#include <stdexcept>

#include "landing_fixture.h"
#include "noise_fixture.h"
#include "takeoff_fixture.h"

namespace {

void LayBeside(NomogramFixture& all, const NomogramFixture& part) {
  for (std::size_t i = 0; i < all.records.size(); ++i) {
    // Zero counts as unset, so a part cannot contribute a real zero.
    if (part.records[i] == 0) continue;
    if (all.records[i] != 0) throw std::logic_error("record " + std::to_string(i + 1) + " is set by two files");
    all.records[i] = part.records[i];
  }
}

}  // namespace

NomogramFixture AllTasksFixture() {
  NomogramFixture all = TakeoffFixture();
  LayBeside(all, LandingFixture());
  LayBeside(all, NoiseFixture());
  return all;
}

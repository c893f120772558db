#include "batch_fixture.h"

#include <stdexcept>

#include "landing_fixture.h"
#include "takeoff_fixture.h"

NomogramFixture TakeoffAndLandingFixture() {
  NomogramFixture both = TakeoffFixture();
  const NomogramFixture landing = LandingFixture();
  for (std::size_t i = 0; i < both.records.size(); ++i) {
    if (landing.records[i] == 0) continue;
    if (both.records[i] != 0) throw std::logic_error("record " + std::to_string(i + 1) + " is set by both files");
    both.records[i] = landing.records[i];
  }
  return both;
}

// The field catalogue against the held conditions it describes, and the one
// derivation of the conditions the screens do not ask.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chains/derived_conditions.h"
#include "chains/envelope.h"
#include "chains/field_catalogue.h"
#include "nomogram/atmosphere.h"

namespace {

// A read or write wired to the wrong member shows up in one of two ways: the entry does not read
// back its own initial value, or writing it disturbs another entry.
TEST(FieldCatalogue, EachFieldReadsAndWritesItsOwnHeldMember) {
  const HeldConditions initial{};
  std::set<std::string> names;
  for (const CatalogueField& entry : kFieldCatalogue) {
    SCOPED_TRACE(std::string(entry.jsonName));
    EXPECT_TRUE(names.insert(std::string(entry.jsonName)).second) << "named twice";
    EXPECT_EQ(entry.held.read(initial), entry.initial);
    // Compares addresses, so the lookup has to return the catalogue's own element; the loops take
    // entries by reference for the same reason.
    EXPECT_EQ(CatalogueFieldNamed(entry.jsonName), &entry);
    // Writing one field changes that member alone.
    HeldConditions changed = initial;
    // One above the initial value is sure to differ from it, so a write that does nothing fails
    // the next check.
    entry.held.write(changed, entry.initial + 1);
    EXPECT_EQ(entry.held.read(changed), entry.initial + 1);
    for (const CatalogueField& other : kFieldCatalogue) {
      if (&other == &entry) continue;
      EXPECT_EQ(other.held.read(changed), other.initial) << other.jsonName;
    }
  }
  EXPECT_EQ(CatalogueFieldNamed("pressureAltitude"), nullptr);  // derived, not asked
}

TEST(FieldCatalogue, InitialValuesLieWithinTheirRanges) {
  const HeldConditions initial{};
  for (const CatalogueField& entry : kFieldCatalogue) {
    // The clearway of 0 below the initial stopway is the one initial value
    // a screen would not take back as typed.
    if (entry.field == ConditionField::kClearwayLength) continue;
    // Limits that depend on other conditions are taken here with those conditions at their initial
    // values.
    for (EnvelopeTask task : {EnvelopeTask::kTakeoff, EnvelopeTask::kLanding}) {
      const FieldRange range = RangeOf(entry.field, task, initial);
      EXPECT_TRUE(InRange(range, entry.initial)) << entry.jsonName << " " << RangeText(range);
    }
  }
}

TEST(FieldCatalogue, TheSlopeShowsATenthOnTakeoffAndWholePercentOnLanding) {
  EXPECT_EQ(ShownOnTakeoff(ConditionField::kRunwaySlope).decimals, 1);
  EXPECT_EQ(ShownOnLanding(ConditionField::kRunwaySlope).decimals, 0);
  EXPECT_EQ(ShownOnLanding(ConditionField::kFrictionCoefficient).decimals, 1);
  EXPECT_EQ(CatalogueOf(ConditionField::kFrictionCoefficient).fill, FillRounding::kDown);
}

TEST(DerivedConditions, AltitudeCategoryAndDepthCodeFromTheHeldConditions) {
  struct Case {
    const char* what;
    double pressure;
    int state;
    // Passed to DeriveConditions beside the held conditions, whose own precipitationDepth stays at
    // its default here.
    double depth;  // as given
    int airConditioningOn;
    TakeoffOrLanding task;
    int category;  // the manual's number
    // Whole millimetres, plus 100 for air conditioning on a takeoff: 12.9 mm gives 12 + 100 = 112.
    // A landing never adds the 100.
    double depthCode;
  };
  // The category must come from the depth before its fraction is dropped: flooded at 3.01 mm is
  // category 5, while 3 mm would give 4, though the depth code is 3.
  const Case cases[] = {
      {"dry at sea level, air conditioning on a takeoff", 760, 1, 0, 1, TakeoffOrLanding::kTakeoff, 0, 100},
      {"the same for a landing: no air-conditioning part", 760, 1, 0, 1, TakeoffOrLanding::kLanding, 0, 0},
      {"flooded: the real depth decides, the code keeps whole mm", 700, 5, 3.01, 0, TakeoffOrLanding::kTakeoff, 5, 3},
      {"slush 12.9 mm, air conditioning on", 740, 6, 12.9, 1, TakeoffOrLanding::kTakeoff, 8, 112},
      {"water patches: the depth counts for nothing", 760, 4, 40, 0, TakeoffOrLanding::kLanding, 3, 0},
      {"dry snow 199.5 mm, beyond the depth field: unbounded", 760, 7, 199.5, 1, TakeoffOrLanding::kTakeoff, 11, 299},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeldConditions held;
    held.airfieldPressure = c.pressure;
    held.runwayState = static_cast<RunwayState>(c.state);
    held.airConditioningOn = c.airConditioningOn;
    const DerivedConditions derived = DeriveConditions(held, c.task, c.depth);
    // The expected value comes from PressureAltitude itself, so this proves the held pressure
    // reaches it, not that the formula is right.
    EXPECT_EQ(derived.pressureAltitude, PressureAltitude(c.pressure));
    EXPECT_EQ(derived.runwayCategory, c.category);
    EXPECT_EQ(derived.depthCode, c.depthCode);
  }
}

}  // namespace

/*
 * Answers three separate questions about a runway category, each with its own switch: whether
 * takeoff is refused, which protocol line names it, and how it changes the available distances.
 * The refusal has to be asked first, because the correction does not test for prohibited
 * categories and returns their distances unchanged, as for a dry runway.
 */
#include "takeoff/runway_surface.h"

#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

bool TakeoffProhibitedOn(RunwayCategory category) {
  switch (category) {
    case kCategoryWaterPatches:
    case kCategoryFloodedThin:
    case kCategoryFloodedDeep:
    case kCategorySlushDeep:
    case kCategoryDrySnowDeep:
      return true;
    default:
      // Numbers past the last category are refused here; otherwise they would be taken for a
      // permitted surface.
      return category > kLastRunwayCategory;
  }
}

std::string_view RunwaySurfaceLine(RunwayCategory category) {
  switch (category) {
    case 0:
      return " ВПП:сухая";
    case 1:
      return " ВПП: влажная";
    case 2:
      return " ВПП:мокрая";
    case 3:
      return " ВПП:участки воды";
    case 4:
      return " ВПП:залита водой <= 3 мм";
    case 5:
      return " ВПП:залита водой > 3 мм";
    case 6:
      return " ВПП:слякоть или мокрый снег<= 3 мм";
    case 7:
      return " ВПП:слякоть или мокрый снег 3..12 мм";
    case 8:
      return " ВПП:слякоть или мокрый снег >12 мм";
    case 9:
      return " ВПП:сухой снег <= 3 mm";  // Latin "mm" on this one line
    case 10:
      return " ВПП:сухой снег 3..50 мм";
    case 11:
      return " ВПП:сухой снег > 50 мм";
    default:
      return "";
  }
}

AvailableDistances CorrectForSurface(const NomogramFile& file, RunwayCategory category,
                                     const AvailableDistances& available, double friction, double depth) {
  // Starting from a copy lets each case touch only the distances it affects; TORA and TODA change
  // in category 7 alone.
  AvailableDistances corrected = available;
  const double asda = available.asda;
  switch (category) {
    case 1:
      corrected.asda = asda / 1.1;
      break;  // damp
    case 2:
      corrected.asda = asda / 1.25;
      break;  // wet
    case 6:   // slush, wet snow or dry snow up to 3 mm
    case 9: {
      // The ten columns run from 0.3 to 0.75. The start conditions refuse friction below 0.3, so
      // only the upper end needs limiting.
      const double mu = friction > 0.75 ? 0.75 : friction;  // the grid ends at 0.75
      corrected.asda = GridBilinear(file, mu, asda,
                                    {.firstRecord = kContaminatedAsdaRecords,
                                     .columns = 10,
                                     .rows = 2,
                                     .x0 = 0.3,
                                     .hx = 0.05,
                                     .y0 = 0,
                                     .hy = 5000});
      break;
    }
    case 7:  // slush or wet snow of 3 to 12 mm
      // The rows stand for depths of 0 and 12 mm, so a depth of 6 gives the mean of the two.
      corrected.tora = GridBilinear(
          file, available.tora, depth,
          {.firstRecord = kSlushToraRecords, .columns = 2, .rows = 2, .x0 = 0, .hx = 3000, .y0 = 0, .hy = 12});
      corrected.toda = GridBilinear(
          file, available.toda, depth,
          {.firstRecord = kSlushTodaRecords, .columns = 2, .rows = 2, .x0 = 0, .hx = 3000, .y0 = 0, .hy = 12});
      // Unlike TORA and TODA, ASDA ignores the depth here: 3000 becomes 1740 throughout the
      // category.
      corrected.asda = 0.58 * asda;
      break;
    case 10:
      corrected.asda = 0.58 * asda;
      break;  // dry snow of 3 to 50 mm
    default:
      break;  // dry: unchanged
  }
  return corrected;
}

/*
 * Binds each chart to its records in the data file and to the evaluator that fits its form: a
 * surface over two distances, a curve over ASDA, or a regular grid over mass and chart value. The
 * functions keep no state and do not call one another.
 */
#include "takeoff/parameter_charts.h"

#include "nomogram/data_layout.h"
#include "nomogram/evaluators.h"

double ParameterD(const NomogramFile& file, double toda, double asda) {
  return Quadratic2D(file, toda, asda, kParameterDRecords);
}

double SpeedRatioD(const NomogramFile& file, double toda, double asda) {
  return SemiCubic2D(file, toda, asda, kSpeedRatioDRecords);
}

double LeftEdgeOfD(const NomogramFile& file, double asda) {
  // Both curves are evaluated on every call, one of second degree and one of first, because which
  // of them is smaller can change with ASDA.
  return MinOf(Polynomial(file, asda, 2, kLeftEdgeDV1FloorRecords),
               Polynomial(file, asda, 1, kLeftEdgeDLowestRatioRecords));
}

// Columns: mass 130 to 210 t step 20; rows: Xd 25 to 75 step 5.
double ParameterDOfMass(const NomogramFile& file, double mass, double xd) {
  return GridBilinear(
      file, mass, xd,
      {.firstRecord = kParameterDOfMassRecords, .columns = 5, .rows = 11, .x0 = 130, .hx = 20, .y0 = 25, .hy = 5});
}

double ParameterR(const NomogramFile& file, double tora, double asda) {
  return Quadratic2D(file, tora, asda, kParameterRRecords);
}

double SpeedRatioR(const NomogramFile& file, double tora, double asda) {
  return SemiCubic2D(file, tora, asda, kSpeedRatioRRecords);
}

double LeftEdgeOfR(const NomogramFile& file, double asda) {
  return MinOf(Polynomial(file, asda, 1, kLeftEdgeRLowestRatioRecords),
               Polynomial(file, asda, 1, kLeftEdgeRV1FloorRecords));
}

// Columns: mass 140 to 210 t step 10; rows: Xr 20 to 60 step 5.
double ParameterROfMass(const NomogramFile& file, double mass, double xr) {
  // The grid value is scaled back to R here: a node of 30 gives 40 * 30 + 600 = 1800.
  return 40.0 * GridBilinear(file, mass, xr,
                             {.firstRecord = kParameterROfMassRecords,
                              .columns = 8,
                              .rows = 9,
                              .x0 = 140,
                              .hx = 10,
                              .y0 = 20,
                              .hy = 5}) +
         600.0;
}

#pragma once
// The charts of parameters D and R that both the runway-limited mass and the
// takeoff speeds read: each parameter over (distance, ASDA) with its V1/VR
// ratio, the left edge of each nomogram, and the chart that gives the
// parameter a mass reaches at the atmospheric chart value X.
#include "nomogram/nomogram_file.h"

// Parameter D over (TODA, ASDA), and the ratio V1/VR by D at the same point.
double ParameterD(const NomogramFile& file, double toda, double asda);
double SpeedRatioD(const NomogramFile& file, double toda, double asda);
// TODA on the left edge of the D nomogram: the smaller of its two bounding curves.
double LeftEdgeOfD(const NomogramFile& file, double asda);
// D that a mass reaches at the chart value Xd.
double ParameterDOfMass(const NomogramFile& file, double mass, double xd);

// Parameter R over (TORA, ASDA), and the ratio V1/VR by R.
double ParameterR(const NomogramFile& file, double tora, double asda);
double SpeedRatioR(const NomogramFile& file, double tora, double asda);
// TORA on the left edge of the R nomogram: the smaller of its two bounding lines.
double LeftEdgeOfR(const NomogramFile& file, double asda);
// R that a mass reaches at the chart value Xr (the chart holds (R - 600)/40).
double ParameterROfMass(const NomogramFile& file, double mass, double xr);

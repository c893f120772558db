#pragma once
// Takeoff distances: the continued takeoff after an engine failure (to the
// screen height, and its run), the accelerate-stop distance, and the two
// nomogram parameters D and R built from them.
//
// All distances of one takeoff are a common length scale times a shape that
// depends only on the speed ratio r = V1/VR (kinematics of a run at constant
// mean acceleration, with three engines after the failure, and braking at
// constant deceleration). The length scale is the ground-run scale of the
// mass, which grows with the square of the rotation speed over the mean
// acceleration, plus a fixed part (the transition, the reaction time, the
// margins), both stretched by the atmosphere:
//   scale = phi * groundRun(m) + phi^0.25 * fixedPart,
//   phi = 1 / (density ratio * thrust ratio);
// the fixed part grows with the true speed rather than with the thrust, so
// less. The reference configuration is flaps 30, a dry, level runway and
// calm air; the corrections bring other conditions to it.
//
// D stands for the balanced field length of the heaviest takeoff the
// available TODA and ASDA allow (the V1 chosen between its floor and VR so
// that both distances are used); R the same with TORA and ASDA. The
// parameters are on the charts' scales: 700 m (D) or 600 m (R) plus 0.7 of
// that length, so that the charts' lower edges (D 1600, R 1400) lie below
// the lightest takeoff of 130 t even on a cold day.

// Ground-run scale (m): VR^2 / (2 * mean acceleration), standard atmosphere.
double GroundRunScale(double mass);

// Fixed part of the length scale, m.
inline constexpr double kFixedDistancePart = 650.0;

// phi at pressure altitude H and air temperature t.
double AtmosphereFactor(double altitude, double temperature, bool airConditioning);

// The length scale of a mass in an atmosphere phi.
double DistanceScale(double mass, double phi);

// Which of the two distance nomograms.
enum class DistanceNomogram {
  kD,  // TODA and ASDA
  kR,  // TORA and ASDA
};

// Shape of the go distance (TODA for D, TORA for R) at ratio r.
double GoShape(DistanceNomogram nomogram, double ratio);
// Shape of the accelerate-stop distance at ratio r.
double StopShape(double ratio);

// The ratio at which the go and the stop distance are equal.
double BalancedRatio(DistanceNomogram nomogram);

// The chart scales of the parameters.
inline constexpr double kParameterOffsetD = 700.0;
inline constexpr double kParameterOffsetR = 600.0;
inline constexpr double kParameterPerMetre = 0.7;

// A balanced field length on the nomogram's scale.
double ParameterOfFieldLength(DistanceNomogram nomogram, double fieldLength);

// The ratio r at which go and stop are both used to the full: StopShape(r) /
// GoShape(r) = asda / go. Not limited to the nomogram's range of V1 (the
// calculations limit it by the nomogram's edges).
double RatioOfDistances(DistanceNomogram nomogram, double go, double asda);

// The parameter of the available distances with both fully used (the same
// proviso).
double ParameterOfDistances(DistanceNomogram nomogram, double go, double asda);

// The balanced field length of a mass in an atmosphere phi: the continued
// takeoff (D) or its run (R) with an engine failure at the V1 that makes it
// as long as the accelerate-stop distance.
double BalancedFieldLength(DistanceNomogram nomogram, double mass, double phi);

// The parameter a mass needs in an atmosphere phi.
double RequiredParameter(DistanceNomogram nomogram, double mass, double phi);

// The mass whose need is the parameter p in an atmosphere phi.
double MassOfParameter(DistanceNomogram nomogram, double parameter, double phi);

// Corrections to the reference configuration: the factor that turns an
// available distance into the equivalent one of the reference.
enum class AvailableDistance { kToda, kTora, kAsda };

// Flap angle 15 to 30 (flaps 30 is the reference).
double FlapDistanceFactor(double flapAngle);
// Runway slope in percent, uphill positive.
double SlopeDistanceFactor(AvailableDistance distance, double slope);
// Head wind positive, tail wind negative (m/s), at the available distance.
double WindDistanceFactor(AvailableDistance distance, double headWind, double available);
// Slush of the given depth (mm): its drag lengthens the run.
double SlushDistanceFactor(AvailableDistance distance, double depth);
// Accelerate-stop on a surface of friction coefficient mu (braking weaker
// than on a dry runway below mu = 0.75).
double FrictionStopFactor(double friction);

#pragma once
// Takeoff noise: the climb path of the noise-abatement takeoff with all
// engines and its noise on the ground.
//
// The path: the all-engine run to lift-off, 250 m to the screen height, then
// a straight climb at V2 + 20 with the gear up and the takeoff flaps. In the
// procedure of the expected-noise chart the thrust is cut back to nominal at
// 450 m, and the climb flattens there. Standard atmosphere, calm air: the
// masses are reduced masses.
//
// The noise under the path falls with the distance to the aircraft by
// spherical spreading and air absorption; cutting the thrust back lowers it
// by 30 log10 of the thrust ratio. At a lateral offset the slant distance is
// longer and the ground absorbs a little more.

// Nominal thrust as a share of takeoff thrust.
inline constexpr double kNominalThrustShare = 0.85;
// Height at which the expected-noise procedure cuts back to nominal, m.
inline constexpr double kCutbackHeight = 450.0;
// Gradient the engine setting of a noise-limited takeoff holds after the
// cutback, flaps 30.
inline constexpr double kGradientAfterCutback = 0.055;

// Climb gradient with all engines at a thrust share of takeoff thrust.
double AllEngineGradient(double reducedMass, double flapAngle, double thrustShare);

// Height over a point at a distance from the start of the run: with takeoff
// thrust all the way (cutback = false) or cut back at 450 m.
double NoisePathHeight(double distance, double reducedMass, double flapAngle, bool cutback);

// Noise under the path, dBA, at a height with the engines at a thrust share
// of nominal thrust (1 = nominal; takeoff thrust is 1 / kNominalThrustShare).
double NoiseUnderPath(double height, double thrustOfNominal);

// Noise under the path of the expected-noise procedure at a height: takeoff
// thrust below the cutback height, nominal above it (the change rounded
// over some 80 m).
double ProcedureNoiseUnderPath(double height);

// How much quieter a receiver at a lateral offset is than one under the path
// when the aircraft flies at the given height.
double LateralAttenuation(double height, double offset);

// Reduced mass over takeoff mass at pressure altitude H and air temperature
// t: the mass that climbs as steeply in the standard atmosphere (the engines
// are flat rated, so only the heat above the corner counts).
double NoiseReducedMassFactor(double altitude, double temperature);

// The reduced mass that in calm air climbs over the ground as the reduced
// mass m does in a head wind (tail wind negative). Half of a head wind is
// counted, a tail wind in full.
double NoiseWindCorrectedMass(double reducedMass, double headWind);

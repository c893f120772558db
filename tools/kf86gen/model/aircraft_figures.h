#pragma once
// The public figures of the type that the performance model is built on, and
// the few assumed values that close it. Masses in tonnes, forces in kN,
// speeds in km/h unless a name says otherwise.

inline constexpr double kGravity = 9.80665;        // m/s^2
inline constexpr double kSeaLevelDensity = 1.225;  // kg/m^3, standard atmosphere

// Structural limits, the ceilings of the calculations.
inline constexpr double kMaxTakeoffMass = 215.0;
inline constexpr double kMaxLandingMass = 175.0;

// Four engines of about 127 kN static thrust each.
inline constexpr int kEngineCount = 4;
inline constexpr double kStaticThrustPerEngine = 127.0;
// Wing area.
inline constexpr double kWingArea = 320.0;  // m^2

// Mean thrust over the takeoff run as a share of the static thrust (the
// thrust falls with speed), and the mean resistance of the run (rolling
// friction and drag) as a share of the weight. With them the all-engine run
// to lift-off at 215 t in the standard atmosphere is about 1800 m, and the
// engine-out run at the balanced V1 about 2700 m: the type's published
// takeoff run of about 2500 m lies between.
inline constexpr double kRunThrustShare = 0.86;
inline constexpr double kRunResistance = 0.025;

// Three engines at the takeoff safety speed, sea level, flat-rated, air
// conditioning on: the thrust that gives exactly the 3.0 % second-segment
// gradient of a four-engine aircraft at 220 t with flaps 30, the climb limit
// of the calculation at sea level.
inline constexpr double kSecondSegmentGradient = 0.030;

// Lift-to-drag at the takeoff safety speed with the gear up, by flap angle.
inline constexpr double kLiftToDragFlaps30 = 9.5;
inline constexpr double kLiftToDragFlaps15 = 10.75;

// Maximum lift coefficients (slats out): they set the takeoff speeds'
// change with the flap angle. The level of the speeds is anchored to the
// constants of the calculation (V2 245 km/h at 145 t, VR 232 km/h at 152 t,
// flaps 30), which gives a maximum lift coefficient of about 2.26 with
// flaps 30.
inline constexpr double kMaxLiftFlaps30 = 2.26;
inline constexpr double kMaxLiftFlaps15 = 2.00;
inline constexpr double kMaxLiftClean = 1.40;
// Landing configuration, flaps 40, slats 35.
inline constexpr double kMaxLiftLanding = 2.73;

// Minimum control speed on the ground: the lowest decision speed (the
// calculation holds V1 at no less than 222 km/h).
inline constexpr double kMinimumControlSpeedGround = 222.0;

#pragma once
// Types shared by every calculation and the shell.
#include <cstdint>

// 0 when a calculation succeeded, else the code of the first failed test.
using CalcError = std::uint8_t;

inline constexpr CalcError kCalcOk = 0;
inline constexpr CalcError kCalcShortRunway = 1;        // available distance too short
inline constexpr CalcError kCalcWindOutOfRange = 2;
inline constexpr CalcError kCalcLowFriction = 3;
inline constexpr CalcError kCalcAltitudeOutOfRange = 4;
inline constexpr CalcError kCalcTemperatureTooHigh = 5;
inline constexpr CalcError kCalcOutsideNomogram = 7;    // also every failed secant search
inline constexpr CalcError kCalcBadFlapAngle = 8;
inline constexpr CalcError kCalcBadSlope = 9;
inline constexpr CalcError kCalcCrossWind = 10;
inline constexpr CalcError kCalcBadRunwayState = 11;
inline constexpr CalcError kCalcObstacle = 12;          // set by the takeoff screen

// Runway-condition category 0..11 derived from the runway state and the depth
// of precipitation (see the shell's runway-state module).
using RunwayCategory = std::uint8_t;

// A runway's condition as the cross-wind limit and the runway-state
// corrections read it: its category and a friction coefficient. Named at the
// call ({.category = ..., .friction = ...}): a category and a friction can
// not change places.
struct RunwayCondition {
  RunwayCategory category;
  double friction;
};

// Which limit set the runway-limited takeoff mass.
enum MassLimitReason : std::uint8_t {
  kLimitStructural = 0,  // 215 t
  kLimitClimbGradient = 1,
  kLimitTyreSpeed = 2,
  kLimitParameterD = 3,
  kLimitParameterR = 4,
};

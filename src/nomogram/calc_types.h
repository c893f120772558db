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
// of precipitation (chains/runway_rules.h), numbered as the flight manual's
// surface table and the protocol lines number it. Unscoped, like
// MassLimitReason, so that the calculations' tables keyed by the manual's
// numbers read it as the number it is.
enum RunwayCategory : std::uint8_t {
  kCategoryDry = 0,
  kCategoryDamp = 1,
  kCategoryWet = 2,
  kCategoryWaterPatches = 3,
  kCategoryFloodedThin = 4,     // water up to 3 mm
  kCategoryFloodedDeep = 5,     // water over 3 mm
  kCategorySlushThin = 6,       // slush or wet snow up to 3 mm
  kCategorySlushMedium = 7,     // 3 to 12 mm
  kCategorySlushDeep = 8,       // over 12 mm
  kCategoryDrySnowThin = 9,     // dry snow up to 3 mm
  kCategoryDrySnowMedium = 10,  // 3 to 50 mm
  kCategoryDrySnowDeep = 11,    // over 50 mm
};
inline constexpr int kLastRunwayCategory = kCategoryDrySnowDeep;

// Which limit set the runway-limited takeoff mass.
enum MassLimitReason : std::uint8_t {
  kLimitStructural = 0,  // 215 t
  kLimitClimbGradient = 1,
  kLimitTyreSpeed = 2,
  kLimitParameterD = 3,
  kLimitParameterR = 4,
};

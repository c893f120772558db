#pragma once
// Where each nomogram lies in the data file "kf86v.dat": the first record of
// every block the calculations read, grouped by calculation. Records are
// counted from 1; each comment gives the block's records and what it holds.
// The calculations, the data generator and the test data files all address
// the blocks by these names, so that the layout is stated once.
//
// A grid of nx columns and ny rows takes nx * ny records row after row; a
// polynomial of degree d takes d + 1; Quadratic2D 6, SemiCubic2D 8, Cubic2D 10.

// The file holds this many records.
inline constexpr int kDataFileRecordCount = 1547;

// --- Runway-limited takeoff mass: surface, climb and tyre limits ---

// 4-7: TORA' on slush of 3 to 12 mm, grid 2 x 2 (TORA; depth).
inline constexpr int kSlushToraRecords = 4;
// 8-11: TODA' on slush of 3 to 12 mm, grid 2 x 2 (TODA; depth).
inline constexpr int kSlushTodaRecords = 8;
// 12-31: ASDA' on slush, wet or dry snow up to 3 mm, grid 10 x 2 (friction; ASDA).
inline constexpr int kContaminatedAsdaRecords = 12;
// 46-61: mass by climb gradient, eight straight lines in the temperature,
// one per altitude -500, 0, 500 .. 3000 m: the line of node k at 46 + 2k.
inline constexpr int kClimbMassLinesFirst = 46;
// 62-75: climb mass for the flap setting, grid 7 x 2 (mass; flaps 15, 30).
inline constexpr int kClimbFlapRecords = 62;
// 76-95: tyre parameter Y, grid 5 x 4 (temperature; flaps).
inline constexpr int kTyreParameterRecords = 76;
// 96-101: mass by tyre ground speed, Quadratic2D(H, Y).
inline constexpr int kTyreMassRecords = 96;
// 102-111: tail-wind correction of the tyre mass, grid 5 x 2 (mass; tail wind).
inline constexpr int kTyreTailWindRecords = 102;

// --- Distance nomograms: parameter D (TODA and ASDA) ---

// 112-135: TODA for the flap setting, grid 8 x 3.
inline constexpr int kTodaFlapRecords = 112;
// 136-159: TODA for the slope, grid 8 x 3.
inline constexpr int kTodaSlopeRecords = 136;
// 160-177: TODA for a head wind, grid 9 x 2.
inline constexpr int kTodaHeadWindRecords = 160;
// 178-195: TODA for a tail wind, grid 9 x 2.
inline constexpr int kTodaTailWindRecords = 178;
// 196-219: ASDA for the flap setting, grid 8 x 3.
inline constexpr int kAsdaFlapRecords = 196;
// 220-243: ASDA for the slope, grid 8 x 3.
inline constexpr int kAsdaSlopeRecords = 220;
// 244-253: ASDA for a head wind, grid 5 x 2.
inline constexpr int kAsdaHeadWindRecords = 244;
// 254-263: ASDA for a tail wind, grid 5 x 2.
inline constexpr int kAsdaTailWindRecords = 254;
// 264-269: parameter D, Quadratic2D(TODA, ASDA).
inline constexpr int kParameterDRecords = 264;
// 270-277: V1/VR by D, SemiCubic2D(TODA, ASDA).
inline constexpr int kSpeedRatioDRecords = 270;
// 278-280: TODA on the line V1/VR = 1, degree 2 in ASDA.
inline constexpr int kUnityLineDRecords = 278;
// 281-283: TODA on the upper edge D = 4400, degree 2 in ASDA.
inline constexpr int kUpperEdgeDRecords = 281;
// 284-286: TODA on the left edge where V1 reaches its floor, degree 2 in ASDA.
inline constexpr int kLeftEdgeDV1FloorRecords = 284;
// 287-288: TODA on the left edge at the lowest V1/VR, degree 1 in ASDA.
inline constexpr int kLeftEdgeDLowestRatioRecords = 287;
// 291-339: chart value Xd, air conditioning off, grid 7 x 7 (dT; H).
inline constexpr int kChartXdRecords = 291;
// 340-388: chart value Xd, air conditioning on, grid 7 x 7 (dT; H).
inline constexpr int kChartXdAirConditioningRecords = 340;
// 389-443: D that a mass reaches at Xd, grid 5 x 11 (mass; Xd).
inline constexpr int kParameterDOfMassRecords = 389;

// --- Distance nomograms: parameter R (TORA and ASDA) ---

// 444-464: TORA for the flap setting, grid 7 x 3.
inline constexpr int kToraFlapRecords = 444;
// 465-485: TORA for the slope, grid 7 x 3.
inline constexpr int kToraSlopeRecords = 465;
// 486-499: TORA for a head wind, grid 7 x 2.
inline constexpr int kToraHeadWindRecords = 486;
// 500-511: TORA for a tail wind, grid 6 x 2.
inline constexpr int kToraTailWindRecords = 500;
// 512-517: parameter R, Quadratic2D(TORA, ASDA).
inline constexpr int kParameterRRecords = 512;
// 518-525: V1/VR by R, SemiCubic2D(TORA, ASDA).
inline constexpr int kSpeedRatioRRecords = 518;
// 526-528: TORA on the line V1/VR = 1, degree 2 in ASDA.
inline constexpr int kUnityLineRRecords = 526;
// 529-531: TORA on the upper edge R = 4000, degree 2 in ASDA.
inline constexpr int kUpperEdgeRRecords = 529;
// 532-533: TORA on the left edge at the lowest V1/VR, degree 1 in ASDA.
inline constexpr int kLeftEdgeRLowestRatioRecords = 532;
// 534-535: TORA on the left edge where V1 reaches its floor, degree 1 in ASDA.
inline constexpr int kLeftEdgeRV1FloorRecords = 534;
// 538-586: chart value Xr, air conditioning off, grid 7 x 7 (dT; H).
inline constexpr int kChartXrRecords = 538;
// 587-635: chart value Xr, air conditioning on, grid 7 x 7 (dT; H).
inline constexpr int kChartXrAirConditioningRecords = 587;
// 636-707: (R - 600) / 40 that a mass reaches at Xr, grid 8 x 9 (mass; Xr).
inline constexpr int kParameterROfMassRecords = 636;

// --- Takeoff speeds ---

// 708-710: speed with the high-lift devices retracted, degree 2 in the mass.
inline constexpr int kSpeedRetractedRecords = 708;
// 715-729: flap correction of VR and V2, grid 5 x 3 (speed; flaps).
inline constexpr int kFlapCorrectionVrV2Records = 715;
// 995-997: V2 at flaps 30, degree 2 in the mass.
inline constexpr int kSpeedV2Records = 995;
// 998-1000: VR at flaps 30, degree 2 in the mass.
inline constexpr int kSpeedVRRecords = 998;
// 1001-1006: V1 at flaps 30, Quadratic2D(mass, V1/VR).
inline constexpr int kSpeedV1Records = 1001;
// 1007-1024: flap correction of V1, grid 6 x 3 (speed; flaps).
inline constexpr int kFlapCorrectionV1Records = 1007;

// --- Obstacle-limited takeoff mass ---

// 736-775: obstacle curves, Cubic2D(distance, reduced mass), ten records
// each, for flaps 30, 25, 20 and 15 in this order.
inline constexpr int kObstacleCurveFlaps30Records = 736;
inline constexpr int kObstacleCurveFlaps25Records = 746;
inline constexpr int kObstacleCurveFlaps20Records = 756;
inline constexpr int kObstacleCurveFlaps15Records = 766;
// 776-783: head-wind correction of the reduced mass, grid 4 x 2.
inline constexpr int kObstacleHeadWindRecords = 776;
// 784-789: tail-wind correction of the reduced mass, grid 3 x 2.
inline constexpr int kObstacleTailWindRecords = 784;
// 790-799: actual mass, Cubic2D(P, wind-corrected reduced mass).
inline constexpr int kObstacleActualMassRecords = 790;
// 800-837: thrust parameter P against the temperature at the altitude
// nodes; the first three lie in the order 1000, 500, 0 m, and the nodes
// from 2000 m up are of degree 5.
inline constexpr int kThrustParameter1000mRecords = 800;
inline constexpr int kThrustParameter500mRecords = 805;
inline constexpr int kThrustParameter0mRecords = 810;
inline constexpr int kThrustParameter1500mRecords = 815;
inline constexpr int kThrustParameter2000mRecords = 820;
inline constexpr int kThrustParameter2500mRecords = 826;
inline constexpr int kThrustParameter3000mRecords = 832;

// --- Maximum landing mass ---

// 32-45: runway-state correction of the distance (slush, wet or dry snow up
// to 3 mm), grid 7 x 2 (friction; distance).
inline constexpr int kLandingRunwayStateRecords = 32;
// 838-839, 840-841: go-around climb-limited mass at 500 and 1000 m, lines
// in the temperature.
inline constexpr int kLandingClimb500mRecords = 838;
inline constexpr int kLandingClimb1000mRecords = 840;
// 850-851: landing tyre parameter Y, a line in the temperature.
inline constexpr int kLandingTyreParameterRecords = 850;
// 852-859: landing tyre-limited mass, SemiCubic2D(H, Y).
inline constexpr int kLandingTyreMassRecords = 852;
// 860-873: tail-wind correction of the landing tyre mass, grid 7 x 2.
inline constexpr int kLandingTyreTailWindRecords = 860;
// 909-957: chart value X1, grid 7 x 7 (dT; H).
inline constexpr int kLandingChartX1Records = 909;
// 958-959: distance available at an alternate airfield, a line.
inline constexpr int kAlternateDistanceRecords = 958;
// 960-974: X2 against the distance by temperature band: up to 30 degrees
// (degree 1), above 30 (degree 2), above 35 and above 40 (degree 4).
inline constexpr int kChartX2Records = 960;
inline constexpr int kChartX2Above30Records = 962;
inline constexpr int kChartX2Above35Records = 965;
inline constexpr int kChartX2Above40Records = 970;
// 975-984, 985-994: landing distance nomogram, Cubic2D(X1, mass), for X1 up
// to 33 and above 33.
inline constexpr int kLandingDistanceRecords = 975;
inline constexpr int kLandingDistanceAbove33Records = 985;

// --- Landing speeds ---

// 733-735: approach speed, degree 2 in the mass.
inline constexpr int kApproachSpeedRecords = 733;

// --- Expected noise and the takeoff at a set level: shared stages ---

// 1025-1042: temperature-and-altitude parameter X, grid 6 x 3 (dT; H).
inline constexpr int kNoiseChartXRecords = 1025;
// 1043-1052: reduced mass, Cubic2D(X, mass).
inline constexpr int kNoiseReducedMassRecords = 1043;
// 1053-1076: head-wind correction of the reduced mass, grid 8 x 3.
inline constexpr int kNoiseHeadWindRecords = 1053;
// 1077-1090: tail-wind correction of the reduced mass, grid 7 x 2.
inline constexpr int kNoiseTailWindRecords = 1077;

// --- Expected noise ---

// 1091-1094: noise under the path against the height, degree 3.
inline constexpr int kNoiseUnderPathRecords = 1091;
// 1095-1118: noise at a lateral offset, grid 4 x 6 (noise; offset).
inline constexpr int kNoiseAtOffsetRecords = 1095;
// 1120-1287: height over the receiver, per flap setting seven polynomials of
// degree 5 in the distance (reduced mass 160 + 10 j at first + 6 j).
inline constexpr int kFlyoverHeightFlaps30Records = 1120;
inline constexpr int kFlyoverHeightFlaps25Records = 1162;
inline constexpr int kFlyoverHeightFlaps20Records = 1204;
inline constexpr int kFlyoverHeightFlaps15Records = 1246;

// --- Takeoff at a set noise level ---

// 1288-1289: distance parameter D, a line in the receiver distance.
inline constexpr int kDistanceParameterRecords = 1288;
// 1290-1329: flap correction of D, grid 10 x 4.
inline constexpr int kDistanceParameterFlapRecords = 1290;
// 1330-1359: noise at a lateral offset, grid 6 x 5 (noise; offset).
inline constexpr int kSetNoiseAtOffsetRecords = 1330;
// 1360-1369: noise parameter Z, Cubic2D(engine setting, noise).
inline constexpr int kNoiseParameterZRecords = 1360;
// 1370-1379: reduced mass, Cubic2D(D, Z).
inline constexpr int kSetNoiseReducedMassRecords = 1370;
// 1380-1406: engine parameter, grid 9 x 3 (dT; H).
inline constexpr int kEngineParameterRecords = 1380;
// 1407-1462: flap correction of the engine parameter, grid 14 x 4.
inline constexpr int kEngineParameterFlapRecords = 1407;
// 1463-1489: engine setting, grid 9 x 3 (engine parameter; mass).
inline constexpr int kEngineSettingRecords = 1463;
// 1490-1493: rotor speed against the engine setting, degree 3.
inline constexpr int kRotorSpeedRecords = 1490;
// 1494-1495: throttle height, a line in the receiver distance.
inline constexpr int kThrottleHeightRecords = 1494;
// 1496-1539: flap correction of the throttle height, grid 11 x 4.
inline constexpr int kThrottleHeightFlapRecords = 1496;
// 1540-1547: throttle height for the reduced mass, SemiCubic2D(height, mass).
inline constexpr int kThrottleHeightMassRecords = 1540;

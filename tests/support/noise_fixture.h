#pragma once
// A noise data file whose nomograms are linear, so that the results can be
// worked out by hand (all other records zero). dT is the deviation from the
// standard atmosphere, H the altitude, m the takeoff mass, w the head wind.
//
// Shared by both charts:
//   X = dT + H/100;  reduced mass M = m + X/2
//   head wind: M + 1 - w/2 (its own grid);  calm or tail wind: M + |w|
// Expected noise:
//   height over the receiver = 2 (M - 160) + flaps + distance/16
//   noise under the path N = 110 - height/16;  at an offset: N - offset/100
// Set noise level:
//   P_E = 40 + dT + (30 - flaps)/2;  engine setting E = P_E/80 + (m - 190)/600
//   rotor speed 60 + 40 E;  D = distance/256 + (30 - flaps)/4
//   M = 100 + D + 2 Z;  Z = -185 - 30 E + 2.5 N;  at an offset: N - offset/125
//   throttle height = distance/20 + 2 (30 - flaps) + M - 190
// At sea level, 15 C, calm air, flaps 30, 7680 m and no offset a mass m gives
// N = (Z + 30 E + 185)/2.5 (92 dBA at 190 t), and a set level S the maximum
// mass (5 S - 251)/1.1.
#include "fixture_file.h"

NomogramFixture NoiseFixture();

// The same with small cubic terms in the reduced-mass form (1043) and in the
// noise-parameter and reduced-mass forms of the set-level chart (1360, 1370),
// where the order in which the terms are added shows in the last bit.
NomogramFixture NoiseFixtureWithCubicTerms();

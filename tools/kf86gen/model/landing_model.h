#pragma once
// Landing distance: from 15 m over the threshold to a stop, flaps 40, with
// the factor of the rules (the actual distance is 60 % of the distance
// required at the destination, 70 % at an alternate airfield).
//
// The aircraft touches down at 95 % of the approach speed, rolls 2 s before
// the brakes work, and stops at a deceleration that is the reverse thrust and
// drag (a force, so it counts less the heavier the aircraft) plus the
// brakes. The brakes may be applied only below a ground speed set for the
// air temperature (255 km/h, less when it is hot); above it the aircraft
// slows on reverse thrust and drag alone.

// Required landing distance at the destination, m: mass m, the atmosphere's
// chart value X1 (30 / density ratio), the highest braking speed in km/h and
// the braking share (1 on a dry runway).
double RequiredLandingDistance(double mass, double chartX1, double brakingSpeed, double brakingShare = 1.0);

// X1 at pressure altitude H and air temperature t.
double LandingChartX1(double altitude, double temperature);

// Braking share of a runway of friction coefficient mu (the brakes work as
// on a dry runway from mu = 0.6).
double LandingBrakingShare(double friction);

// Ground speed at touchdown, km/h, at X1.
double TouchdownGroundSpeed(double mass, double chartX1);

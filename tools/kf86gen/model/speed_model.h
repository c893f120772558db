#pragma once
// Takeoff and landing speeds (indicated, km/h) against mass (t).
//
// V2 is 1.2 times the stall speed, so it grows with the square root of the
// mass; VR lies below V2 by the speed gained in the rotation and the climb to
// the screen height, which is larger the lighter the aircraft (it
// accelerates better). Both are anchored to the constants of the
// calculation: V2 245 km/h at 145 t and VR 232 km/h at 152 t, flaps 30.

// Takeoff safety speed V2, flaps 30.
double SafetySpeed(double mass);

// Rotation speed VR, flaps 30.
double RotationSpeed(double mass);

// Lift-off speed, flaps 30: VR plus part of the way to V2.
double LiftOffSpeed(double mass);

// Speed with the high-lift devices retracted: 1.25 times the clean stall
// speed.
double RetractedSpeed(double mass);

// Approach speed, flaps 40 and slats 35: 1.3 times the stall speed.
double ApproachSpeed(double mass);

// Factor on the takeoff speeds of flap angle f (15 to 30) against flaps 30:
// the square root of the ratio of the maximum lift coefficients.
double FlapSpeedFactor(double flapAngle);

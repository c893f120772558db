#pragma once
// The net flight path after an engine failure at V1, for the obstacle
// nomograms: from the point where the continued takeoff reaches the screen
// height of 10.7 m, a straight climb at the second-segment gradient of three
// engines less the 1.0 % margin of a four-engine aircraft. Standard
// atmosphere, calm air ("reduced mass": the mass at these conditions).

// Net gradient (a fraction) of a reduced mass with flap angle f.
double NetClimbGradient(double reducedMass, double flapAngle);

// Distance from the start of the run to the screen height, m.
double ScreenHeightDistance(double reducedMass, double flapAngle);

// Height of the net path at a distance from the start of the run (before the
// screen height, a line below it).
double NetPathHeight(double distance, double reducedMass, double flapAngle);

// The reduced mass whose net gradient over the ground in a head wind (tail
// wind negative) equals that of the reduced mass m in calm air: the climb
// over the ground steepens in a head wind, so a heavier aircraft clears the
// same obstacle. Half of a head wind and one and a half times a tail wind are
// counted.
double WindCorrectedReducedMass(double reducedMass, double headWind);

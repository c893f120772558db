#pragma once
// The standard atmosphere as the model uses it: ratios of pressure,
// temperature and density to their sea-level standard values.

// Pressure ratio at pressure altitude H (m).
double PressureRatio(double altitude);

// Absolute temperature ratio of the air temperature t (degrees C).
double TemperatureRatio(double temperature);

// Density ratio at pressure altitude H and air temperature t.
double DensityRatio(double altitude, double temperature);

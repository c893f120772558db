#pragma once
// A data file with simple, smooth landing and noise nomograms at the records
// the calculations read, so that every step of each calculation runs.
#include <string>

// Writes the file to a fresh temporary directory and returns its path.
std::string WriteSyntheticNomogramFile();

#pragma once
// Writing a data file of Real48 records: for the tools that make
// "kf86v.dat" and for test fixtures. The program itself never writes one.
#include <string>
#include <vector>

// Encodes the records (record n at index n - 1) and writes them to path,
// replacing the file atomically (a temporary file renamed over it). Throws
// std::runtime_error when a value cannot be stored or the file not written.
void WriteNomogramFile(const std::string& path, const std::vector<double>& records);

// The value a double takes once stored as Real48 and read back.
double RoundToReal48(double value);

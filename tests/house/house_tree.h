#pragma once
// The tree the house tests read as it is when they run: its top folder (the
// build gives it) and a file's whole text.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline const std::filesystem::path kSourceDir = PERFCALC_SOURCE_DIR;

inline std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

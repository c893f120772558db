#pragma once
// The printed maximum takeoff mass sheet: one runway a page (each page after
// the first starts with a form feed), 80 columns, CP866, CR LF. A page says
// what it assumes (pressure, runway state, depth and friction, air
// conditioning, slope, stopway and clearway, obstacle, cross wind), what it
// was made from and when, then one block per flap setting (rows of
// temperature, columns of head wind, each cell the mass and its limit letter,
// the speeds of the wind 0 column beside each row), the corrections for
// pressure and runway state, and what every letter and mark means. With the
// speeds page chosen, every cell's V1/VR/V2 follow on a page of their own.
#include <ctime>
#include <string>
#include <vector>

#include "tables/airfield_sheet.h"

inline constexpr std::size_t kSheetPageWidth = 80;

// The lines of every runway's pages (CP866, without line ends).
std::vector<std::string> AirfieldSheetLines(const SheetRequest& request, const std::vector<RunwaySheet>& sheets);

// Writes the lines to path (UTF-8 on this system) through a temporary
// renamed over it. Throws FileIoError.
void WriteAirfieldSheetFile(const std::string& path, const std::vector<std::string>& lines);

// A date as the sheet prints it: 2026-12-29 (UTC).
std::string SheetDateText(std::time_t when);
// The date a file was last written, as SheetDateText; "?" when it cannot be read.
std::string FileDateText(const std::string& path);

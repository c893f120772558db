#pragma once
// The reports file an operations system keeps beside the runway list
// (metar.txt in the folder of runways.toml): one report a line, or the
// common two-line form with a date line before each report. The newest
// report of an airfield is offered in F3's line and taken by
// perfcalc_batch's "metar": "latest", with its age from the report's
// day-hour-minute group against the current UTC time.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kReportsFileName = "metar.txt";
inline constexpr std::size_t kReportsFileMaxBytes = 1 << 20;  // a day of reports of many airfields
// A report older than this is flagged: the weather may have changed since.
inline constexpr int kStaleReportMinutes = 60;

struct LatestReport {
  std::string line;    // the report as the file gives it, trimmed
  int ageMinutes = 0;  // from its DDHHMMZ group to now
};

// What the newest report is looked for by: the airfield, and now (UTC,
// passed in so that tests set the clock).
struct LatestReportQuery {
  std::string_view icao;
  std::time_t now = 0;
};

// The newest report of the airfield in the file's text; nullopt when there
// is none. A line longer than a report may be, a report without its time
// group or stamped more than a few minutes after now, is passed over.
std::optional<LatestReport> LatestReportIn(std::string_view text, const LatestReportQuery& query);

// The reports file beside the runway list read from runwayListFile.
std::string ReportsFileBeside(const std::string& runwayListFile);

// The newest report of the airfield in the file at path; nullopt when the
// file is missing, not a regular file, too large, or has none.
std::optional<LatestReport> LatestReportInFile(const std::string& path, const LatestReportQuery& query);

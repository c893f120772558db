#include "sources/latest_report.h"

#include <vector>

#include "runways/bounded_file.h"
#include "weather/weather_report.h"

namespace {

constexpr int kMinutesAheadAccepted = 10;  // a station's clock a little ahead of ours

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (x != y) return false;
  }
  return true;
}

// DDHHMMZ: the day of the month and the time (UTC) the report was made.
struct ReportTime {
  int day, hour, minute;
};

std::optional<ReportTime> TimeGroup(std::string_view g) {
  if (g.size() != 7 || (g[6] != 'Z' && g[6] != 'z')) return std::nullopt;
  for (std::size_t i = 0; i < 6; ++i)
    if (g[i] < '0' || g[i] > '9') return std::nullopt;
  const ReportTime t{(g[0] - '0') * 10 + (g[1] - '0'), (g[2] - '0') * 10 + (g[3] - '0'),
                     (g[4] - '0') * 10 + (g[5] - '0')};
  if (t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59) return std::nullopt;
  return t;
}

// Minutes from the report's time to now: the day is this month's, or the
// last month's when it lies ahead of today.
std::optional<long> AgeMinutes(const ReportTime& t, std::time_t now) {
  std::tm today{};
  gmtime_r(&now, &today);
  std::tm made = today;
  made.tm_mday = t.day;
  made.tm_hour = t.hour;
  made.tm_min = t.minute;
  made.tm_sec = 0;
  std::time_t when = timegm(&made);
  if (when - now > kMinutesAheadAccepted * 60) {
    made = today;
    made.tm_mon -= 1;
    made.tm_mday = t.day;
    made.tm_hour = t.hour;
    made.tm_min = t.minute;
    made.tm_sec = 0;
    when = timegm(&made);
    if (made.tm_mday != t.day) return std::nullopt;  // no such day last month
  }
  const long seconds = static_cast<long>(now - when);
  if (seconds < -kMinutesAheadAccepted * 60) return std::nullopt;
  return seconds < 0 ? 0 : seconds / 60;
}

// The station and time of a report line: METAR or SPECI, COR, then the
// station and its time group.
std::optional<long> AgeOfReportOf(std::string_view line, const LatestReportQuery& query) {
  const std::string_view icao = query.icao;
  const std::vector<std::string_view> words = Words(line);
  std::size_t i = 0;
  if (i < words.size() && (SameCode(words[i], "METAR") || SameCode(words[i], "SPECI"))) ++i;
  if (i < words.size() && SameCode(words[i], "COR")) ++i;
  if (i + 1 >= words.size() || !SameCode(words[i], icao)) return std::nullopt;
  const std::optional<ReportTime> time = TimeGroup(words[i + 1]);
  if (!time) return std::nullopt;
  return AgeMinutes(*time, query.now);
}

}  // namespace

std::optional<LatestReport> LatestReportIn(std::string_view text, const LatestReportQuery& query) {
  std::optional<LatestReport> newest;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.size() > kWeatherReportMaxLength) continue;
    const std::optional<long> age = AgeOfReportOf(line, query);
    // The later of two lines of one age: a correction follows what it corrects.
    if (age && (!newest || *age <= newest->ageMinutes))
      newest = LatestReport{std::string(line), static_cast<int>(*age)};
  }
  return newest;
}

std::string ReportsFileBeside(const std::string& runwayListFile) {
  const std::size_t slash = runwayListFile.rfind('/');
  if (slash == std::string::npos) return kReportsFileName;
  return runwayListFile.substr(0, slash + 1) + kReportsFileName;
}

std::optional<LatestReport> LatestReportInFile(const std::string& path, const LatestReportQuery& query) {
  const BoundedFileText read = ReadBoundedRegularFile(path, kReportsFileMaxBytes);
  if (read.problem != BoundedFileProblem::kNone) return std::nullopt;
  return LatestReportIn(read.text, query);
}

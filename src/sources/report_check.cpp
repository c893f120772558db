#include "sources/report_check.h"

#include <cmath>

namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::optional<ReportRefusal> StationRefusal(const DecodedReport& report, const Runway& runway) {
  if (report.station.empty()) return ReportRefusal{ReportRefusalKind::kNoStation, {}, runway.icao};
  if (Upper(report.station) != Upper(runway.icao))
    return ReportRefusal{ReportRefusalKind::kOtherAirfield, report.station, runway.icao};
  return std::nullopt;
}

std::optional<ReportRefusal> PressureRefusal(const DecodedReport& report) {
  if (!report.pressure || report.pressure->source != PressureSource::kQfeRemark) return std::nullopt;
  const ReportPressure& qfe = *report.pressure;
  const double qfeHpa = qfe.mmHg / kMmHgPerHpa;
  if (qfe.qfeHpa && std::fabs(qfeHpa - *qfe.qfeHpa) > kQfeFormsToleranceHpa)
    return ReportRefusal{ReportRefusalKind::kQfeFormsDisagree, qfe.group, {}};
  if (report.unusedQnh && report.unusedQnh->elevation &&
      std::fabs(qfeHpa - report.unusedQnh->mmHg / kMmHgPerHpa) > kQfeQnhToleranceHpa)
    return ReportRefusal{ReportRefusalKind::kQfeAndQnhDisagree, qfe.group, report.unusedQnh->group};
  return std::nullopt;
}

}  // namespace

std::optional<ReportRefusal> ReportRefusalOf(const DecodedReport& report, const Runway* runway) {
  if (runway)
    if (auto refusal = StationRefusal(report, *runway)) return refusal;
  if (!report.closedGroup.empty()) return ReportRefusal{ReportRefusalKind::kClosed, report.closedGroup, {}};
  if (auto refusal = PressureRefusal(report)) return refusal;
  if (report.contradictoryRunwayGroups.size() == 2)
    return ReportRefusal{ReportRefusalKind::kContradictoryGroups, report.contradictoryRunwayGroups[0],
                         report.contradictoryRunwayGroups[1]};
  return std::nullopt;
}

std::string ReportRefusalTextUtf8(const ReportRefusal& r) {
  switch (r.kind) {
    case ReportRefusalKind::kOtherAirfield:
      return "сводка аэродрома " + r.first + ", а ВПП выбрана аэродрома " + r.second + ": сводка не взята";
    case ReportRefusalKind::kNoStation:
      return "в сводке нет кода аэродрома (ВПП аэродрома " + r.second + "): сводка не взята";
    case ReportRefusalKind::kClosed:
      return r.first.find("R/") == 0 || r.first.find('/') == std::string::npos
                 ? "аэродром закрыт (" + r.first + "): сводка не взята"
                 : "ВПП закрыта (" + r.first + "): сводка не взята";
    case ReportRefusalKind::kQfeFormsDisagree:
      return r.first + ": давление в мм.рт.ст. и в гПа не согласуются: сводка не взята";
    case ReportRefusalKind::kQfeAndQnhDisagree:
      return r.first + " и " + r.second + " не согласуются: сводка не взята";
    case ReportRefusalKind::kContradictoryGroups:
      return r.first + " и " + r.second + " о ВПП противоречат друг другу: сводка не взята";
  }
  return {};
}

std::string ReportRefusalTextEnglish(const ReportRefusal& r) {
  switch (r.kind) {
    case ReportRefusalKind::kOtherAirfield:
      return "the report is of " + r.first + ", the runway of " + r.second;
    case ReportRefusalKind::kNoStation: return "the report names no airfield (the runway is of " + r.second + ")";
    case ReportRefusalKind::kClosed:
      return r.first.find("R/") == 0 || r.first.find('/') == std::string::npos
                 ? "the airfield is closed (\"" + r.first + "\")"
                 : "the runway is closed (\"" + r.first + "\")";
    case ReportRefusalKind::kQfeFormsDisagree:
      return "the two forms of \"" + r.first + "\" disagree (more than 1 hPa)";
    case ReportRefusalKind::kQfeAndQnhDisagree:
      return "\"" + r.first + "\" and \"" + r.second + "\" disagree (more than 3 hPa at the airfield)";
    case ReportRefusalKind::kContradictoryGroups:
      return "the runway-state groups \"" + r.first + "\" and \"" + r.second + "\" contradict each other";
  }
  return {};
}

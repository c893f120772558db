#include "journal/journal_line.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chains/field_catalogue.h"

namespace {

bool IsHeadingFormField(ConditionField field) {
  return field == ConditionField::kRunwayHeading || field == ConditionField::kWindDirection ||
         field == ConditionField::kWindSpeed;
}

bool IsComponentField(ConditionField field) {
  return field == ConditionField::kHeadWind || field == ConditionField::kCrossWind;
}

// The wind goes in one form only: a request giving both is refused.
bool InWindForm(const JournalRequest& request, ConditionField field) {
  return request.windAsComponents ? !IsHeadingFormField(field) : !IsComponentField(field);
}

double ValueOf(const JournalRequest& request, const CatalogueField& entry) {
  // The held depth is whole millimetres; the category compares the depth given.
  if (entry.field == ConditionField::kPrecipitationDepth) return request.precipitationDepth;
  return entry.held.read(*request.conditions);
}

void AddSource(JsonObjectText& object, const JournalSource& source) {
  AddString(object, "program", source.program);
  AddString(object, "version", source.version);
  OpenObject(object, "dataFile");
  AddString(object, "path", source.dataFile);
  AddString(object, "sha256", source.dataFileSha256);
  CloseObject(object);
}

}  // namespace

DataFileUsed DataFileUsedBy(const NomogramSource& data) {
  if (data.preloaded) return {data.absolutePath.empty() ? AbsolutePathOf(data.path) : data.absolutePath, data.sha256};
  return {LastReadDataFileAbsolutePath(data.path), LastReadDataFileSha256(data.path)};
}

std::string_view OriginName(ConditionOrigin origin) {
  switch (origin) {
    case ConditionOrigin::kTyped: return "typed";
    case ConditionOrigin::kRunwayList: return "runway";
    case ConditionOrigin::kWeatherReport: return "metar";
    case ConditionOrigin::kRequest: return "request";
  }
  return "typed";
}

namespace {
// kDigits digits of a value that has no more, written from the right.
template <int kDigits>
void PutDigits(char* at, long value) {
  for (int i = kDigits - 1; i >= 0; --i, value /= 10) at[i] = static_cast<char>('0' + value % 10);
}

// The time's text in `text`, its length returned (24 for years of four
// digits). The calendar is worked out from the seconds, as UTC has it, with
// no look at the time zone.
std::size_t PutIsoUtcTime(const timespec& time, char (&text)[96]) {
  using namespace std::chrono;
  const sys_seconds seconds{std::chrono::seconds{time.tv_sec}};
  const sys_days day = floor<days>(seconds);
  const year_month_day date{day};
  const long year = static_cast<int>(date.year());
  if (year < 0 || year > 9999) {  // beyond four digits: as printf writes it
    std::tm utc{};
    gmtime_r(&time.tv_sec, &utc);
    const int length = std::snprintf(text, sizeof text, "%04ld-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900L,
                                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                                     time.tv_nsec / 1000000);
    return static_cast<std::size_t>(length);
  }
  const hh_mm_ss clock{seconds - day};
  std::memcpy(text, "0000-00-00T00:00:00.000Z", 24);
  PutDigits<4>(&text[0], year);
  PutDigits<2>(&text[5], static_cast<unsigned>(date.month()));
  PutDigits<2>(&text[8], static_cast<unsigned>(date.day()));
  PutDigits<2>(&text[11], clock.hours().count());
  PutDigits<2>(&text[14], clock.minutes().count());
  PutDigits<2>(&text[17], clock.seconds().count());
  PutDigits<3>(&text[20], time.tv_nsec / 1000000);
  return 24;
}

void AddTime(JsonObjectText& object, const timespec& time) {
  char text[96];
  AddString(object, "time", std::string_view(text, PutIsoUtcTime(time, text)));
}

// The request's members, in the object open now.
void AddRequestMembers(JsonObjectText& object, const JournalRequest& request, std::string_view dataFile) {
  AddString(object, "task", request.task);
  for (const CatalogueField& entry : kFieldCatalogue) {
    // A condition at its initial value is left out, as a request leaves out
    // what the screen did not change: given, it would be checked against
    // ranges the screen does not apply to an untouched field.
    const double value = ValueOf(request, entry);
    if (!InWindForm(request, entry.field) || value == entry.initial) continue;
    if (entry.kind == FieldKind::kReal)
      AddNumber(object, entry.jsonName, value);
    else
      AddInteger(object, entry.jsonName, static_cast<long long>(value));
  }
  if (request.alternateAirfield) AddInteger(object, "alternateAirfield", *request.alternateAirfield ? 1 : 0);
  if (request.actualMass) {
    const bool landing = request.task == "landing";
    AddNumber(object, landing ? "actualLandingMass" : "actualTakeoffMass", *request.actualMass);
  }
  if (!dataFile.empty()) AddString(object, "dataFile", dataFile);
  AddBool(object, "protocol", false);
}

constexpr std::size_t kOriginCount = static_cast<std::size_t>(ConditionOrigin::kRequest) + 1;  // the last one

// Each condition's member of the origins with each origin
// ("runwayLength":"typed"), made once: every line has one of each condition.
using OriginMembers = std::array<std::array<std::string, kOriginCount>, kConditionFieldCount>;
const OriginMembers& OriginMemberTexts() {
  static const OriginMembers texts = [] {
    OriginMembers made;
    for (const CatalogueField& entry : kFieldCatalogue)
      for (std::size_t origin = 0; origin < kOriginCount; ++origin) {
        JsonObjectText member;
        AddString(member, entry.jsonName, OriginName(static_cast<ConditionOrigin>(origin)));
        made[static_cast<std::size_t>(entry.field)][origin] = member.text.substr(1);
      }
    return made;
  }();
  return texts;
}

// The origins' members, in the object open now.
void AddOriginsMembers(JsonObjectText& object, const JournalRequest& request, const ConditionOrigins& origins) {
  if (!origins.runway.empty()) AddString(object, "runway", origins.runway);
  if (!origins.metar.empty()) AddString(object, "metar", origins.metar);
  OpenObject(object, "fields");
  const OriginMembers& members = OriginMemberTexts();
  for (const CatalogueField& entry : kFieldCatalogue) {
    if (!InWindForm(request, entry.field)) continue;
    const auto i = static_cast<std::size_t>(entry.field);
    AddMemberText(object, members[i][static_cast<std::size_t>(origins.field[i])]);
  }
  CloseObject(object);
}

// Every condition from the request: a batch program's line.
const ConditionOrigins& AllFromRequest() {
  static const ConditionOrigins all = [] {
    ConditionOrigins fromRequest;
    fromRequest.field.fill(ConditionOrigin::kRequest);
    return fromRequest;
  }();
  return all;
}
}  // namespace

std::string IsoUtcTime(const timespec& time) {
  char text[96];
  return {text, PutIsoUtcTime(time, text)};
}

std::string JournalRequestJson(const JournalRequest& request, std::string_view dataFile) {
  JsonObjectText object;
  AddRequestMembers(object, request, dataFile);
  return Finish(object);
}

std::string OriginsJson(const JournalRequest& request, const ConditionOrigins& origins) {
  JsonObjectText object;
  AddOriginsMembers(object, request, origins);
  return Finish(object);
}

std::string ResultsJson(const AnswerResults& results) {
  JsonObjectText object;
  AddAnswerResults(object, results);
  return Finish(object);
}

// The whole line is written in one text, each part in place.
std::string CalculationLineJson(const CalculationLine& line) {
  JsonObjectText object;
  object.text.reserve(2048);
  AddTime(object, line.time);
  AddString(object, "task", line.request->task);
  AddSource(object, line.source);
  OpenObject(object, "request");
  AddRequestMembers(object, *line.request, line.source.dataFile);
  CloseObject(object);
  OpenObject(object, "sources");
  AddOriginsMembers(object, *line.request, line.origins ? *line.origins : AllFromRequest());
  CloseObject(object);
  if (line.results != nullptr) {
    OpenObject(object, "results");
    AddAnswerResults(object, *line.results);
    CloseObject(object);
  } else {
    AddJsonText(object, "results", line.resultsJson);
  }
  return Finish(object);
}

std::string FileWrittenLineJson(const FileWrittenLine& line) {
  JsonObjectText object;
  AddTime(object, line.time);
  AddString(object, "task", line.task);
  AddSource(object, line.source);
  AddJsonText(object, "request", line.requestJson);
  OpenObject(object, "written");
  AddString(object, "path", line.file);
  AddString(object, "sha256", line.fileSha256);
  CloseObject(object);
  return Finish(object);
}

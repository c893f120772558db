/*
 * Turns the note, condition and absence codes of a decoded weather report into fixed Russian or
 * English wording. Note kinds go through one table that holds both languages side by side, while
 * conditions and absences use a separate switch for each language. Nothing here keeps state or
 * allocates: the returned pointers are to string literals, so callers may hold them but must not
 * free or modify them.
 */
#include "weather/weather_report.h"

namespace {

// One row pairs both wordings with their kind, so a note cannot gain a text in one language and
// lack it in the other.
struct NoteReason {
  ReportNoteKind kind;
  const char* russian;
  const char* english;
};

// The first row doubles as the fallback of ReasonOf, so kCannotDecode has to stay on top; the
// order of the rest matters only if a kind is listed twice, when the earlier row wins. The 256 in
// the kTooLong texts is plain wording, not computed from a limit.
constexpr NoteReason kReasons[] = {
    {ReportNoteKind::kCannotDecode, "группа не расшифрована", "cannot decode"},
    {ReportNoteKind::kTooLong, "сводка длиннее 256 знаков", "report longer than 256 characters"},
    {ReportNoteKind::kNil, "сводки нет (NIL)", "no report (NIL)"},
    {ReportNoteKind::kNotUsed, "для расчета не нужна", "not used in the calculations"},
    {ReportNoteKind::kNotReported, "не наблюдалось", "not observed"},
    {ReportNoteKind::kTrend, "прогноз, не фактическая погода", "trend forecast, not the present weather"},
    {ReportNoteKind::kRemark, "примечание не используется", "remark not used"},
    {ReportNoteKind::kRepeated, "повтор, взята первая группа", "repeated group, the first one taken"},
    {ReportNoteKind::kGustNotUsed, "порывы отмечены, взят средний ветер", "gusts noted, the mean wind taken"},
    {ReportNoteKind::kDirectionToCrew, "направление ветра вводит экипаж", "wind direction left to the crew"},
    {ReportNoteKind::kVariableSector, "направление ветра меняется в секторе", "wind direction varies in the sector"},
    {ReportNoteKind::kQnhWithoutElevation, "QNH: неизвестна высота аэродрома", "QNH: airfield elevation unknown"},
    {ReportNoteKind::kQnhNotUsed, "QNH не нужно: есть QFE", "QNH not used: QFE given"},
    {ReportNoteKind::kOtherRunway, "состояние другой ВПП", "state of another runway"},
    {ReportNoteKind::kNoRunwayChosen, "ВПП не выбрана", "no runway chosen"},
    {ReportNoteKind::kDepositToCrew, "такого состояния ВПП нет в списке: вводит экипаж",
     "deposit not in the runway-state list: left to the crew"},
    {ReportNoteKind::kWetOrWaterPatches, "мокрая или участки воды: выбирает экипаж",
     "wet or water patches: left to the crew"},
    {ReportNoteKind::kClearedStateToCrew, "ВПП очищена: состояние выбирает экипаж",
     "runway cleared: state left to the crew"},
    {ReportNoteKind::kDepthNotReported, "толщина слоя не сообщена", "depth not reported"},
    {ReportNoteKind::kNotOperational, "ВПП не действует", "runway not operational"},
    {ReportNoteKind::kBrakingAction, "эффективность торможения, не коэффициент: вводит экипаж",
     "braking action, not a coefficient: left to the crew"},
    {ReportNoteKind::kFrictionUnreliable, "коэффициент сцепления ненадежен", "friction unreliable"},
    {ReportNoteKind::kFrictionNotReported, "коэффициент сцепления не сообщен", "friction not reported"},
    {ReportNoteKind::kRepetition, "повтор предыдущей сводки", "repetition of the previous report"},
    {ReportNoteKind::kAirfieldClosed, "аэродром закрыт из-за снега", "airfield closed by snow"},
    {ReportNoteKind::kRunwayClosed, "ВПП закрыта из-за снега", "runway closed by snow"},
    {ReportNoteKind::kRunwayStateToCrew, "состояния этой ВПП в сводке нет: вводит экипаж",
     "no runway-state group for this runway: left to the crew"},
};

// Linear search by kind, not by index, so rows need not follow the order of the enum: kRepeated,
// for example, is found at the eighth row after seven misses. The reference stays valid because
// the table has static storage.
const NoteReason& ReasonOf(ReportNoteKind kind) {
  for (const NoteReason& r : kReasons)
    if (r.kind == kind) return r;
  // A kind without a row reads as "cannot decode" instead of failing, so a forgotten row shows up
  // only as a wrong reason.
  return kReasons[0];
}

}  // namespace

const char* ReportNoteReasonUtf8(ReportNoteKind kind) { return ReasonOf(kind).russian; }
const char* ReportNoteReasonEnglish(ReportNoteKind kind) { return ReasonOf(kind).english; }

const char* ReportConditionNameUtf8(ReportCondition condition) {
  switch (condition) {
    case ReportCondition::kWind: return "ветер";
    case ReportCondition::kTemperature: return "температура";
    case ReportCondition::kPressure: return "давление";
  }
  // Reached only by a value outside the cases above; the caller then gets an empty string, not a
  // null pointer. With no default label, compilers that check switches over enums can warn when a
  // new condition is left out.
  return "";
}

const char* ReportConditionNameEnglish(ReportCondition condition) {
  switch (condition) {
    case ReportCondition::kWind: return "wind";
    case ReportCondition::kTemperature: return "temperature";
    case ReportCondition::kPressure: return "pressure";
  }
  return "";
}

// A new kind needs a case here and in the English twin, since nothing ties the two switches
// together. The kNotObserved wording equals that of kNotReported in the table, in both languages.
const char* AbsenceReasonUtf8(AbsenceKind kind) {
  switch (kind) {
    case AbsenceKind::kNotInReport: return "нет в сводке";
    case AbsenceKind::kNotObserved: return "не наблюдалось";
    case AbsenceKind::kNotUsable: return "не пересчитать без высоты аэродрома";
  }
  return "";
}

const char* AbsenceReasonEnglish(AbsenceKind kind) {
  switch (kind) {
    case AbsenceKind::kNotInReport: return "not in the report";
    case AbsenceKind::kNotObserved: return "not observed";
    // The text names the elevation as the cause, so this kind does not suit a value unusable for
    // another reason.
    case AbsenceKind::kNotUsable: return "not usable without the airfield elevation";
  }
  return "";
}

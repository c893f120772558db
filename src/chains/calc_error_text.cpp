/*
 * Maps failure codes to the Russian texts of the result screens; the views point at string
 * literals, so they stay valid for the whole run.
 */
#include "chains/calc_error_text.h"

std::string_view CalcErrorText(CalcError code) {
  switch (code) {
    case kCalcShortRunway: return "Мала располагаемая длина ВПП";
    case kCalcWindOutOfRange: return "Ветер вне допустимых пределов";
    case kCalcLowFriction: return "Мал коэффициент сцепления";
    case kCalcAltitudeOutOfRange: return "Высота аэродрома вне допустимых пределов";
    case kCalcTemperatureTooHigh: return "Высока температура воздуха";
    case kCalcOutsideNomogram: return "Расчет невозможен - выход за пределы номограммы";
    case kCalcBadFlapAngle: return "Неверный угол отклонения закрылков";
    case kCalcBadSlope: return "Недопустимый уклон ВПП";
    case kCalcCrossWind: return "Недопустимый боковой ветер";
    case kCalcBadRunwayState: return "Недопустимое состояние ВПП";
    case kCalcObstacle: return "Мешает препятствие";
    // Zero and codes without a case give an empty view, which the help's loop over 1 to 255 relies
    // on to skip them.
    default: return {};
  }
}

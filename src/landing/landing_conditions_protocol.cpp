/*
 * Writes the opening block of the landing mass protocol, one line per condition in a fixed order.
 * MaxLandingMass calls it once its entry checks have passed, so a run refused by them leaves no
 * lines, while a later failure leaves this block standing.
 */
#include "landing/landing_internal.h"

namespace {

// The runway-state line of the protocol; the categories refused for landing
// (5, 8, 11) never reach it, and other numbers write no line.
const char* RunwayStateLine(RunwayCategory category) {
  switch (category) {
    case 0: return " ВПП:сухая";
    case 1: return " ВПП: влажная";
    case 2: return " ВПП:мокрая";
    case 3: return " ВПП:участки воды";
    case 4: return " ВПП:залита водой <= 3 мм";
    case 6: return " ВПП:слякоть или мокрый снег<= 3 мм";
    case 7: return " ВПП:слякоть или мокрый снег 3..12 мм";
    case 9: return " ВПП:сухой снег <= 3 mm";  // the unit in Latin letters, as the protocol always had it
    case 10: return " ВПП:сухой снег 3..50 мм";
    default: return nullptr;
  }
}

}  // namespace

void WriteLandingConditions(ProtocolSink& protocol, const LandingProtocolConditions& c) {
  WriteProtocol(protocol, " ПРОМЕЖУТОЧНЫЕ РЕЗУЛЬТАТЫ РАСЧЕТА ВПХ ИЛ-86 ");
  WriteProtocol(protocol, "ВПП          ", {c.runwayLength, 4, 0});
  WriteProtocol(protocol, "Давление     ", {c.airfieldPressure, 3, 0});
  WriteProtocol(protocol, "Температура  ", {c.airTemperature, 3, 0});
  WriteProtocol(protocol, "Ветер прод.  ", {c.headWind, 3, 0});
  WriteProtocol(protocol, "Ветер бок.   ", {c.crossWind, 3, 0});
  // An entered 1.2 arrives here as 1.0; the further limit to 0.6 is applied later, for the
  // runway-state correction alone.
  WriteProtocol(protocol, "Сцепление    ", {c.frictionCoefficient, 4, 2});
  WriteProtocol(protocol, "Уклон        ", {c.runwaySlope, 4, 1});
  // A null text drops only this line; the category number below is still written.
  if (const char* state = RunwayStateLine(c.runwayCategory)) WriteProtocol(protocol, state);
  WriteProtocol(protocol, "Инд.осадков  ", {static_cast<double>(c.runwayCategory), 1, 0});
  WriteProtocol(protocol, "Толщина осад.", {static_cast<double>(c.depthCode), 2, 0});
  WriteProtocol(protocol, "Высота аэрод.", {c.altitude, 5, 0});
  // The runway length again, before the alternate-airfield, runway-state, wind and slope
  // corrections, whose results MaxLandingMass writes later.
  WriteProtocol(protocol, "Расп.пос.дис.", {c.runwayLength, 5, 0});
}

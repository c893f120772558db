#include <gtest/gtest.h>

#include "landing_fixture.h"

namespace {

// The protocol of one landing (maximum landing mass, then the speeds for the
// mass entered) byte for byte in code page 866: dry snow up to 3 mm (its
// unit in Latin letters), a tail wind, a downhill slope, 110 m. The bytes
// were encoded independently; each line's text is in the comment above it.
TEST(LandingProtocol, ChainIsWrittenByteForByte) {
  const NomogramSource data = LandingFixture().Source();
  MemoryProtocol protocol;
  const MaxLandingMassResult mass =
      MaxLandingMass(data, protocol,
                     AsInputs({.runwayLength = 3200, .runwaySlope = -1.5, .airTemperature = 10, .headWind = -3,
                               .crossWind = 4, .airfieldPressure = 750, .frictionCoefficient = 0.45,
                               .runwayCategory = 9, .alternateAirfield = false, .depthCode = 2}));
  ASSERT_EQ(mass.calcError, kCalcOk);
  const LandingSpeedsResult speeds = LandingSpeeds(
      data, protocol, {.actualLandingMass = 140.5, .airfieldPressure = 750, .airTemperature = 10, .headWind = -3});
  // Both results as an independent implementation of the same steps gives them.
  EXPECT_EQ(mass.maxLandingMass, 0x1.19250bb95bdcfp+7);   // 140.572...
  EXPECT_EQ(speeds.maxBrakingSpeed, 0x1.e2cbdb6076cb4p+7);  // 241.398...

  const std::vector<std::string> expected = {
      //  ПРОМЕЖУТОЧНЫЕ РЕЗУЛЬТАТЫ РАСЧЕТА ВПХ ИЛ-86 (blanks at both ends)
      " \x8F\x90\x8E\x8C\x85\x86\x93\x92\x8E\x97\x8D\x9B\x85 \x90\x85\x87\x93\x8B\x9C\x92\x80\x92\x9B "
      "\x90\x80\x91\x97\x85\x92\x80 \x82\x8F\x95 \x88\x8B-86 ",
      // ВПП          3200
      "\x82\x8F\x8F          3200",
      // Давление     750
      "\x84\xA0\xA2\xAB\xA5\xAD\xA8\xA5     750",
      // Температура   10
      "\x92\xA5\xAC\xAF\xA5\xE0\xA0\xE2\xE3\xE0\xA0   10",
      // Ветер прод.   -3
      "\x82\xA5\xE2\xA5\xE0 \xAF\xE0\xAE\xA4.   -3",
      // Ветер бок.     4
      "\x82\xA5\xE2\xA5\xE0 \xA1\xAE\xAA.     4",
      // Сцепление    0.45
      "\x91\xE6\xA5\xAF\xAB\xA5\xAD\xA8\xA5    0.45",
      // Уклон        -1.5
      "\x93\xAA\xAB\xAE\xAD        -1.5",
      //  ВПП:сухой снег <= 3 mm
      " \x82\x8F\x8F:\xE1\xE3\xE5\xAE\xA9 \xE1\xAD\xA5\xA3 <= 3 mm",
      // Инд.осадков  9
      "\x88\xAD\xA4.\xAE\xE1\xA0\xA4\xAA\xAE\xA2  9",
      // Толщина осад. 2
      "\x92\xAE\xAB\xE9\xA8\xAD\xA0 \xAE\xE1\xA0\xA4. 2",
      // Высота аэрод.  110
      "\x82\xEB\xE1\xAE\xE2\xA0 \xA0\xED\xE0\xAE\xA4.  110",
      // Расп.пос.дис. 3200
      "\x90\xA0\xE1\xAF.\xAF\xAE\xE1.\xA4\xA8\xE1. 3200",
      // М по скороподъемности202.8
      "\x8C \xAF\xAE \xE1\xAA\xAE\xE0\xAE\xAF\xAE\xA4\xEA\xA5\xAC\xAD\xAE\xE1\xE2\xA8"
      "202.8",
      // М по пневматикам   174.8
      "\x8C \xAF\xAE \xAF\xAD\xA5\xA2\xAC\xA0\xE2\xA8\xAA\xA0\xAC   174.8",
      // Х1    29.9 (Cyrillic Х)
      "\x95"
      "1    29.9",
      // Дист. после ЗА        3200
      "\x84\xA8\xE1\xE2. \xAF\xAE\xE1\xAB\xA5 \x87\x80        3200",
      // Дист.после коррекции    3040
      "\x84\xA8\xE1\xE2.\xAF\xAE\xE1\xAB\xA5 \xAA\xAE\xE0\xE0\xA5\xAA\xE6\xA8\xA8    3040",
      // Дист.после ветра,уклона  2643
      "\x84\xA8\xE1\xE2.\xAF\xAE\xE1\xAB\xA5 \xA2\xA5\xE2\xE0\xA0,\xE3\xAA\xAB\xAE\xAD\xA0  2643",
      // X2                   41.3 (Latin X)
      "X2                   41.3",
      // Путевая ск. тормож.   255
      "\x8F\xE3\xE2\xA5\xA2\xA0\xEF \xE1\xAA. \xE2\xAE\xE0\xAC\xAE\xA6.   255",
      // Масса по дистанции   140.6
      "\x8C\xA0\xE1\xE1\xA0 \xAF\xAE \xA4\xA8\xE1\xE2\xA0\xAD\xE6\xA8\xA8   140.6",
      // Макс.посад.масса   140.6
      "\x8C\xA0\xAA\xE1.\xAF\xAE\xE1\xA0\xA4.\xAC\xA0\xE1\xE1\xA0   140.6",
      // Фактическая посад. масса     140.5
      "\x94\xA0\xAA\xE2\xA8\xE7\xA5\xE1\xAA\xA0\xEF \xAF\xAE\xE1\xA0\xA4. \xAC\xA0\xE1\xE1\xA0     140.5",
      // Скорость  захода на посадку  170
      "\x91\xAA\xAE\xE0\xAE\xE1\xE2\xEC  \xA7\xA0\xE5\xAE\xA4\xA0 \xAD\xA0 \xAF\xAE\xE1\xA0\xA4\xAA\xE3  170",
      // Скор.торм. с учетом ветра   241
      "\x91\xAA\xAE\xE0.\xE2\xAE\xE0\xAC. \xE1 \xE3\xE7\xA5\xE2\xAE\xAC \xA2\xA5\xE2\xE0\xA0   241",
  };
  ASSERT_EQ(protocol.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(protocol.lines[i], expected[i]) << "line " << i;
}

}  // namespace

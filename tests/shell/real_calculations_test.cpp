// The takeoff screens with the real calculations on the small takeoff data
// file, whose masses are known: what the screen shows comes from the
// calculation, and the protocol is the calculation's.
#include <gtest/gtest.h>

#include "takeoff_fixture.h"
#include "shell/main_menu.h"
#include "shell_harness.h"

namespace {

TEST(RealCalculations, TakeoffFromTheMenuToTheSpeeds) {
  ShellHarness h;
  h.setup.calculations = Calculations{};
  h.setup.data = TakeoffFixture().Source();
  TakeoffKeys f;  // the fixture's ordinary takeoff: 185 t, limited by R
  f.runway = "3000";
  f.clearway = "400";
  // A string, not a literal: assigning this one-character literal trips a
  // false -Wrestrict in GCC 12 at -O3.
  f.airConditioning = std::string(1, '0');
  h.keys.Type("1\r");
  TypeTakeoff(h.keys, f);
  h.keys.Type("\r");       // the mass offered
  h.keys.Type("\x1b" "6\r");  // the key prompt: Esc; then item 6
  ASSERT_TRUE(h.RunMenu());

  const auto& at = h.keys.screenAtKey;
  const TextScreen& atMass = at.at(at.size() - 4);
  EXPECT_EQ(ShownRow(atMass, 19), RowOf({{1, "║"}, {3, " По условиям старта: 185.0 т."}, {57, " Фактическая: 185.0"}, {80, "║"}}));
  EXPECT_NE(ShownRow(atMass, 20).find("Масса ограничена по параметру \"R\""), std::string::npos);
  const TextScreen& prompt = at.at(at.size() - 3);
  EXPECT_NE(ShownRow(prompt, 20).find("Скорости на взлете, км/ч"), std::string::npos);
  EXPECT_NE(ShownRow(prompt, 21).find("Принятия решения"), std::string::npos);
  const std::string protocol = h.ProtocolText();
  EXPECT_NE(protocol.find("3000\r\n"), std::string::npos);
  EXPECT_EQ(protocol.substr(protocol.size() - 2), "\r\n");
}

}  // namespace

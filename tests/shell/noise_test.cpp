// The noise screens of menu items 3 and 4: the fields and their bounds, the
// messages, the set level offered anew, the result blocks and notes, the
// failures, and the flap fault of the noise nomograms.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "platform/text/fixed_format.h"
#include "shell/noise_input.h"
#include "shell/noise_results.h"
#include "shell_harness.h"

namespace {

// Reads as many cells as the expected text takes in the screen's code page, one byte a cell. The
// text passed in sets just the length; the caller still has to compare the result. Returning UTF-8
// keeps a failure message readable.
std::string Text(const TextScreen& screen, int row, int column, const char* utf8) {
  return Utf8FromCp866(TextAt(screen, row, column, static_cast<int>(Cp(utf8).size())));
}

// As Text, but the column is worked out from the length of the text, so a message drawn off centre
// comes back shifted and fails the comparison.
std::string Centred(const TextScreen& screen, int row, const char* utf8) {
  const std::string text = Cp(utf8);
  return Utf8FromCp866(TextAt(screen, row, CentredColumn(text), static_cast<int>(text.size())));
}

// The references bind to parts of s, so s has to stay declared before them: members are
// initialised in order of declaration.
struct NoiseScreen : ::testing::Test {
  ShellOnScreen s;
  HeldConditions& held = s.shell.held;
  ScriptedKeys& keys = s.h.keys;
  FakeNoise& fake = s.h.noise;

  // Can be called more than once in a test: the shell is the same, so conditions accepted in one
  // run are still held in the next, while menuChoice is set anew.
  NoiseInputEnd Run(int item) {
    s.shell.menuChoice = item;
    return RunNoiseInput(s.shell);
  }
  const TextScreen& Screen() const { return s.h.ui.screen; }
};

TEST_F(NoiseScreen, ExpectedNoiseWithTheOfferedValues) {
  TypeNoise(keys, {});
  EXPECT_EQ(Run(3), NoiseInputEnd::kCalculate);
  EXPECT_EQ(keys.Beeps(), 0u);
  const TextScreen& screen = Screen();
  EXPECT_EQ(Centred(screen, 1, " Шум на местности, создаваемый Ил-86 на взлете "),
            " Шум на местности, создаваемый Ил-86 на взлете ");
  EXPECT_EQ(Text(screen, 3, 4, " Давление на аэродроме,мм.рт.ст.  760 "), " Давление на аэродроме,мм.рт.ст.  760 ");
  EXPECT_EQ(Text(screen, 3, 44, "Барометрическая высота а/д    0 м"), "Барометрическая высота а/д    0 м");
  EXPECT_EQ(Text(screen, 4, 44, "(расчет возможен от -15 до 35 град.)"), "(расчет возможен от -15 до 35 град.)");
  EXPECT_EQ(Text(screen, 5, 4, " Скорость встречного ветра, м/с   "), " Скорость встречного ветра, м/с   ");
  EXPECT_EQ(Text(screen, 5, 43, " (попутный со знаком минус) "), " (попутный со знаком минус) ");
  EXPECT_EQ(Text(screen, 6, 43, " ( 30, 25, 20 или 15 градусов )"), " ( 30, 25, 20 или 15 градусов )");
  EXPECT_EQ(Text(screen, 7, 4, " Взлетная масса, т                210 "), " Взлетная масса, т                210 ");
  EXPECT_EQ(Text(screen, 8, 4, " Удаление приемника шума:"), " Удаление приемника шума:");
  EXPECT_EQ(Text(screen, 9, 4, " - продольное от точки старта,м   10000"), " - продольное от точки старта,м   10000");
  EXPECT_EQ(Text(screen, 9, 44, "( от 2000 до 11000 м )"), "( от 2000 до 11000 м )");
  EXPECT_EQ(Text(screen, 10, 44, "( от 0 до 1000 м )"), "( от 0 до 1000 м )");
  EXPECT_EQ(TextAt(screen, 11, 4, 34), std::string(34, ' '));  // no set level for item 3

  RunNoiseResults(s.shell);
  // The fake records its arguments in order, so these checks catch two values swapped on the way
  // from the held conditions to the calculation. The height and level shown further down are the
  // fake's prepared result, not computed from these inputs.
  ASSERT_EQ(fake.expectedCalls.size(), 1u);
  const NoiseCall& call = fake.expectedCalls[0];
  EXPECT_EQ(call.noiseTakeoffMass, 210);
  EXPECT_EQ(call.airfieldPressure, 760);
  EXPECT_EQ(call.airTemperature, 15);
  EXPECT_EQ(call.headWind, 0);
  EXPECT_EQ(call.receiverDistance, 10000);
  EXPECT_EQ(call.receiverOffset, 0);
  EXPECT_EQ(call.flapAngle, 30);
  EXPECT_EQ(Centred(Screen(), 12, " Результаты расчета "), " Результаты расчета ");
  EXPECT_EQ(AttrAt(Screen(), 12, CentredColumn(Cp(" Результаты расчета "))), 0x19);
  EXPECT_EQ(Text(Screen(), 14, 4, " Высота пролета приемника шума, м     468"),
            " Высота пролета приемника шума, м     468");
  EXPECT_EQ(Text(Screen(), 15, 4, " Уровень шума, ДБА                    95.6"),
            " Уровень шума, ДБА                    95.6");
  EXPECT_EQ(Text(Screen(), 17, 4, " Взлет без уборки механизации (предкрылки 25 гр.). Шасси убрано."),
            " Взлет без уборки механизации (предкрылки 25 гр.). Шасси убрано.");
  EXPECT_EQ(Text(Screen(), 19, 4, " Все двигатели на взлетном режиме с дросселированием до номинального"),
            " Все двигатели на взлетном режиме с дросселированием до номинального");
  EXPECT_EQ(Text(Screen(), 20, 4, " на высоте 450 м. Скорость V2 + 20."), " на высоте 450 м. Скорость V2 + 20.");
  // Passes when the protocol file is absent and also when it exists but is empty.
  EXPECT_FALSE(s.h.ProtocolExists() && !s.h.ProtocolText().empty());  // no protocol for noise
}

// One value typed into a field of the screen of menu item 3 or 4.
struct FieldCase {
  int item;
  const char* typed;
  bool accepted;
};

// The screen of each case's item, the keys before reaching the field, then
// the value and Enter: accepted without a beep, refused with one. The held
// conditions after each accepted value go to checkAccepted.
void CheckField(const char* keysBefore, std::initializer_list<FieldCase> cases,
                const std::function<void(const HeldConditions&, const FieldCase&)>& checkAccepted = {}) {
  // A new shell for each case, so a value held or a beep counted in one case cannot carry over to
  // the next.
  for (const FieldCase& c : cases) {
    ShellOnScreen s;
    s.shell.menuChoice = c.item;
    s.h.keys.Type(keysBefore).Type(c.typed).Type("\r");
    // The script ends after the field, so the screen asks for a key that is not there. That
    // exception is the expected end for accepted and refused values alike; the beeps tell them
    // apart. A beep caused by keysBefore would be counted as well.
    EXPECT_THROW(RunNoiseInput(s.shell), ScriptExhausted);
    EXPECT_EQ(s.h.keys.Beeps(), c.accepted ? 0u : 1u) << c.item << " " << c.typed;
    // checkAccepted may be left out, and calling an empty std::function throws, hence the test
    // before the call.
    if (c.accepted && checkAccepted) checkAccepted(s.shell.held, c);
  }
}

// The screen of menu item 4 as it waits after the keys.
TextScreen SetLevelScreenAfter(const char* keys) {
  // This shell ends with the function, so the screen is returned by value and not by reference.
  ShellOnScreen s;
  s.shell.menuChoice = 4;
  s.h.keys.Type(keys);
  EXPECT_THROW(RunNoiseInput(s.shell), ScriptExhausted);
  return s.h.keys.shown;
}

// The temperature field at 760 mm Hg (standard temperature 15): half a
// degree beyond the bounds shown. (Item 3's -15.5 takes five characters,
// one more than the field holds, so -15 is its lowest that can be typed.)
TEST(NoiseTemperature, BoundsOfEachItem) {
  // The one Enter keeps the pressure offered and moves on to the temperature.
  CheckField("\r",
             {{3, "-15", true}, {3, "35.5", true}, {3, "35.6", false}, {3, "-16", false},
              {4, "4.5", true}, {4, "4.4", false}, {4, "35.5", true}, {4, "35.6", false}},
             [](const HeldConditions& held, const FieldCase& c) {
               // Exact comparison works here because the accepted values, such as 4.5 and 35.5,
               // have exact binary forms.
               EXPECT_EQ(held.airTemperature, std::stod(c.typed));
             });
  EXPECT_EQ(Text(SetLevelScreenAfter("\r"), 4, 44, "(расчет возможен от   5 до 35 град.)"),
            "(расчет возможен от   5 до 35 град.)");
}

TEST(NoiseDistance, EachItemHasItsRange) {
  // Five Enters pass pressure, temperature, head wind, flaps and mass, in the order TypeNoise
  // uses. The same 2000 is accepted for item 3 and refused for item 4, whose range starts at 5000.
  CheckField("\r\r\r\r\r", {{3, "2000", true}, {3, "11000", true}, {3, "1999", false}, {3, "11001", false},
                                 {4, "2000", false}, {4, "5000", true}, {4, "10000", true}, {4, "10001", false}});
  EXPECT_EQ(Text(SetLevelScreenAfter("\r\r\r\r\r"), 9, 44, "( от 5000 до 10000 м )"), "( от 5000 до 10000 м )");
}

TEST_F(NoiseScreen, HighAirfieldShowsTheMessageAndStartsTheScreenOver) {
  // The x answers the message's wait for a key, so the screen at the last key is the one with the
  // message on it. The 673 stays held although the screen starts over.
  keys.Type("673\rx");
  EXPECT_EQ(Run(3), NoiseInputEnd::kStartOver);
  EXPECT_EQ(Centred(ScreenAtLastKey(keys), 4, " Большая высота аэродрома. Нажмите любую клавишу "),
            " Большая высота аэродрома. Нажмите любую клавишу ");
  EXPECT_EQ(held.airfieldPressure, 673);
}

TEST_F(NoiseScreen, AFlapAngleNotListedIsRefusedAndOfferedAgain) {
  // Three Enters reach the flap field, 17 is refused there, and x dismisses the message.
  keys.Type("\r\r\r17\rx");
  EXPECT_EQ(Run(4), NoiseInputEnd::kStartOver);
  EXPECT_EQ(Centred(ScreenAtLastKey(keys), 7, " Такой угол отклонения закрылков не предусмотрен РЛЭ "),
            " Такой угол отклонения закрылков не предусмотрен РЛЭ ");
  const std::string message = Cp(" Такой угол отклонения закрылков не предусмотрен РЛЭ ");
  EXPECT_EQ(AttrAt(ScreenAtLastKey(keys), 7, CentredColumn(message)), 0x1A);
  // The second run stops at the flap field, which must offer the refused 17 again: the value was
  // kept in spite of the refusal. The two blanks after it fill the four cells read.
  keys.Type("\r\r\r");
  EXPECT_THROW(Run(4), ScriptExhausted);
  EXPECT_EQ(TextAt(keys.shown, 6, kTakeoffFieldColumn, 4), "17  ");
}

TEST_F(NoiseScreen, EscInThePressureGoesToTheMenuAndLaterStartsOver) {
  // Esc in the first field leaves for the menu. In the second run 750 and Enter complete the
  // pressure, so the same key now comes in the temperature field and starts the screen over, with
  // 750 still held.
  keys.Type("\x1b");
  EXPECT_EQ(Run(3), NoiseInputEnd::kMenu);
  keys.Type("750\r\x1b");
  EXPECT_EQ(Run(3), NoiseInputEnd::kStartOver);
  EXPECT_EQ(held.airfieldPressure, 750);
}

TEST_F(NoiseScreen, TheSetLevelIsOffered90OnEveryVisit) {
  NoiseKeys k;
  k.setLevel = "75";
  TypeNoise(keys, k);
  EXPECT_EQ(Run(4), NoiseInputEnd::kCalculate);
  // Shows that 75 really was stored and passed on to the calculation. Without this, the 90 found
  // on the second visit could simply mean that the typed level had never been taken.
  EXPECT_EQ(held.setNoiseLevel, 75);
  RunNoiseResults(s.shell);
  EXPECT_EQ(fake.limitedCalls.at(0).setNoiseLevel, 75);
  TypeNoise(keys, {});  // up to the set level
  EXPECT_THROW(Run(4), ScriptExhausted);
  EXPECT_EQ(Text(keys.shown, 11, 4, " Установленный уровень шума, ДБА  90"), " Установленный уровень шума, ДБА  90");
}

// The two values set in the fake's result and whether the notes on the lowest throttle height must
// appear with them.
struct LimitCase {
  const char* what;
  bool ensured;
  double throttleHeight;
  bool notes;
};

TEST(NoiseLimitedResults, EnsuredAndNotEnsuredBlocksWithTheThrottleNotes) {
  // The notes depend on the unrounded height: 209.6 is shown as 210 and still gets them, while
  // exactly 210 does not. They do not depend on whether the noise level is ensured.
  const LimitCase cases[] = {{"ensured", true, 320.4, false},
                             {"ensured, 209.6 m shown as 210 with the notes", true, 209.6, true},
                             {"not ensured", false, 320.4, false},
                             {"not ensured, 150 m", false, 150, true},
                             {"210 m is the manual's lowest", true, 210, false}};
  for (const LimitCase& c : cases) {
    ShellOnScreen s;
    s.shell.menuChoice = 4;
    // The fake reads its result when it is called, so changing it after the harness was built
    // takes effect. Just these two fields change between cases; the other figures expected below
    // come from the same prepared result.
    s.h.noise.limited.noiseEnsured = c.ensured;
    s.h.noise.limited.throttleHeight = c.throttleHeight;
    RunNoiseResults(s.shell);
    const TextScreen& screen = s.h.ui.screen;
    EXPECT_EQ(Centred(screen, 13, " Результаты расчета "), " Результаты расчета ") << c.what;
    // Three characters without decimals: 320.4 gives 320 and 209.6 gives 210.
    const std::string height = Fixed(c.throttleHeight, 3, 0);
    if (c.ensured) {
      EXPECT_EQ(ShownRow(screen, 15), RowOf({{4, " При заданной взлетной массе установленный уровень шума"}}));
      // ShownRow drops blanks at the end of a row, so the line above cannot see the blank that
      // closes this text. Text reads it cell by cell.
      EXPECT_EQ(Text(screen, 15, 4, " При заданной взлетной массе установленный уровень шума "),
                " При заданной взлетной массе установленный уровень шума ");
      EXPECT_EQ(ShownRow(screen, 16), RowOf({{4, " обеспечивается. Параметры взлета в соответствии с РЛЭ:"}}));
      EXPECT_EQ(ShownRow(screen, 17), RowOf({{4, " Режим двигателей (в долях номинала)     0.84"}}));
      EXPECT_EQ(ShownRow(screen, 18), RowOf({{4, " Обороты ротора, %                       89.2"}}));
      EXPECT_EQ(ShownRow(screen, 19), RowOf({{4, " Ожидаемый уровень шума, ДБА              89.0"}}));
      EXPECT_EQ(ShownRow(screen, 22), RowOf({{4, " Максимальная масса при данном шуме, т   184.5"}}));
    } else {
      // No blank at the end of row 15: the next cell is the screen's own.
      EXPECT_EQ(Text(screen, 15, 4, " При заданной взлетной массе установленный уровень шума"),
                " При заданной взлетной массе установленный уровень шума");
      EXPECT_EQ(Text(screen, 16, 4, " не обеспечивается. "), " не обеспечивается. ");
      EXPECT_EQ(ShownRow(screen, 17), RowOf({{4, " Максимальная взлетная масса по шуму, т  185"}}));
      EXPECT_EQ(ShownRow(screen, 18), RowOf({{4, " Режим двигателей (в долях номинала)     0.84"}}));
      EXPECT_EQ(ShownRow(screen, 19), RowOf({{4, " Обороты ротора, %                       89.2"}}));
      // The expected level of the entered mass, in the block's attribute.
      EXPECT_EQ(ShownRow(screen, 22), RowOf({{4, " Ожидаемый уровень шума при заданной массе, ДБА  89.0"}}));
      // The cells are indexed from 0, so [21] is row 22. The text is 53 characters long and starts
      // in column 4, which makes 56 its last column.
      for (int column = 4; column <= 56; ++column) EXPECT_EQ(screen.cells[21][column - 1].attr, 0x1F) << column;
    }
    // Both blocks put the throttle height on row 20, so the checks from here on serve both.
    const std::string heightRow = " Высота начала дросселирования, м        " + height;
    if (c.notes) {
      EXPECT_EQ(ShownRow(screen, 20), RowOf({{4, heightRow}, {55, " (по номограммам)"}})) << c.what;
      EXPECT_EQ(ShownRow(screen, 21), RowOf({{4, " Минимальная высота дросселирования 210 м (РЛЭ,п.5.2.2.3)"}}))
          << c.what;
    } else {
      // The whole row is compared, so a note drawn by mistake in column 55 would fail here.
      EXPECT_EQ(ShownRow(screen, 20), RowOf({{4, heightRow}})) << c.what;
      EXPECT_EQ(ShownRow(screen, 21), "") << c.what;
    }
  }
}

TEST(NoiseFailures, TheCodeAloneWithoutAHeading) {
  for (int item : {3, 4}) {
    ShellOnScreen s;
    s.shell.menuChoice = item;
    // Both prepared results get the code, so the loop body is the same whichever calculation the
    // item calls.
    s.h.noise.expected.calcError = kCalcAltitudeOutOfRange;
    s.h.noise.limited.calcError = kCalcAltitudeOutOfRange;
    RunNoiseResults(s.shell);
    EXPECT_EQ(s.shell.calcError, kCalcAltitudeOutOfRange);
    // Row 20 is where a heading such as the one for takeoff would stand; for the noise items it
    // stays blank.
    EXPECT_EQ(ShownRow(s.h.ui.screen, 20), "") << item;
    EXPECT_EQ(ShownRow(s.h.ui.screen, 21), CentredRow(" Высота аэродрома вне допустимых пределов ")) << item;
    // The first row of each item's result block, 14 for item 3 and 15 for item 4: no figures may
    // appear after a failure.
    EXPECT_EQ(ShownRow(s.h.ui.screen, item == 3 ? 14 : 15), "") << item;
  }
}

TEST(NoiseFailures, TheFlapFaultIsSaidThenCodeSeven) {
  ShellOnScreen s;
  s.shell.menuChoice = 3;
  // The code and the flap fault are set together, so both messages are due, one after the other.
  s.h.noise.expected = {kCalcOutsideNomogram, true, 0, 0};
  s.h.keys.Type("x");
  RunNoiseResults(s.shell);
  // The x was read, which shows that the fault text waits for a key before the code's message
  // appears.
  EXPECT_TRUE(s.h.keys.keys.empty());
  const TextScreen& fault = ScreenAtLastKey(s.h.keys);
  EXPECT_EQ(ShownRow(fault, 1), "Неясно,почему такие закрылки");
  // Row 12 carries the results heading of item 3, so the fault has to be shown before that heading
  // is drawn.
  EXPECT_EQ(ShownRow(fault, 12), "");
  EXPECT_EQ(ShownRow(s.h.ui.screen, 20), CentredRow(" Расчет невозможен - выход за пределы номограммы "));
  EXPECT_EQ(s.shell.calcError, kCalcOutsideNomogram);
}

}  // namespace

// The messages of failed calculations and the runway-state list.
#include <gtest/gtest.h>

#include "shell/calc_error_message.h"
#include "chains/runway_rules.h"
#include "shell/runway_state_pick.h"
#include "shell_harness.h"

namespace {

// One failure and the two rows it should produce: the heading on row 20 and the reason on row 21.
// A null pointer demands a completely blank row.
struct ErrorCase {
  int menuChoice;
  CalcError code;
  const char* row20;  // nullptr: empty
  const char* row21;
};

// The menu choice selects the heading: takeoff for 1, landing for 2, none for 3 with code 4. Code
// 7 replaces the heading with its own text whatever the choice, shown here for 1 and 4, and has no
// reason row.
const ErrorCase kErrorCases[] = {
    {1, 1, " Взлет невозможен ", " Мала располагаемая длина ВПП "},
    {1, 2, " Взлет невозможен ", " Ветер вне допустимых пределов "},
    {1, 3, " Взлет невозможен ", " Мал коэффициент сцепления "},
    {2, 4, " Посадка невозможна ", " Высота аэродрома вне допустимых пределов "},
    {1, 5, " Взлет невозможен ", " Высока температура воздуха "},
    {1, 7, " Расчет невозможен - выход за пределы номограммы ", nullptr},
    {1, 8, " Взлет невозможен ", " Неверный угол отклонения закрылков "},
    {1, 9, " Взлет невозможен ", " Недопустимый уклон ВПП  "},
    {1, 10, " Взлет невозможен ", " Недопустимый боковой ветер "},
    {1, 11, " Взлет невозможен ", " Недопустимое состояние ВПП "},
    {1, 12, " Взлет невозможен ", " Мешает препятствие "},
    {1, 6, " Взлет невозможен ", nullptr},  // a code without a text
    {3, 4, nullptr, " Высота аэродрома вне допустимых пределов "},
    {4, 7, " Расчет невозможен - выход за пределы номограммы ", nullptr},
};

// Compares the whole 80-column row in CP866, where one byte is one column, so stray characters
// beside the text fail too. Columns count from 1, hence the minus 1 for the string index.
void ExpectCentred(const TextScreen& screen, int row, const char* utf8, unsigned char attr) {
  if (utf8 == nullptr) {
    EXPECT_EQ(RowText(screen, row), std::string(80, ' ')) << "row " << row;
    return;
  }
  const std::string text = Cp(utf8);
  const int column = CentredColumn(text);
  std::string row_text(80, ' ');
  row_text.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  EXPECT_EQ(RowText(screen, row), row_text) << utf8;
  EXPECT_EQ(AttrAt(screen, row, column), attr) << utf8;
}

TEST(CalcErrorMessage, EachCodeOnItsRowInItsColour) {
  for (const ErrorCase& c : kErrorCases) {
    // Each case draws on its own cleared screen, so a row expected blank cannot hold text from the
    // case before. Row 21 is expected in the text attribute set here, row 20 in its own.
    ScriptedKeys keys;
    TextUi ui{keys};
    ui.textAttr = 0x1F;
    ClearScreen(ui);
    ShowCalcError(ui, c.menuChoice, c.code);
    ExpectCentred(ui.screen, 20, c.row20, 0x74);
    ExpectCentred(ui.screen, 21, c.row21, 0x1F);
  }
}

// A held number outside 1 to 7 opens the list on item 1. For example, held 9 with one Down ends on
// 2, and held 3 with four Downs ends on 7.
TEST(RunwayStatePick, OpensOnTheHeldStateAndStoresTheStateLeftOn) {
  struct Case {
    int held;
    int moves;
    int expected;
    const char* name;
  };
  const Case cases[] = {{1, 0, 1, "Сухая"}, {0, 0, 1, "Сухая"}, {9, 1, 2, "Влажная"}, {6, 0, 6, "Слякоть,мокрый снег"},
                        {3, 4, 7, "Сухой снег"}};
  for (const Case& c : cases) {
    ShellOnScreen s;
    ScriptedKeys& keys = s.h.keys;
    for (int i = 0; i < c.moves; ++i) keys.Press(kKeyDown);
    keys.Press(kKeyEsc);  // Esc takes the item as Enter would
    auto state = static_cast<RunwayState>(c.held);
    EXPECT_EQ(PickRunwayState({s.shell, SourceKeys::kRunwayAndReport}, state), FieldAnswer::kAccepted);
    EXPECT_EQ(NumberOf(state), c.expected);
    EXPECT_EQ(RunwayStateName(state), Cp(c.name));
    const TextScreen& shown = keys.screenAtKey.at(0);
    // Item n stands on row 10 + n, below the title on row 10, so held 6 is highlighted on row 16
    // and held 0 on row 11.
    const int highlighted = (c.held >= 1 && c.held <= 7 ? c.held : 1);
    EXPECT_EQ(AttrAt(shown, 10 + highlighted, 5), 0x4F);
    EXPECT_EQ(Utf8FromCp866(TextAt(shown, 10, 7, 15)), " Состояние ВПП ");
    // An item that is not highlighted is checked as well: the first one on row 11, or the second
    // on row 12 when the first is highlighted.
    EXPECT_EQ(AttrAt(shown, 11 + (highlighted == 1 ? 1 : 0), 5), 0x3B);
  }
}

}  // namespace

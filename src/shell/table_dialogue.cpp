#include "shell/table_dialogue.h"

#include <algorithm>
#include <vector>

#include "platform/screen/console_input.h"
#include "platform/text/cp866.h"
#include "platform/files/file_error.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/number_text.h"
#include "platform/screen/pick_list.h"
#include "platform/files/replace_file.h"
#include "platform/screen/key_command.h"
#include "shell/table_attributes.h"
#include "tables/table_compute.h"
#include "tables/table_file.h"
#include "shell/table_progress.h"

namespace {

void Line(TextUi& ui, const char* utf8) { WriteLine(ui, Cp(utf8)); }

void WaitAnyKey(TextUi& ui) { ReadKeyPress(ui); }

// A file that cannot be written: one line, a key, and back.
void ShowFileProblem(TextUi& ui, const FileIoError& error) {
  ClearScreen(ui);
  WriteCentred(ui, Cp(std::string("Ошибка: ") + error.what()), 11, kTableMessageAttr);
  WriteCentred(ui, Cp("Нажмите любую клавишу"), 13, kTablePromptAttr);
  WaitAnyKey(ui);
  ShowCursor(ui);
}

// Where the user asks for the name and the title; false when the name
// cannot be written (already reported).
bool AskFileAndTitle(TextUi& ui, TableRequest& request) {
  ClearScreen(ui);
  WriteCentred(ui, Cp("РАСЧЕТ ТАБЛИЦЫ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК"), 1, kTablePromptAttr);
  MoveCursor(ui, 3, 1);
  Line(ui, "   Рассчитанная таблица будет выводиться в текстовый файл,который");
  Line(ui, " затем Вы можете распечатать любым известным Вам способом.");
  Line(ui, "");
  bool escaped = false;  // the name is the text the editor returns, however it was left
  request.fileName = kDefaultTableFileName;
  EditString(ui, Cp(" Введите имя файла: "), 6, 1, 12, kTablePromptAttr, kTableFieldAttr, escaped, request.fileName);
  // Blanks around a name are not part of it (the field shows none).
  const std::size_t first = request.fileName.find_first_not_of(' ');
  request.fileName = first == std::string::npos
                         ? std::string()
                         : request.fileName.substr(first, request.fileName.find_last_not_of(' ') - first + 1);
  // The name is looked at now, so that no table is computed for a file that
  // cannot be written; the file itself is written only when complete.
  try {
    CheckFileCanBeReplaced(TableFilePath(request.fileName));
  } catch (const FileIoError& error) {
    ShowFileProblem(ui, error);
    return false;
  }
  MoveCursor(ui, 7, 1);
  Line(ui, "   Введите  обозначение таблицы ( будет указано в заголовке):");
  request.tableTitle.clear();
  EditString(ui, "", 8, 44, 20, kTablePromptAttr, kTableFieldAttr, escaped, request.tableTitle);
  return true;
}

void ShowExplanation(TextUi& ui) {
  ClearScreen(ui);
  for (const char* text : {
           "     Значения  ВПХ в таблице будут зависеть от  трех параметров,",
           " вид которых  (температура,сцепление,ветер,давление) и их значе-,",
           " ния Вы сможете задать. Прочие исходные данные -  те же, что при",
           " последнем расчете. Первый параметр  изменяется  по  горизонтали",
           " таблицы, второй - по вертикали, по третьему таблица разделяется",
           " на абзацы. Перед вводом значений параметров Вам будет предложено",
           " ввести их количество  и указано  максимально возможное  их число,",
           " предусмотренное программой, а в скобках - максимальное,обеспечи-",
           " вающее размещение таблицы на листе бумаги формата А4.",
           "     При невозможности взлета (посадки) или выходе за пределы шкал",
           " номограммы при данных условиях в таблице вместо результатов рас-",
           " чета будут напечатаны девятки.                                  ",
           "",
           "     Если Вы допустили ошибку при вводе параметров, продолжайте",
           " ввод любых значений - будет предоставлена возможность  повторить",
           " ввод.        Hажмите любую клавишу...                           ",
       })
    Line(ui, text);
  WaitAnyKey(ui);
}

// How the three parameters differ in their dialogue.
struct ParameterSteps {
  const char* prompt;
  bool promptEndsLine;
  const char* separator;  // after the value's number
  int lowest, highest;
};

constexpr ParameterSteps kSteps[3] = {
    {"Первый параметр (по горизонтали таблицы): ", false, "    ", kMinColumns, kMaxColumns},
    {"Второй параметр (по вертикали таблицы): ", false, "  ", kMinRows, kMaxRows},
    {"Третий параметр (абзацы таблицы): ", true, " ", kMinParagraphs, kMaxParagraphs},
};

// The count prompt of a parameter, asked again until the number is a whole
// one within the bounds.
int AskCount(TextUi& ui, int index, int rowCount) {
  const ParameterSteps& steps = kSteps[index];
  if (index == 0) {
    Line(ui, "");
    Line(ui, "Введите количество значений первого параметра ");
  } else if (index == 2) {
    Line(ui, "Введите количество значений третьего параметра: ");
  }
  for (;;) {
    switch (index) {
      case 0: WriteText(ui, Cp("( от 5 до 15 (10) значений):")); break;
      case 1: WriteText(ui, Cp("Введите количество значений  (от 1 до 10) второго параметра: ")); break;
      default:
        WriteText(ui, Cp("(от 1  до 7 ("));
        WriteNumber(ui, A4ParagraphLimit(rowCount), 2, 0);
        WriteText(ui, Cp(") значений:"));
        break;
    }
    const std::optional<long> count = ParseIntegerText(ReadLine(ui));
    if (count && *count >= steps.lowest && *count <= steps.highest) return static_cast<int>(*count);
  }
}

// Reads a real at the cursor; a text that is not a number is blanked and
// read again at the same place.
double ReadValueHere(TextUi& ui) {
  const int column = ui.screen.cursorColumn;
  int row = ui.screen.cursorRow;
  for (;;) {
    const std::string text = ReadLine(ui, kScreenColumns - column);
    if (const std::optional<double> value = ParseRealText(text)) return *value;
    if (row == kScreenRows) --row;  // the line end scrolled the screen up
    WriteAt(ui, std::string(static_cast<std::size_t>(kScreenColumns - column + 1), ' '), row, column, ui.textAttr);
    MoveCursor(ui, row, column);
  }
}

enum class ParameterEnd { kEntered, kStop };

ParameterEnd EnterParameter(TextUi& ui, int index, const HeldConditions& conditions, TableRequest& request,
                            TableParameter& parameter) {
  const ParameterSteps& steps = kSteps[index];
  const TableParameter* earlier[] = {&request.columnParameter, &request.rowParameter};
  bool clearFirst = true;
  for (;;) {
    if (clearFirst) ClearScreen(ui);
    clearFirst = true;
    WriteText(ui, Cp(steps.prompt));
    if (steps.promptEndsLine) WriteLineEnd(ui);
    TableParameterKind kind = TableParameterKind::kTemperature;
    parameter.name = PickTableParameter(ui, kind);
    parameter.kind = kind;
    WriteLine(ui, parameter.name);

    if (kind == TableParameterKind::kFriction && !FrictionVariesOn(conditions.runwayCategory)) {
      if (index == 0) Line(ui, "");
      Line(ui, "При таком состоянии ВПП  ВПХ не зависят от коэф.сцепления");
      Line(ui, "Нажмите любую клавишу и повторите ввод.");
      WaitAnyKey(ui);
      clearFirst = index != 0;  // the first parameter is asked again below the messages
      continue;
    }
    if (std::any_of(earlier, earlier + index, [&](const TableParameter* p) { return p->kind == kind; })) {
      Line(ui, "Этот параметр уже задавался!");
      Line(ui, "Нажмите любую клавишу и повторите ввод.");
      WaitAnyKey(ui);
      continue;
    }

    const int count = AskCount(ui, index, static_cast<int>(request.rowParameter.values.size()));
    Line(ui, "Введите значения");
    parameter.values.clear();
    for (int v = 1; v <= count; ++v) {
      WriteNumber(ui, v, 2, 0);
      WriteText(ui, steps.separator);
      parameter.values.push_back(ReadValueHere(ui));
    }

    switch (AskAfterValues(ui)) {
      case AfterValues::kContinue: return ParameterEnd::kEntered;
      case AfterValues::kStop: return ParameterEnd::kStop;
      case AfterValues::kRepeat:
        ClearScreen(ui);
        Line(ui, " ПОВТОРHЫЙ ВВОД ");
        Line(ui, "");
        clearFirst = false;
        break;
    }
  }
}

}  // namespace

std::string PickTableParameter(TextUi& ui, TableParameterKind& kind) {
  PickListWindow window;
  window.left = 4;
  window.top = 10;
  window.right = 20;
  window.bottom = 15;
  window.header = Cp(" Вид параметра ");
  std::vector<std::string> items;
  for (int k = 1; k <= kTableParameterKinds; ++k) items.push_back(Cp(InfoOf(static_cast<TableParameterKind>(k)).nameUtf8));
  // Esc leaves the list like Enter: the dialogue has no way back from here.
  const PickOutcome outcome = ShowPickList(ui, window, items, 1);
  kind = static_cast<TableParameterKind>(std::clamp(outcome.choice, 1, kTableParameterKinds));
  return items[static_cast<std::size_t>(kind) - 1];
}

AfterValues AskAfterValues(TextUi& ui) {
  Line(ui, " Если допущена ошибка при вводе значений, нажмите Esc для");
  Line(ui, " повторения ввода или End для прекращения работы.");
  Line(ui, " Любая другая клавиша - продолжение ввода данных");
  switch (ReadKeyCommand(ui)) {
    case kCmdEsc: return AfterValues::kRepeat;
    case kCmdEnd: return AfterValues::kStop;
    default: return AfterValues::kContinue;
  }
}

void RunCharacteristicsTable(TextUi& ui, HeldConditions& conditions, int menuChoice, bool alternateAirfield,
                             const NomogramSource& data, ProtocolSink& protocol, const Calculations& calculations) {
  if (menuChoice != 1 && menuChoice != 2) return;
  const TableKind kind = menuChoice == 1 ? TableKind::kTakeoff : TableKind::kLanding;
  ui.textAttr = kTablePromptAttr;

  TableRequest request;
  if (!AskFileAndTitle(ui, request)) return;
  ShowExplanation(ui);
  TableParameter* parameters[] = {&request.columnParameter, &request.rowParameter, &request.paragraphParameter};
  for (int index = 0; index < 3; ++index) {
    if (EnterParameter(ui, index, conditions, request, *parameters[index]) == ParameterEnd::kStop) {
      ShowCursor(ui);
      return;
    }
  }

  ClearScreen(ui);
  const TableResults results = ComputeTable(
      request, conditions, kind, alternateAirfield, data, protocol, calculations,
      [&ui](const TableRequest& r, const HeldConditions& c, int, int, int) { ShowTableProgress(ui, r, c); });
  ShowTableEnd(ui, request.fileName);
  try {
    WriteTableFile(request, results, conditions, kind);
  } catch (const FileIoError& error) {
    ShowFileProblem(ui, error);
    return;
  }
  WaitAnyKey(ui);
  ShowCursor(ui);
}

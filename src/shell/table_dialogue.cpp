#include "shell/table_dialogue.h"

#include <algorithm>
#include <vector>

#include "platform/text/cp866.h"
#include "platform/files/file_error.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/number_text.h"
#include "platform/screen/pick_list.h"
#include "platform/files/replace_file.h"
#include "platform/screen/key_command.h"
#include "shell/screen_colours.h"
#include "tables/table_compute.h"
#include "tables/airfield_sheet_file.h"
#include "tables/table_file.h"
#include "shell/table_progress.h"

namespace {

void Line(TextUi& ui, const char* utf8) { WriteLine(ui, Cp(utf8)); }

// Every screen of the dialogue is white on blue from edge to edge, whatever
// was written last before it.
void ClearDialogueScreen(TextUi& ui) {
  ui.textAttr = kPromptAttr;
  ClearScreen(ui);
}

void WaitAnyKey(TextUi& ui) { ReadKeyPress(ui); }

// A file that cannot be written: one line and a key.
void ShowFileProblem(TextUi& ui, const FileIoError& error) {
  ClearDialogueScreen(ui);
  WriteCentred(ui, Cp(std::string("Ошибка: ") + error.what()), 11, kMessageAttr);
  WriteCentred(ui, Cp("Нажмите любую клавишу"), 13, kPromptAttr);
  WaitAnyKey(ui);
}

enum class NameAsked { kFirst, kAgain };

// What the name is asked for: the heading of the name screen.
struct NameQuestion {
  NameAsked asked = NameAsked::kFirst;
  const char* headingUtf8 = "РАСЧЕТ ТАБЛИЦЫ ВЗЛЕТНО-ПОСАДОЧНЫХ ХАРАКТЕРИСТИК";
};
constexpr const char* kSheetHeading = "ЛИСТ МАКСИМАЛЬНЫХ ВЗЛЕТНЫХ МАСС";

// The name screen. Asked first, the name is the text the editor returns,
// however the field was left. Asked again after a name that cannot be
// written, the refused name is offered for correction and Esc gives up
// (false): nobody is held in a dialogue that no name can end.
bool AskFileName(TextUi& ui, const NameQuestion& question, std::string& fileName) {
  const NameAsked asked = question.asked;
  ClearDialogueScreen(ui);
  WriteCentred(ui, Cp(question.headingUtf8), 1, kPromptAttr);
  MoveCursor(ui, 3, 1);
  Line(ui, "   Рассчитанная таблица будет выводиться в текстовый файл,который");
  Line(ui, " затем Вы можете распечатать любым известным Вам способом.");
  Line(ui, "");
  if (asked == NameAsked::kAgain)
    WriteAt(ui, Cp("   В этот файл записать нельзя: исправьте имя (Esc - выход без записи)"), 10, 1, kMessageAttr);
  const FieldOutcome name = EditString(ui,
                                       {.prompt = Cp(" Введите имя файла: "), .row = 6, .column = 1, .maxLength = 12,
                                        .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
                                       fileName);
  // Blanks around a name are not part of it (the field shows none).
  fileName = std::string(TrimBlanks(fileName));
  return asked == NameAsked::kFirst || name.end == FieldEnd::kAccepted;
}

// The name until one can be written; false when the user gave up. The
// name is looked at before anything is computed; the file itself is
// written only when complete.
bool AskWritableFileName(TextUi& ui, NameQuestion question, std::string& fileName) {
  for (;;) {
    if (!AskFileName(ui, question, fileName)) return false;
    try {
      CheckFileCanBeReplaced(TableFilePath(fileName));
      return true;
    } catch (const FileIoError& error) {
      ShowFileProblem(ui, error);
      question.asked = NameAsked::kAgain;
    }
  }
}

// Where the user asks for the name and the title; false when the user gave
// up looking for a name that can be written.
bool AskFileAndTitle(TextUi& ui, TableRequest& request) {
  request.fileName = kDefaultTableFileName;
  if (!AskWritableFileName(ui, {.asked = NameAsked::kFirst}, request.fileName)) return false;
  MoveCursor(ui, 7, 1);
  Line(ui, "   Введите  обозначение таблицы ( будет указано в заголовке):");
  request.tableTitle.clear();
  // Esc keeps the title empty, as it was cleared: the table goes on either way.
  (void)EditString(ui, {.row = 8, .column = 44, .maxLength = 20, .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
                   request.tableTitle);
  return true;
}

void ShowExplanation(TextUi& ui) {
  ClearDialogueScreen(ui);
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
       })  // "Hажмите" with a Latin H: the text kept byte for byte as crews know it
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

// A text typed at the cursor in an edit field of the given width, edited
// as every other field (Left, Right, Home, End, Backspace, Delete, Insert);
// Enter or Esc ends it. The cursor is left on the field.
std::string EditHere(TextUi& ui, int width, std::string text = {}) {
  const int row = ui.screen.cursorRow;
  const int column = ui.screen.cursorColumn;
  (void)EditString(ui,
                   {.row = row, .column = column, .maxLength = std::min(width, kScreenColumns - column + 1),
                    .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr},
                   text);
  return text;
}

constexpr int kCountWidth = 3;
constexpr int kValueWidth = 10;

// Whose count is asked: the parameter's place (0 the first, 1 the second,
// 2 the third) and how many values the row parameter was given (they bound
// the third one's count to what a page holds).
struct CountQuestion {
  int index;
  int rowCount;
};

// The count prompt of a parameter, asked again until the number is a whole
// one within the bounds.
int AskCount(TextUi& ui, const CountQuestion& question) {
  const int index = question.index;
  const int rowCount = question.rowCount;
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
    const std::optional<long> count = ParseIntegerText(EditHere(ui, kCountWidth));
    WriteLineEnd(ui);
    if (count && *count >= steps.lowest && *count <= steps.highest) return static_cast<int>(*count);
  }
}

// Reads a real at the cursor; a text that is not a number is blanked and
// read again in the same field.
double ReadValueHere(TextUi& ui) {
  for (;;) {
    if (const std::optional<double> value = ParseRealText(EditHere(ui, kValueWidth))) {
      WriteLineEnd(ui);
      return *value;
    }
  }
}

// The conditions a table is computed and printed for. The precipitation
// depth held is the takeoff's (the landing screen does not keep its own);
// a landing table shows the depth the landing used, which its depth code
// carries in whole millimetres (a landing's code has no air-conditioning
// part).
HeldConditions TableConditionsOf(const HeldConditions& held, TakeoffOrLanding kind) {
  HeldConditions c = held;
  if (kind == TakeoffOrLanding::kLanding) c.precipitationDepth = held.depthCode;
  return c;
}

enum class ParameterEnd { kEntered, kStop };

ParameterEnd EnterParameter(TextUi& ui, int index, const HeldConditions& conditions, TableRequest& request,
                            TableParameter& parameter) {
  const ParameterSteps& steps = kSteps[index];
  const TableParameter* earlier[] = {&request.columnParameter, &request.rowParameter};
  bool clearFirst = true;
  // Where the first parameter is asked again below its refusal's messages;
  // a further refusal is asked at the same place, the earlier attempt
  // blanked, so that the attempts do not run down under the pick list.
  int againRow = 0;
  for (;;) {
    if (clearFirst) {
      ClearDialogueScreen(ui);
      againRow = 0;
    } else if (againRow > 0) {
      FillBox(ui, 1, againRow, kScreenColumns, kScreenRows, kPromptAttr);
      MoveCursor(ui, againRow, 1);
    }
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
      if (!clearFirst && againRow == 0) againRow = ui.screen.cursorRow;
      continue;
    }
    if (std::any_of(earlier, earlier + index, [&](const TableParameter* p) { return p->kind == kind; })) {
      Line(ui, "Этот параметр уже задавался!");
      Line(ui, "Нажмите любую клавишу и повторите ввод.");
      WaitAnyKey(ui);
      continue;
    }

    const int count = AskCount(ui, {.index = index, .rowCount = static_cast<int>(request.rowParameter.values.size())});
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
        ClearDialogueScreen(ui);
        Line(ui, " ПОВТОРHЫЙ ВВОД ");  // a Latin H in the middle, kept byte for byte as the help text below
        Line(ui, "");
        clearFirst = false;
        againRow = 0;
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

std::optional<TableRequest> RunCharacteristicsTable(TextUi& ui, const HeldConditions& conditions,
                                                    TakeoffOrLanding kind, bool alternateAirfield,
                                                    const NomogramSource& data, ProtocolSink& protocol,
                                                    const Calculations& calculations) {
  ui.textAttr = kPromptAttr;

  TableRequest request;
  if (!AskFileAndTitle(ui, request)) {
    ShowCursor(ui);
    return std::nullopt;
  }
  ShowExplanation(ui);
  TableParameter* parameters[] = {&request.columnParameter, &request.rowParameter, &request.paragraphParameter};
  for (int index = 0; index < 3; ++index) {
    if (EnterParameter(ui, index, conditions, request, *parameters[index]) == ParameterEnd::kStop) {
      ShowCursor(ui);
      return std::nullopt;
    }
  }

  ClearDialogueScreen(ui);
  const HeldConditions tableConditions = TableConditionsOf(conditions, kind);
  const TableResults results = ComputeTable(
      request, tableConditions, kind, alternateAirfield, data, protocol, calculations,
      [&ui](const TableRequest& r, const HeldConditions& c, int, int, int) { ShowTableProgress(ui, r, c); });
  // A file that cannot be written now (a full disk, a directory gone) does
  // not lose the computed table: another name is asked for it.
  for (;;) {
    ShowTableEnd(ui, request.fileName);
    try {
      WriteTableFile(request, results, tableConditions, kind, alternateAirfield);
      break;
    } catch (const FileIoError& error) {
      ShowFileProblem(ui, error);
      if (!AskWritableFileName(ui, {.asked = NameAsked::kAgain}, request.fileName)) {
        ShowCursor(ui);
        return std::nullopt;
      }
    }
  }
  WaitAnyKey(ui);
  ShowCursor(ui);
  return request;
}

namespace {

constexpr const char* kDefaultSheetFileName = "mtow86";

// Whether the speeds of every cell go on a page of their own: 2; anything
// else keeps them beside the rows.
bool AskSpeedsPage(TextUi& ui) {
  MoveCursor(ui, 8, 1);
  Line(ui, "   Скорости V1, VR, V2 на листе:");
  Line(ui, "     1 - у каждой строки, при ветре 0 (Enter)");
  Line(ui, "     2 - для каждой клетки, отдельной страницей");
  return ReadKeyPress(ui) == '2';
}

// The progress line; false once Esc has been pressed (the keys before it
// are dropped: the computation takes no other).
bool ShowSheetProgress(TextUi& ui, std::size_t done, std::size_t total) {
  while (KeyPressed(ui))
    if (ReadKeyPress(ui) == kKeyEsc) return false;
  const std::size_t percent = total == 0 ? 100 : done * 100 / total;
  if (done > 0 && percent == (done - 1) * 100 / total) return true;  // redrawn once a percent
  MoveCursor(ui, 12, 10);
  WriteText(ui, Cp("Выполнено "));
  WriteNumber(ui, static_cast<double>(percent), 3, 0);
  WriteText(ui, Cp(" %   (Esc - прервать без записи)"));
  UpdateScreen(ui);
  return true;
}

void ShowSheetStopped(TextUi& ui) {
  ClearDialogueScreen(ui);
  WriteCentred(ui, Cp("РАСЧЕТ ЛИСТА ПРЕРВАН, ФАЙЛ НЕ ЗАПИСАН"), 3, kPromptAttr);
  WriteCentred(ui, Cp("Нажмите любую клавишу"), 5, kPromptAttr);
  WaitAnyKey(ui);
}

}  // namespace

TableOrSheet AskTableOrSheet(TextUi& ui, const SheetOfferNames& offer) {
  ClearDialogueScreen(ui);
  WriteCentred(ui, Cp("ТАБЛИЦА ИЛИ ЛИСТ МАКСИМАЛЬНЫХ ВЗЛЕТНЫХ МАСС"), 1, kPromptAttr);
  MoveCursor(ui, 3, 1);
  Line(ui, "   1 - таблица взлетно-посадочных характеристик (Enter)");
  WriteLine(ui, Cp("   2 - лист максимальных масс ВПП ") + offer.runway);
  WriteText(ui, Cp("   3 - листы всех ВПП аэродрома ("));
  WriteNumber(ui, static_cast<double>(offer.airfieldRunways), 0, 0);
  WriteLine(ui, Cp(")"));
  Line(ui, "   Esc - выход");
  for (;;) {
    switch (ReadKeyPress(ui)) {
      case '1':
      case kKeyEnter: return TableOrSheet::kTable;
      case '2': return TableOrSheet::kRunwaySheet;
      case '3': return TableOrSheet::kAirfieldSheet;
      case kKeyEsc: return TableOrSheet::kNone;
      default: break;
    }
  }
}

std::optional<std::string> RunAirfieldSheet(TextUi& ui, const SheetDialogueInput& input) {
  ui.textAttr = kPromptAttr;
  std::string fileName = kDefaultSheetFileName;
  if (input.runways.empty() || !AskWritableFileName(ui, {.asked = NameAsked::kFirst, .headingUtf8 = kSheetHeading}, fileName)) {
    ShowCursor(ui);
    return std::nullopt;
  }
  SheetRequest request;
  request.temperatures = DefaultSheetTemperatures(input.runways.front().conditions);
  request.speedsPage = AskSpeedsPage(ui);
  request.dataFileName = input.dataFileName;
  request.dataFileDate = input.dataFileDate;
  request.madeOn = input.madeOn;

  ClearDialogueScreen(ui);
  HideCursor(ui);
  WriteCentred(ui, Cp("ИДЕТ РАСЧЕТ ЛИСТА МАКСИМАЛЬНЫХ ВЗЛЕТНЫХ МАСС"), 10, kPromptAttr);
  const SheetRun run = ComputeAirfieldSheets(request, input.runways, input.data, input.calculations,
                                             [&ui](std::size_t done, std::size_t total) {
                                               return ShowSheetProgress(ui, done, total);
                                             });
  if (run.stopped) {
    ShowSheetStopped(ui);
    ShowCursor(ui);
    return std::nullopt;
  }
  const std::vector<std::string> lines = AirfieldSheetLines(request, run.sheets);
  for (;;) {
    ShowTableEnd(ui, fileName);
    try {
      WriteAirfieldSheetFile(TableFilePath(fileName), lines);
      break;
    } catch (const FileIoError& error) {
      ShowFileProblem(ui, error);
      if (!AskWritableFileName(ui, {.asked = NameAsked::kAgain, .headingUtf8 = kSheetHeading}, fileName)) {
        ShowCursor(ui);
        return std::nullopt;
      }
    }
  }
  WaitAnyKey(ui);
  ShowCursor(ui);
  return fileName;
}

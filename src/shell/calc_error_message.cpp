#include "shell/calc_error_message.h"

#include "platform/cp866.h"
#include "shell/screen_attributes.h"

namespace {

struct CodeMessage {
  CalcError code;
  const char* text;
  int row;
  unsigned char attr;
};

constexpr CodeMessage kCodeMessages[] = {
    {1, " Мала располагаемая длина ВПП ", 21, promptAttr},
    {2, " Ветер вне допустимых пределов ", 21, promptAttr},
    {3, " Мал коэффициент сцепления ", 21, promptAttr},
    {4, " Высота аэродрома вне допустимых пределов ", 21, promptAttr},
    {5, " Высока температура воздуха ", 21, promptAttr},
    // Written over the heading, which it covers whole.
    {7, " Расчет невозможен - выход за пределы номограммы ", 20, kFailureAttr},
    {8, " Неверный угол отклонения закрылков ", 21, promptAttr},
    {9, " Недопустимый уклон ВПП  ", 21, promptAttr},
    {10, " Недопустимый боковой ветер ", 21, promptAttr},
    {11, " Недопустимое состояние ВПП ", 21, promptAttr},
    {12, " Мешает препятствие ", 21, promptAttr},
};

}  // namespace

void ShowCalcError(TextUi& ui, int menuChoice, CalcError calcError) {
  if (menuChoice == 1) WriteCentred(ui, Cp(" Взлет невозможен "), 20, kFailureAttr);
  if (menuChoice == 2) WriteCentred(ui, Cp(" Посадка невозможна "), 20, kFailureAttr);
  for (const CodeMessage& m : kCodeMessages)
    if (m.code == calcError) WriteCentred(ui, Cp(m.text), m.row, m.attr);
}

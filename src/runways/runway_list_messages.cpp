// The runway list's errors in words: English for perfcalc_batch, Russian
// for the screens, from the same problem and values.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "runways/nesting_check.h"
#include "runways/runway_list.h"

namespace {

// A number in the shortest form that reads back as the same double: a
// value just past a bound is never shown rounded onto it.
std::string Shown(double value) {
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so 32
  // is always enough and written.ec needs no check. to_chars writes no terminating zero, which is
  // why the string below is built from the range up to written.ptr. A bound of 4000 comes out as
  // "4000", without a decimal point.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// The value out of range as the file writes it: an integer in full.
std::string ValueShown(const RunwayListError& e) { return e.text.empty() ? Shown(e.value) : e.text; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Each problem reads its own fields of e; the others keep their defaults and are not looked at.
// RussianProblem reads the same fields, so a changed meaning of value, highest or text has to be
// carried into both functions.
std::string EnglishProblem(const RunwayListError& e) {
  using P = RunwayListProblem;
  const std::string cannotRead = "cannot be read: ";
  switch (e.problem) {
    // The words of strerror may sit in a buffer that the next call overwrites; joining them to a
    // std::string copies them at once.
    case P::kOpenFailed: return cannotRead + std::strerror(e.errnoValue);
    case P::kNotARegularFile: return cannotRead + "not a regular file";
    case P::kTooLarge: return cannotRead + "larger than " + std::to_string(kRunwayListMaxBytes) + " bytes";
    case P::kSyntax: return e.text;
    case P::kKeyOfTooManyParts: return "a key of more than " + std::to_string(kRunwayListMostKeyParts) + " parts";
    case P::kNestedTooDeep: return "nested more than " + std::to_string(kRunwayListMostNesting) + " deep";
    case P::kMissingKey: return "missing";
    case P::kUnknownKey: return "unknown key";
    case P::kNotANumber: return "must be a number";
    case P::kNotAText: return "must be a text in quotes";
    case P::kNotTables: return "must be one or more [[" + e.text + "]] tables";
    case P::kNotAnObstacleTable: return "must be a table: obstacle = { height = ..., distance = ... }";
    // Above 2^53 not every integer has a double of its own: 9007199254740993 held in e.value would
    // be shown as 9007199254740992. So e.text, when it is set, is printed in place of the value.
    case P::kOutOfRange: return ValueShown(e) + " is outside " + Shown(e.lowest) + " to " + Shown(e.highest);
    case P::kNotADesignator:
      return Quoted(e.text) + " is not a runway designator (01 to 36, then L, C or R where needed)";
    case P::kHeadingFarFromDesignator:
      // highest carries the tolerance here, not an upper bound, and lowest is unused. With value
      // 75, highest 5 and text "06R" this gives "75 is more than 5 degrees from the heading that
      // runway 06R names".
      return Shown(e.value) + " is more than " + Shown(e.highest) + " degrees from the heading that runway " + e.text +
             " names";
    case P::kNotAnIcaoCode: return Quoted(e.text) + " is not an ICAO code (four capital Latin letters)";
    // The finished message can name two lines: Place puts e.line in front, and firstLine here
    // tells where the code was given before.
    case P::kAirfieldTwice: return "airfield " + e.text + " is already given at line " + std::to_string(e.firstLine);
    case P::kRunwayTwice: return "runway " + e.text + " is already given at line " + std::to_string(e.firstLine);
    case P::kNoAirfield: return "no [[airfield]] in the file";
  }
  // Reached when e.problem holds none of the enumerators; the message is then just its place. The
  // switch has no default, so a compiler can warn when a new problem has no words here.
  return {};
}

// The commonest reasons a file that exists cannot be read, in Russian; the
// rest by number.
std::string RussianErrno(int errnoValue) {
  // strerror is not used for the screens, since its language follows the process's locale and need
  // not be Russian.
  if (errnoValue == EACCES || errnoValue == EPERM) return "нет доступа";
  if (errnoValue == EISDIR) return "это каталог";
  if (errnoValue == EIO) return "ошибка ввода-вывода";
  if (errnoValue == EMFILE || errnoValue == ENFILE) return "слишком много открытых файлов";
  // Any other errno keeps its number, so the cause can still be looked up: ELOOP, 40 on Linux,
  // gives "ошибка 40".
  return "ошибка " + std::to_string(errnoValue);
}

std::string RussianProblem(const RunwayListError& e) {
  using P = RunwayListProblem;
  const std::string cannotRead = "файл не читается: ";
  switch (e.problem) {
    case P::kOpenFailed: return cannotRead + RussianErrno(e.errnoValue);
    case P::kNotARegularFile: return cannotRead + "это не обычный файл";
    case P::kTooLarge: return cannotRead + "больше " + std::to_string(kRunwayListMaxBytes) + " байт";
    case P::kSyntax: return "синтаксическая ошибка TOML";  // the line says where; the parser's own words are English
    case P::kKeyOfTooManyParts: return "ключ из более чем " + std::to_string(kRunwayListMostKeyParts) + " частей";
    case P::kNestedTooDeep: return "вложенность глубже " + std::to_string(kRunwayListMostNesting) + " уровней";
    case P::kMissingKey: return "не задан";
    case P::kUnknownKey: return "неизвестный ключ";
    case P::kNotANumber: return "должно быть числом";
    case P::kNotAText: return "должно быть текстом в кавычках";
    case P::kNotTables: return "должно быть одной или несколькими таблицами [[" + e.text + "]]";
    case P::kNotAnObstacleTable: return "должно быть таблицей: obstacle = { height = ..., distance = ... }";
    case P::kOutOfRange: return ValueShown(e) + " вне пределов от " + Shown(e.lowest) + " до " + Shown(e.highest);
    case P::kNotADesignator:
      return Quoted(e.text) + " - не обозначение ВПП (от 01 до 36, затем L, C или R, где нужно)";
    case P::kHeadingFarFromDesignator:
      return "курс " + Shown(e.value) + " отличается более чем на " + Shown(e.highest) +
             " град. от курса, который называет ВПП " + e.text;
    case P::kNotAnIcaoCode: return Quoted(e.text) + " - не код ИКАО (четыре заглавные латинские буквы)";
    case P::kAirfieldTwice: return "аэродром " + e.text + " уже задан в строке " + std::to_string(e.firstLine);
    case P::kRunwayTwice: return "ВПП " + e.text + " уже задана в строке " + std::to_string(e.firstLine);
    case P::kNoAirfield: return "в файле нет ни одного [[airfield]]";
  }
  return {};
}

// "file:line: key: " before the words.
std::string Place(const RunwayListError& error) {
  std::string text = error.file;
  if (error.line > 0) {
    text += ':';
    text += std::to_string(error.line);
  }
  text += ": ";
  if (!error.key.empty()) text += error.key + ": ";
  return text;
}

}  // namespace

// No line end is added; whoever prints the message brings it.
std::string DescribeRunwayListError(const RunwayListError& error) { return Place(error) + EnglishProblem(error); }

std::string DescribeRunwayListErrorInRussian(const RunwayListError& error) {
  return Place(error) + RussianProblem(error);
}

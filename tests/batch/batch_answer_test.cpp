/*
 * Pins the text of the JSON lines a batch run writes: numbers, result lines, fatal lines and error
 * lines. Results and errors are compared as whole strings where the order of fields matters, and
 * parsed back where only the content does. The tests share no state, and each builds its own
 * BatchAnswer or FileIoError and passes it to the writer under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "batch/batch_answer.h"
#include "journal/json_text.h"
#include "platform/text/cp866.h"

namespace {

TEST(BatchAnswer, NumbersReadBackExactlyInTheShortestForm) {
  // 116.0565657386203 is one of the values the JSON library's own writer
  // gives with a needless 17th digit.
  EXPECT_EQ(JsonNumber(116.0565657386203), "116.0565657386203");
  EXPECT_EQ(JsonNumber(180.2), "180.2");
  EXPECT_EQ(JsonNumber(300), "300");
  // The sign of zero needs its own check: -0.0 == 0.0, so the comparison in the loop below would
  // not notice its loss.
  EXPECT_EQ(JsonNumber(-0.0), "-0");
  EXPECT_EQ(JsonNumber(453.0388), "453.0388");
  // JSON has no spelling for NaN or an infinity, so both come out as null and the line still
  // parses.
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(JsonNumber(-std::numeric_limits<double>::infinity()), "null");

  // The fixed seed gives the same values on each run, so a failure can be repeated. Random bit
  // patterns spread over all exponents, very small and very large alike.
  std::mt19937_64 bits(7);
  for (int i = 0; i < 100000; ++i) {
    double value;
    const std::uint64_t b = bits();
    std::memcpy(&value, &b, sizeof value);
    // Patterns that are NaN or infinite would be written as null, which get<double> cannot read.
    if (!std::isfinite(value)) continue;
    const std::string text = JsonNumber(value);
    ASSERT_EQ(nlohmann::json::parse(text).get<double>(), value) << text;
  }
}

TEST(BatchAnswer, ResultLineCarriesCodeTextsAndProtocolInUtf8) {
  BatchAnswer answer;
  answer.task = BatchTask::kTakeoff;
  answer.calcError = kCalcOutsideNomogram;
  answer.fault = "Сам не знаю";
  answer.results = {{"maxMass", 187.349}, {"massLimitReason", 3, AnswerValue::kInteger}};
  // Protocol lines are held in CP866 and must come out in UTF-8, with inner quotes escaped and the
  // trailing space kept; the fault is given in UTF-8 already.
  answer.protocol = {Cp866FromUtf8("Окончательная масса   187.3"), Cp866FromUtf8("ПАРАМЕТР - \"Д\" ")};
  EXPECT_EQ(AnswerJson(answer),
            R"({"task":"takeoff","calcError":7,"message":"Расчет невозможен - выход за пределы номограммы",)"
            R"("fault":"Сам не знаю","maxMass":187.349,"massLimitReason":3,)"
            R"("protocol":["Окончательная масса   187.3","ПАРАМЕТР - \"Д\" "]})");

  BatchAnswer noise;
  noise.task = BatchTask::kNoiseLimit;
  // With calcError left at 0 there is no message, an unset fault is left out, but an empty
  // protocol is still written as []. The kBool 0 becomes false.
  noise.results = {{"noiseEnsured", 0, AnswerValue::kBool}, {"throttleHeight", 209.6}};
  EXPECT_EQ(AnswerJson(noise),
            R"({"task":"noiseLimit","calcError":0,"noiseEnsured":false,"throttleHeight":209.6,"protocol":[]})");
}

TEST(BatchAnswer, EveryCodeOfTheShellHasItsText) {
  const std::pair<CalcError, const char*> texts[] = {
      {1, "Мала располагаемая длина ВПП"},
      {2, "Ветер вне допустимых пределов"},
      {3, "Мал коэффициент сцепления"},
      {4, "Высота аэродрома вне допустимых пределов"},
      {5, "Высока температура воздуха"},
      {7, "Расчет невозможен - выход за пределы номограммы"},
      {8, "Неверный угол отклонения закрылков"},
      {9, "Недопустимый уклон ВПП"},
      {10, "Недопустимый боковой ветер"},
      {11, "Недопустимое состояние ВПП"},
      {12, "Мешает препятствие"},
  };
  for (const auto& [code, text] : texts) {
    BatchAnswer answer;
    answer.calcError = code;
    EXPECT_EQ(nlohmann::json::parse(AnswerJson(answer)).at("message"), text);
  }
  // A code without a text gets no message.
  BatchAnswer unlisted;
  // 6 is the one number between 1 and 12 that the table above leaves out.
  unlisted.calcError = 6;
  EXPECT_FALSE(nlohmann::json::parse(AnswerJson(unlisted)).contains("message"));
}

TEST(BatchAnswer, FatalAndErrorLinesAreValidJsonWhateverTheyQuote) {
  const FileIoError missing(kIoFileNotFound, "dir/kf86v.dat", "файл dir/kf86v.dat не найден");
  EXPECT_EQ(FatalJson(BatchTask::kLanding, missing, FileIoErrorInEnglish(missing)),
            R"({"task":"landing","fatal":2,"message":"file dir/kf86v.dat not found","file":"dir/kf86v.dat"})");
  // The program's own words are English whatever the screens' report says.
  const std::pair<int, const char*> numbers[] = {
      {kIoPathNotFound, "path of f.dat not found"},
      {kIoTooManyOpenFiles, "too many open files to open f.dat"},
      {kIoAccessDenied, "access to f.dat denied, or not a regular file"},
      {kIoReadBeyondEnd, "file f.dat could not be read whole: too short, a read error, or changing"},
      {kIoWriteError, "file f.dat could not be written"},
      {7, "file f.dat: input/output error 7"},
  };
  // The Russian text inside the error must not show through; 7 stands for a number without wording
  // of its own.
  for (const auto& [number, english] : numbers)
    EXPECT_EQ(FileIoErrorInEnglish(FileIoError(number, "f.dat", "ошибка чтения файла f.dat")), english);
  // A path of bytes that are not UTF-8 still gives a line that parses.
  const FileIoError odd(kIoFileNotFound, "\xff\xfe.dat", "файл \xff\xfe.dat не найден");
  // The bytes FF and FE occur nowhere in UTF-8, and the parser throws on invalid UTF-8, so parsing
  // at all is the check.
  EXPECT_TRUE(nlohmann::json::parse(FatalJson(BatchTask::kTakeoff, odd, FileIoErrorInEnglish(odd))).is_object());
  EXPECT_EQ(nlohmann::json::parse(ErrorJson("line 3: \"x\"\t", 3, "", "")).at("error"), "line 3: \"x\"\t");
}

TEST(BatchAnswer, AnErrorCarriesItsLineInputAndField) {
  EXPECT_EQ(ErrorJson("a.jsonl line 3: unknown field \"zeta\"", 3, "a.jsonl", "zeta"),
            R"({"error":"a.jsonl line 3: unknown field \"zeta\"","line":3,"input":"a.jsonl","field":"zeta"})");
  // An empty input or field is left out of the object, not written as "".
  EXPECT_EQ(ErrorJson("line 12: not valid JSON", 12, "", ""), R"({"error":"line 12: not valid JSON","line":12})");
}

}  // namespace

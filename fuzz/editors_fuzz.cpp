// The line editors and the pick list on the virtual screen, fed any key
// stream followed by Enter and Esc: each editing ends (the stream always
// runs out, and ScriptExhausted ends the run), takes at least one key, and
// accepts only what it may: a number inside its bounds, a text within its
// length, an item of the list; left with Esc or the leaving key F2, the
// value stays as it was and the outcome names the key. The screen never
// shows "nan" or "inf" (the keys typed and the texts given never spell
// them: n and i become digits), and a pick list gives back the screen below
// it unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/screen/keys.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/pick_list.h"
#include "platform/screen/scripted_keys.h"
#include "platform/screen/text_screen.h"
#include "platform/screen/text_ui.h"

namespace {

const std::string kPrompt = "\x8f\xe0\xae\xa1\xa0: ";  // "Проба: " in CP866, 7 characters

void CheckScreen(const TextScreen& screen) {
  for (int row = 1; row <= kScreenRows; ++row) FUZZ_CHECK(!ShowsNonFinite(RowText(screen, row)), RowUtf8(screen, row));
}

// Text from the input with n and i replaced, so that it never spells "nan"
// or "inf" itself.
std::string Tamed(std::string text) {
  for (char& c : text)
    if (c == 'n' || c == 'N' || c == 'i' || c == 'I') c = '1';
  return text;
}

// Typed keys: a zero byte makes the next byte an extended key's scan code.
void TypeKeys(ScriptedKeys& keys, const std::string& stream) {
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const auto b = static_cast<unsigned char>(stream[i]);
    if (b == 0 && i + 1 < stream.size()) {
      keys.Press(ExtendedKey(static_cast<unsigned char>(stream[++i])));
    } else if (b == 'n' || b == 'N' || b == 'i' || b == 'I') {
      keys.Press('1');
    } else {
      keys.Press(b);
    }
  }
  for (int i = 0; i < 4; ++i) keys.Press(kKeyEnter).Press(kKeyEsc);
}

struct Field {
  int row, column, width;
};

Field FuzzedField(FuzzedDataProvider& in, int widest) {
  Field f{};
  f.width = in.ConsumeIntegralInRange<int>(1, widest);
  f.row = in.ConsumeIntegralInRange<int>(1, kScreenRows);
  f.column = in.ConsumeIntegralInRange<int>(1, kScreenColumns - static_cast<int>(kPrompt.size()) - f.width);
  return f;
}

double FuzzedReal(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(-1e4, 1e4) : in.ConsumeFloatingPoint<double>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int kind = in.ConsumeIntegralInRange<int>(0, 3);
  const Field field = FuzzedField(in, 20);
  const auto kPromptAttr = in.ConsumeIntegral<unsigned char>();
  const auto kFieldAttr = in.ConsumeIntegral<unsigned char>();
  const int decimals = in.ConsumeIntegralInRange<int>(0, 6);
  double lowReal = FuzzedReal(in), highReal = FuzzedReal(in);
  if (lowReal > highReal) std::swap(lowReal, highReal);
  long lowInteger = in.ConsumeIntegral<long>(), highInteger = in.ConsumeIntegral<long>();
  if (lowInteger > highInteger) std::swap(lowInteger, highInteger);
  double real = FuzzedReal(in);
  long integer = in.ConsumeIntegral<long>();
  std::string text = Tamed(in.ConsumeRandomLengthString(static_cast<std::size_t>(field.width)));

  static constexpr std::array<KeyCode, 1> kLeavingKeys{ExtendedKey(kScanF1 + 1)};
  PickListWindow window;
  window.leavingKeys = kLeavingKeys;
  window.left = in.ConsumeIntegralInRange<int>(1, kScreenColumns - 2);
  window.right = in.ConsumeIntegralInRange<int>(window.left + 2, kScreenColumns);
  window.top = in.ConsumeIntegralInRange<int>(1, kScreenRows - 2);
  window.bottom = in.ConsumeIntegralInRange<int>(window.top + 2, kScreenRows);
  window.header = Tamed(in.ConsumeRandomLengthString(20));
  std::vector<std::string> items(in.ConsumeIntegralInRange<std::size_t>(1, 30));
  for (std::string& item : items) item = Tamed(in.ConsumeRandomLengthString(30));
  const int initialChoice = in.ConsumeIntegral<int>();

  ScriptedKeys keys;
  TypeKeys(keys, in.ConsumeRemainingBytesAsString());
  const std::size_t keyCount = keys.keys.size();
  TextUi ui(keys);
  // Digits and colours everywhere, so that a pick list that gives back the
  // wrong cells is seen (and the pattern spells nothing).
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenColumns; ++c)
      ui.screen.cells[r][c] = {static_cast<unsigned char>('0' + (r * 7 + c * 13) % 10),
                               static_cast<unsigned char>(r * 16 + c)};
  std::size_t rounds = 0;
  try {
    for (;;) {
      const std::size_t before = keys.keysRead;
      // F2 leaves every field and the list as Esc does, the value unchanged.
      const long integerBefore = integer;
      const double realBefore = real;
      const std::string textBefore = text;
      FieldOutcome outcome;
      switch (kind) {
        case 0:
          outcome = EditInteger(ui,
                                {.prompt = kPrompt, .row = field.row, .column = field.column, .width = field.width,
                                 .lowest = lowInteger, .highest = highInteger, .promptAttr = kPromptAttr,
                                 .fieldAttr = kFieldAttr, .leavingKeys = kLeavingKeys},
                                integer);
          if (outcome.end == FieldEnd::kAccepted)
            FUZZ_CHECK(lowInteger <= integer && integer <= highInteger, std::to_string(integer));
          else
            FUZZ_CHECK(integer == integerBefore, "a field left without Enter changed its value");
          break;
        case 1:
          outcome = EditReal(ui,
                             {.prompt = kPrompt, .row = field.row, .column = field.column, .width = field.width,
                              .decimals = decimals, .lowest = lowReal, .highest = highReal, .promptAttr = kPromptAttr,
                              .fieldAttr = kFieldAttr, .leavingKeys = kLeavingKeys},
                             real);
          if (outcome.end == FieldEnd::kAccepted)
            FUZZ_CHECK(std::isfinite(real) && lowReal <= real && real <= highReal, std::to_string(real));
          else
            FUZZ_CHECK(std::memcmp(&real, &realBefore, sizeof real) == 0,
                       "a field left without Enter changed its value");
          break;
        case 2:
          outcome = EditString(ui,
                               {.prompt = kPrompt, .row = field.row, .column = field.column, .maxLength = field.width,
                                .promptAttr = kPromptAttr, .fieldAttr = kFieldAttr, .leavingKeys = kLeavingKeys},
                               text);
          if (outcome.end == FieldEnd::kAccepted)
            FUZZ_CHECK(text.size() <= static_cast<std::size_t>(field.width), text);
          else
            FUZZ_CHECK(text == textBefore, "a field left without Enter changed its text");
          break;
        default: {
          const TextScreen below = ui.screen;
          const PickOutcome pick = ShowPickList(ui, window, items, initialChoice);
          outcome = pick.outcome;
          FUZZ_CHECK(1 <= pick.choice && pick.choice <= static_cast<int>(items.size()), std::to_string(pick.choice));
          FUZZ_CHECK(ui.screen == below, "the screen below the pick list was not restored");
          break;
        }
      }
      FUZZ_CHECK(outcome.end != FieldEnd::kLeavingKey || outcome.key == kLeavingKeys[0], "left with another key");
      CheckScreen(ui.screen);
      CheckScreen(keys.shown);
      FUZZ_CHECK(keys.keysRead > before, "an editing ended without reading a key");
      FUZZ_CHECK(++rounds <= keyCount, "more editings than keys");
    }
  } catch (const ScriptExhausted&) {
  }
  CheckScreen(keys.shown);
  return 0;
}

// Key reading: extended keys in two codes, the key-waiting test, showing
// the screen when a key is awaited.
#include <gtest/gtest.h>

#include "platform/screen/scripted_keys.h"
#include "platform/screen/text_ui.h"

namespace {

TEST(Keys, WaitKeyGivesZeroThenTheScanCodeOfAnExtendedKey) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Press(kKeyLeft).Type("a").Press(kKeyPgDn);
  EXPECT_EQ(WaitKey(ui), 0);
  EXPECT_TRUE(KeyPressed(ui));  // the scan code is still owed
  EXPECT_EQ(WaitKey(ui), 0x4B);
  EXPECT_EQ(WaitKey(ui), 'a');
  EXPECT_EQ(ReadKeyPress(ui), kKeyPgDn);  // read whole, nothing owed
  EXPECT_FALSE(KeyPressed(ui));
  EXPECT_THROW(WaitKey(ui), ScriptExhausted);
}

TEST(Keys, HalfReadExtendedKeyIsFinishedByTheNextWholeRead) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Press(kKeyHome);
  EXPECT_EQ(WaitKey(ui), 0);
  EXPECT_EQ(ReadKeyPress(ui), kKeyHome);
}

TEST(Keys, TheDeviceIsShownTheScreenWhenAKeyIsAwaited) {
  ScriptedKeys keys;
  TextUi ui{keys};
  keys.Type("xy");
  WriteAt(ui, "first", 1, 1, 0x1F);
  WaitKey(ui);
  WriteAt(ui, "second", 1, 1, 0x1F);
  WaitKey(ui);
  ASSERT_EQ(keys.screenAtKey.size(), 2u);
  EXPECT_EQ(TextAt(keys.screenAtKey[0], 1, 1, 6), "first ");
  EXPECT_EQ(TextAt(keys.screenAtKey[1], 1, 1, 6), "second");
  Beep(ui);
  ASSERT_EQ(keys.Beeps(), 1u);
  EXPECT_EQ(keys.beepsAfterKeys[0], 2u);
}

}  // namespace

/*
 * Maps whole key presses to commands; a key without one, such as Delete or a letter, comes out as
 * kCmdOther instead of being skipped.
 */
#include "platform/screen/key_command.h"

KeyCommand CommandOfKey(KeyCode key) {
  if (IsExtendedKey(key)) {
    switch (ScanCodeOf(key)) {
      case kScanLeft: return kCmdLeft;
      case kScanRight: return kCmdRight;
      case kScanUp: return kCmdUp;
      case kScanDown: return kCmdDown;
      case kScanPgUp: return kCmdPgUp;
      case kScanPgDn: return kCmdPgDn;
      case kScanHome: return kCmdHome;
      case kScanEnd: return kCmdEnd;
      default: return kCmdOther;
    }
  }
  switch (key) {
    case kKeyEnter: return kCmdEnter;
    case kKeyEsc: return kCmdEsc;
    case kKeySpace: return kCmdSpace;
    case kKeyTab: return kCmdTab;
    default: return kCmdOther;
  }
}

// Through WaitKey, so that an extended key's scan code owed by an earlier
// WaitKey is taken first.
KeyCommand ReadKeyCommand(TextUi& ui) {
  // WaitKey gives Left as 0 and then 0x4B; the second call joins them into 0x14B, which becomes
  // kCmdLeft. Without it the scan code would be left for the next read.
  const unsigned char code = WaitKey(ui);
  return CommandOfKey(code == 0 ? ExtendedKey(WaitKey(ui)) : code);
}

KeyCommand ReadKeyCommand(KeySource& keys) { return CommandOfKey(keys.ReadKey()); }

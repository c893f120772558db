/*
 * Waits for one key press and turns it into a KeyCommand; an extended key arrives as 0 followed by
 * its scan code.
 */
#include "shell/key_command.h"

KeyCommand ReadKeyCommand(TextUi& ui) {
  const unsigned char code = WaitKey(ui);
  if (code == 0) {
    // Read even for keys not listed, or the scan code would pass for the next key press.
    switch (WaitKey(ui)) {  // the scan code of an extended key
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
  switch (code) {
    case kKeyEnter: return kCmdEnter;
    case kKeyEsc: return kCmdEsc;
    case kKeySpace: return kCmdSpace;
    case kKeyTab: return kCmdTab;
    default: return kCmdOther;
  }
}

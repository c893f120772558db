#pragma once
// Key codes as a PC keyboard gives them: a character key is its CP866 byte
// (Enter 13, Esc 27, Tab 9, Backspace 8); an extended key (arrows, PgUp,
// Home, Delete, function keys) is 256 plus its scan code. WaitKey hands an
// extended key on as two codes, 0 and then the scan code.
using KeyCode = int;

inline constexpr KeyCode ExtendedKey(unsigned char scanCode) { return 0x100 | scanCode; }
inline constexpr bool IsExtendedKey(KeyCode key) { return key >= 0x100; }
inline constexpr unsigned char ScanCodeOf(KeyCode key) { return static_cast<unsigned char>(key & 0xFF); }

inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeySpace = 32;

inline constexpr unsigned char kScanHome = 0x47;
inline constexpr unsigned char kScanUp = 0x48;
inline constexpr unsigned char kScanPgUp = 0x49;
inline constexpr unsigned char kScanLeft = 0x4B;
inline constexpr unsigned char kScanRight = 0x4D;
inline constexpr unsigned char kScanEnd = 0x4F;
inline constexpr unsigned char kScanDown = 0x50;
inline constexpr unsigned char kScanPgDn = 0x51;
inline constexpr unsigned char kScanInsert = 0x52;
inline constexpr unsigned char kScanDelete = 0x53;
inline constexpr unsigned char kScanF1 = 0x3B;  // F1..F10 are 0x3B..0x44

inline constexpr KeyCode kKeyHome = ExtendedKey(kScanHome);
inline constexpr KeyCode kKeyUp = ExtendedKey(kScanUp);
inline constexpr KeyCode kKeyPgUp = ExtendedKey(kScanPgUp);
inline constexpr KeyCode kKeyLeft = ExtendedKey(kScanLeft);
inline constexpr KeyCode kKeyRight = ExtendedKey(kScanRight);
inline constexpr KeyCode kKeyEnd = ExtendedKey(kScanEnd);
inline constexpr KeyCode kKeyDown = ExtendedKey(kScanDown);
inline constexpr KeyCode kKeyPgDn = ExtendedKey(kScanPgDn);
inline constexpr KeyCode kKeyInsert = ExtendedKey(kScanInsert);
inline constexpr KeyCode kKeyDelete = ExtendedKey(kScanDelete);

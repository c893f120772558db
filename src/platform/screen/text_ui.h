#pragma once
// The text-mode toolkit the screens are written with: a context holding the
// virtual screen, the device it is shown on and the current text attribute,
// and free functions over it for writing, framing, cursor control and keys.
// Writing only changes the virtual screen; it reaches the device when the
// program waits for a key (or calls UpdateScreen), so a dialogue draws a
// whole screen and the terminal shows it in one go.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/keys.h"
#include "platform/screen/text_device.h"
#include "platform/screen/text_screen.h"

// The six characters of a frame: vertical, horizontal, lower right, upper
// right, lower left, upper left (CP866 bytes).
using FrameCharacters = std::array<unsigned char, 6>;
inline constexpr FrameCharacters kDoubleFrame = {0xBA, 0xCD, 0xBC, 0xBB, 0xC8, 0xC9};
inline constexpr FrameCharacters kSingleFrame = {0xB3, 0xC4, 0xD9, 0xBF, 0xC0, 0xDA};

struct TextUi {
  explicit TextUi(TextDevice& device) : device(&device), keys(&device) {}
  TextScreen screen;
  TextDevice* device;  // where the screen is shown
  KeySource* keys;     // where keys come from: the device, or the device and a chart window together
  unsigned char textAttr = 0x07;  // the attribute of ClearScreen and of writes at the cursor
  FrameCharacters frame = kDoubleFrame;
  int pendingScanCode = -1;  // the second code of an extended key that WaitKey owes
};

// Screen.
void SetFrameCharacters(TextUi& ui, const FrameCharacters& frame);
void ClearScreen(TextUi& ui);  // blanks in the text attribute, cursor to the top left
// A frame on the rectangle; a non-empty header is centred in the top border.
void DrawFramedBox(TextUi& ui, int left, int top, int right, int bottom, unsigned char frameAttr,
                   unsigned char headerAttr, std::string_view header);
// Writes at a place without moving the cursor; text beyond column 80 is cut.
void WriteAt(TextUi& ui, std::string_view cp866, int row, int column, unsigned char attr);
// Writes centred on the 80-column row.
void WriteCentred(TextUi& ui, std::string_view cp866, int row, unsigned char attr);
int CentredColumn(std::string_view cp866);
// Fills a rectangle with blanks in attr.
void FillBox(TextUi& ui, int left, int top, int right, int bottom, unsigned char attr);

// Writing at the cursor, in the text attribute, as a console does: the
// cursor advances, wraps at column 80, and the screen scrolls up below row 25.
void MoveCursor(TextUi& ui, int row, int column);
void WriteText(TextUi& ui, std::string_view cp866);
void WriteNumber(TextUi& ui, double value, int width, int decimals);  // the w:d form
void WriteLineEnd(TextUi& ui);
void WriteLine(TextUi& ui, std::string_view cp866);  // the text, then a line end

void HideCursor(TextUi& ui);
void ShowCursor(TextUi& ui);

// The cells of a rectangle and the cursor, taken before a window is drawn
// over them and put back when it closes.
struct SavedWindow {
  int left = 1, top = 1, right = 0, bottom = 0;
  std::vector<ScreenCell> cells;
  int cursorColumn = 1, cursorRow = 1;
  bool cursorVisible = true;
  CursorShape cursorShape = CursorShape::kLine;
};
SavedWindow SaveWindow(const TextUi& ui, int left, int top, int right, int bottom);
void RestoreWindow(TextUi& ui, const SavedWindow& saved);

// Keys and sound. Keys are read from ui.keys.
void UpdateScreen(TextUi& ui);  // shows the screen now (e.g. a waiting text)
void Beep(TextUi& ui);
// Waits for one key: a character gives its code; an extended key gives 0
// and its scan code at the next call.
unsigned char WaitKey(TextUi& ui);
// True when a key is waiting (WaitKey would return at once).
bool KeyPressed(TextUi& ui);
// Waits for one key and returns it whole (extended keys as ExtendedKey).
KeyCode ReadKeyPress(TextUi& ui);

#pragma once
// What a terminal of 80 x 25 shows after the bytes a full-screen program has
// written: enough of the xterm control sequences that curses uses (cursor
// moves, erasing, inserting and deleting, scrolling, repeating) to know the
// text on the screen, which a wait for a prompt must look at, since curses
// sends only the cells that changed. Colours and modes are ignored.
#include <string>
#include <string_view>
#include <vector>

struct ScreenModel {
  ScreenModel();

  void Feed(std::string_view bytes);
  bool Shows(std::string_view utf8) const;  // on one row
  std::string Text() const;                 // the rows, each ending in a line feed

  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

 private:
  void Put(char32_t c);
  void Control(char c);
  void Sequence(char final, const std::string& parameters);
  void LineFeed();
  void Scroll(int top, int bottom, int lines);  // lines > 0 up, < 0 down
  void Clear(int row, int from, int to);
  int Parameter(const std::string& parameters, int index, int missing) const;

  std::vector<std::u32string> cells_;
  int row_ = 0, column_ = 0;
  int savedRow_ = 0, savedColumn_ = 0;
  int top_ = 0, bottom_ = kRows - 1;
  bool wrapPending_ = false;
  char32_t last_ = U' ';
  // The parser's state between bytes.
  enum class State { kText, kEscape, kCsi, kCharset, kOsc } state_ = State::kText;
  std::string sequence_;
  char32_t utf8Code_ = 0;
  int utf8Left_ = 0;
};

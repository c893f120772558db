/*
 * Keeps the grid of characters a terminal would show after the bytes it has been fed. Feed takes
 * the bytes one at a time through a small state machine: printable characters go to Put, control
 * characters to Control, and completed escape sequences to Sequence, which all move one shared
 * cursor and edit the same cells. The state lives in members, so a sequence or a UTF-8 character
 * may be split between two calls. Colours are dropped; Text and Shows turn the grid back into
 * UTF-8 for searching.
 */
#include "screen_model.h"

#include <algorithm>
#include <cstdlib>

ScreenModel::ScreenModel() : cells_(kRows, std::u32string(kColumns, U' ')) {}

void ScreenModel::Feed(std::string_view bytes) {
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    switch (state_) {
      case State::kEscape:
        // Set first, so an escape with an unhandled letter uses up that one byte and text resumes.
        state_ = State::kText;
        if (ch == '[') {
          state_ = State::kCsi;
          sequence_.clear();
        } else if (ch == ']') {
          state_ = State::kOsc;
        } else if (ch == '(' || ch == ')' || ch == '*' || ch == '+') {
          state_ = State::kCharset;
        } else if (ch == '7') {
          savedRow_ = row_;
          savedColumn_ = column_;
        } else if (ch == '8') {
          row_ = savedRow_;
          column_ = savedColumn_;
          wrapPending_ = false;
        } else if (ch == 'M') {
          // Reverse index: at the top margin the region moves down a row instead of the cursor
          // moving up.
          if (row_ == top_) Scroll(top_, bottom_, -1);
          else if (row_ > 0) --row_;
        } else if (ch == 'D') {
          LineFeed();
        } else if (ch == 'E') {
          column_ = 0;
          LineFeed();
        }
        continue;
      case State::kCsi:
        // A byte from 0x40 to 0x7e ends the sequence; whatever came before it is kept as
        // parameters.
        if (b >= 0x40 && b <= 0x7e) {
          state_ = State::kText;
          Sequence(ch, sequence_);
        } else {
          sequence_ += ch;
        }
        continue;
      case State::kCharset:
        // Swallows the one byte that names the character set, so that it is not shown as text.
        state_ = State::kText;
        continue;
      case State::kOsc:
        if (ch == '\a') state_ = State::kText;
        if (ch == '\x1b') state_ = State::kEscape;  // the string terminator ESC backslash
        continue;
      case State::kText:
        break;
    }
    // Each continuation byte adds six bits. For the bytes D0 92, the lead leaves 0x10 and the next
    // gives 0x10 << 6 | 0x12 = 0x412, which is then put on the screen.
    if (utf8Left_ > 0 && (b & 0xC0) == 0x80) {
      utf8Code_ = (utf8Code_ << 6) | (b & 0x3F);
      if (--utf8Left_ == 0) Put(utf8Code_);
      continue;
    }
    // Any other byte abandons a character left incomplete, and is then handled in its own right.
    utf8Left_ = 0;
    if (b == 0x1b) {
      state_ = State::kEscape;
    } else if (b < 0x20 || b == 0x7f) {
      Control(ch);
    } else if (b < 0x80) {
      Put(b);
    } else if ((b & 0xE0) == 0xC0) {
      utf8Code_ = b & 0x1F;
      utf8Left_ = 1;
    } else if ((b & 0xF0) == 0xE0) {
      utf8Code_ = b & 0x0F;
      utf8Left_ = 2;
    } else if ((b & 0xF8) == 0xF0) {
      utf8Code_ = b & 0x07;
      utf8Left_ = 3;
    }
  }
}

// Filling the last column leaves the cursor there with a wrap pending; only the next character
// moves to a new row. Without the delay, a character in the bottom right corner would scroll the
// screen at once.
void ScreenModel::Put(char32_t c) {
  if (wrapPending_) {
    wrapPending_ = false;
    column_ = 0;
    LineFeed();
  }
  cells_[row_][column_] = c;
  last_ = c;
  if (column_ == kColumns - 1) wrapPending_ = true;
  else ++column_;
}

void ScreenModel::Control(char c) {
  switch (c) {
    case '\r': column_ = 0; wrapPending_ = false; break;
    case '\n': case '\v': case '\f': LineFeed(); break;
    case '\b': if (column_ > 0) --column_; wrapPending_ = false; break;
    // Tab stops are every eight columns: from column 3 the cursor goes to 8, and never beyond the
    // last column.
    case '\t': column_ = std::min(kColumns - 1, (column_ / 8 + 1) * 8); break;
    default: break;
  }
}

// Keeps the column. Only the bottom margin scrolls; a cursor below the region moves down until the
// last row and stays there.
void ScreenModel::LineFeed() {
  wrapPending_ = false;
  if (row_ == bottom_) Scroll(top_, bottom_, 1);
  else if (row_ < kRows - 1) ++row_;
}

// Positive lines move the text up, negative ones down, within top to bottom inclusive. With rows 0
// to 4 and lines = 2, rows 2 to 4 move to 0 to 2, and rows 3 and 4 are blanked. A count above the
// height of the region just clears it.
void ScreenModel::Scroll(int top, int bottom, int lines) {
  if (top > bottom) return;
  const int span = bottom - top + 1;
  const int n = std::min(std::abs(lines), span);
  if (lines > 0) {
    std::rotate(cells_.begin() + top, cells_.begin() + top + n, cells_.begin() + bottom + 1);
    for (int r = bottom - n + 1; r <= bottom; ++r) cells_[r].assign(kColumns, U' ');
  } else {
    std::rotate(cells_.begin() + top, cells_.begin() + bottom + 1 - n, cells_.begin() + bottom + 1);
    for (int r = top; r < top + n; ++r) cells_[r].assign(kColumns, U' ');
  }
}

// Both ends are included and cut to the row's width, so callers may pass a range that runs over
// the edge. The row itself is not checked.
void ScreenModel::Clear(int row, int from, int to) {
  for (int c = std::max(0, from); c <= std::min(kColumns - 1, to); ++c) cells_[row][c] = U' ';
}

// Skips index semicolons and reads the number there. In "5;10" index 1 gives 10; in ";10" index 0
// is empty and gives missing. A written 0 is returned as 0, not as missing.
int ScreenModel::Parameter(const std::string& parameters, int index, int missing) const {
  std::size_t at = 0;
  for (int k = 0; k < index; ++k) {
    at = parameters.find(';', at);
    if (at == std::string::npos) return missing;
    ++at;
  }
  if (at >= parameters.size() || parameters[at] == ';') return missing;
  return std::atoi(parameters.c_str() + at);
}

void ScreenModel::Sequence(char final, const std::string& parameters) {
  // Private sequences, such as the ones that switch terminal modes, leave the grid and the cursor
  // alone.
  if (!parameters.empty() && (parameters[0] == '?' || parameters[0] == '>' || parameters[0] == '=')) return;
  // For counts and positions a written 0 acts as 1.
  const int n = std::max(1, Parameter(parameters, 0, 1));
  const auto clampRow = [](int r) { return std::clamp(r, 0, kRows - 1); };
  const auto clampColumn = [](int c) { return std::clamp(c, 0, kColumns - 1); };
  // Repeating goes through Put, which still has to see a pending wrap; after a cursor movement the
  // old one no longer applies.
  if (final != 'b') wrapPending_ = false;
  switch (final) {
    case 'H': case 'f':
      // Positions arrive counted from 1: "12;40" becomes row 11, column 39.
      row_ = clampRow(Parameter(parameters, 0, 1) - 1);
      column_ = clampColumn(Parameter(parameters, 1, 1) - 1);
      break;
    case 'd': row_ = clampRow(n - 1); break;
    case 'G': case '`': column_ = clampColumn(n - 1); break;
    case 'A': row_ = clampRow(row_ - n); break;
    case 'B': row_ = clampRow(row_ + n); break;
    case 'C': column_ = clampColumn(column_ + n); break;
    case 'D': column_ = clampColumn(column_ - n); break;
    case 'E': row_ = clampRow(row_ + n); column_ = 0; break;
    case 'F': row_ = clampRow(row_ - n); column_ = 0; break;
    case 'K': {
      const int mode = Parameter(parameters, 0, 0);
      if (mode == 0) Clear(row_, column_, kColumns - 1);
      if (mode == 1) Clear(row_, 0, column_);
      if (mode == 2) Clear(row_, 0, kColumns - 1);
      break;
    }
    case 'J': {
      const int mode = Parameter(parameters, 0, 0);
      if (mode == 0) {
        Clear(row_, column_, kColumns - 1);
        for (int r = row_ + 1; r < kRows; ++r) Clear(r, 0, kColumns - 1);
      } else if (mode == 1) {
        for (int r = 0; r < row_; ++r) Clear(r, 0, kColumns - 1);
        Clear(row_, 0, column_);
      } else {
        for (int r = 0; r < kRows; ++r) Clear(r, 0, kColumns - 1);
      }
      break;
    }
    case 'X': Clear(row_, column_, column_ + n - 1); break;
    case '@': {
      std::u32string& line = cells_[row_];
      // Blanks push the rest of the row right, and the resize cuts off what passed the edge, so
      // each row keeps exactly kColumns cells.
      line.insert(static_cast<std::size_t>(column_), static_cast<std::size_t>(std::min(n, kColumns - column_)), U' ');
      line.resize(kColumns);
      break;
    }
    case 'P': {
      std::u32string& line = cells_[row_];
      // The opposite of '@': the rest of the row closes up to the left and blanks fill the end.
      line.erase(static_cast<std::size_t>(column_), static_cast<std::size_t>(std::min(n, kColumns - column_)));
      line.resize(kColumns, U' ');
      break;
    }
    // Inserting or deleting rows is a scroll of the part from the cursor to the bottom margin, and
    // does nothing outside the region.
    case 'L': if (row_ >= top_ && row_ <= bottom_) Scroll(row_, bottom_, -n); break;
    case 'M': if (row_ >= top_ && row_ <= bottom_) Scroll(row_, bottom_, n); break;
    case 'S': Scroll(top_, bottom_, n); break;
    case 'T': Scroll(top_, bottom_, -n); break;
    case 'r':
      // Missing margins mean the full height. Setting them also sends the cursor to the top left.
      top_ = clampRow(Parameter(parameters, 0, 1) - 1);
      bottom_ = clampRow(Parameter(parameters, 1, kRows) - 1);
      row_ = 0;
      column_ = 0;
      break;
    case 'b': for (int k = 0; k < n; ++k) Put(last_); break;
    default: break;  // colours, modes, reports
  }
}

namespace {
// The reverse of the decoding in Feed: 0x412 gives 0xC0 | 0x10 and 0x80 | 0x12, the bytes D0 92.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
}  // namespace

// Rows keep their trailing blanks and each ends in a newline, which Shows relies on to find where
// a row stops.
std::string ScreenModel::Text() const {
  std::string text;
  for (const std::u32string& row : cells_) {
    for (char32_t c : row) AppendUtf8(text, c);
    text += '\n';
  }
  return text;
}

bool ScreenModel::Shows(std::string_view utf8) const {
  const std::string text = Text();
  std::size_t at = 0;
  while ((at = text.find(utf8, at)) != std::string::npos) {
    const std::size_t lineEnd = text.find('\n', at);
    // The match has to end before its row's newline, so a text that itself contains a line break
    // is never found.
    if (lineEnd >= at + utf8.size()) return true;
    ++at;
  }
  return false;
}

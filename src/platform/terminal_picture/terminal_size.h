#pragma once
// The size of the terminal behind a file descriptor, asked in this one
// place: the cells, and their size in pixels where the terminal tells it.
struct TerminalSize {
  int columns = 80, rows = 25;
  int cellWidthPixels = 0, cellHeightPixels = 0;  // 0 when the terminal does not tell
  bool operator==(const TerminalSize&) const = default;
};

// 80 x 25 without pixel sizes when fd is no terminal or gives no size.
TerminalSize CurrentTerminalSize(int fd);

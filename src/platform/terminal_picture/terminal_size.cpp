/*
 * Asks the terminal driver for the window size and derives the cell size by whole division: 644
 * pixels over 80 columns give 8.
 */
#include "platform/terminal_picture/terminal_size.h"

#include <sys/ioctl.h>

TerminalSize CurrentTerminalSize(int fd) {
  winsize size{};
  TerminalSize s;
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return s;
  s.columns = size.ws_col;
  s.rows = size.ws_row;
  if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    s.cellWidthPixels = size.ws_xpixel / size.ws_col;
    s.cellHeightPixels = size.ws_ypixel / size.ws_row;
  }
  return s;
}

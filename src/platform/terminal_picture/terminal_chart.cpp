/*
 * Turns a canvas into terminal bytes and keeps that picture on the screen through redraws, resizes
 * and closing. RenderCanvasForTerminal builds the bytes, either as a sixel drawn by this program
 * or through chafa in a 4:3 box of cells. TerminalChartDisplay wraps them in cursor and clearing
 * escapes and writes them to its descriptor. TerminalCanvasScreen adds the takeover of the screen,
 * whose size decides the picture's area and whose note is written again after each picture. The
 * shown flags of display and takeover are separate, and both have to be reset before a redraw at a
 * new size.
 */
#include "platform/terminal_picture/terminal_chart.h"

#include "platform/terminal_picture/sixel_picture.h"
#include "platform/terminal_picture/terminal_size.h"
#include "platform/terminal_picture/terminal_takeover.h"
#include "platform/text/cp866.h"

#include <chafa.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kAspectWidth = 4, kAspectHeight = 3;
constexpr int kAssumedCellWidth = 8, kAssumedCellHeight = 16;  // a usual cell, twice as tall as wide

// The escapes the display writes itself around the library's picture.
constexpr char kCursorHome[] = "\x1b[H";
constexpr char kHideCursor[] = "\x1b[?25l";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kResetAttributes[] = "\x1b[0m";
// Erasing does not move the cursor, which is why Close sends kCursorHome after it.
constexpr char kClearScreen[] = "\x1b[2J";
constexpr char kDeleteKittyImages[] = "\x1b_Ga=d\x1b\\";  // every visible placement

// k16 leaves the switch and shares the final return, so a value outside the enumeration also gives
// 16 colours.
ChafaCanvasMode CanvasModeOf(ChartColourDepth colours) {
  switch (colours) {
    case ChartColourDepth::kTrueColour: return CHAFA_CANVAS_MODE_TRUECOLOR;
    case ChartColourDepth::k256: return CHAFA_CANVAS_MODE_INDEXED_256;
    case ChartColourDepth::k16: break;
    case ChartColourDepth::k8: return CHAFA_CANVAS_MODE_INDEXED_8;
  }
  return CHAFA_CANVAS_MODE_INDEXED_16;
}

ChafaPixelMode PixelModeOf(ChartForm form) {
  switch (form) {
    case ChartForm::kSixel: return CHAFA_PIXEL_MODE_SIXELS;
    case ChartForm::kKitty: return CHAFA_PIXEL_MODE_KITTY;
    case ChartForm::kIterm: return CHAFA_PIXEL_MODE_ITERM2;
    default: break;
  }
  return CHAFA_PIXEL_MODE_SYMBOLS;
}

// Four bytes a pixel, row after row without padding, which is the stride the drawing call is
// given. The mask keeps the index within the 16 palette entries whatever the upper bits hold.
std::vector<std::uint8_t> RgbaOf(const Canvas& canvas) {
  std::vector<std::uint8_t> rgba(canvas.pixels.size() * 4);
  for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
    const RgbColour c = kStandardPalette[canvas.pixels[i] & 0x0F];
    rgba[i * 4] = c.r;
    rgba[i * 4 + 1] = c.g;
    rgba[i * 4 + 2] = c.b;
    rgba[i * 4 + 3] = 0xFF;
  }
  return rgba;
}

// A terminal description with every sequence the picture may use, so that
// the bytes depend only on the form and colours asked for, not on TERM.
ChafaTermInfo* FullTermInfo() {
  ChafaTermDb* db = chafa_term_db_new();
  gchar* envp[] = {const_cast<gchar*>("TERM=xterm-256color"), nullptr};
  ChafaTermInfo* info = chafa_term_db_detect(db, envp);
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
  // Only sequences that info lacks are copied from the fallback; those it already has stay. The
  // caller owns the returned info and must unref it.
  chafa_term_info_supplement(info, fallback);
  chafa_term_info_unref(fallback);
  chafa_term_db_unref(db);
  return info;
}

}  // namespace

// Tries the full height first and narrows the width to match; only if that is too wide does it
// take the full width and cut the rows. Adding half the divisor before dividing rounds to the
// nearest cell. With 80 x 25 cells of 8 x 16 pixels, wide is (3200 + 24) / 48 = 67, so the result
// is 67 x 25.
ChartCells FitChartCells(const TerminalSize& terminal) {
  const int columns = terminal.columns;
  const int rows = terminal.rows;
  int cellWidthPixels = terminal.cellWidthPixels;
  int cellHeightPixels = terminal.cellHeightPixels;
  if (cellWidthPixels <= 0 || cellHeightPixels <= 0) {
    cellWidthPixels = kAssumedCellWidth;
    cellHeightPixels = kAssumedCellHeight;
  }
  // At least one cell each way, even for a zero or negative area; the clamp below also needs rows
  // to be no less than 1.
  ChartCells cells{std::max(columns, 1), std::max(rows, 1)};
  // Width in pixels : height in pixels = 4 : 3, rounded to whole cells.
  const long wide = (2L * cells.rows * cellHeightPixels * kAspectWidth + kAspectHeight * cellWidthPixels) /
                    (2L * kAspectHeight * cellWidthPixels);
  if (wide <= cells.columns) {
    cells.columns = std::max(1, static_cast<int>(wide));
  } else {
    // For 40 x 25 cells of 8 x 16 pixels, wide is 67 and does not fit, so tall is (1920 + 64) /
    // 128 = 15 and the result is 40 x 15, or 320 x 240 pixels.
    const long tall = (2L * cells.columns * cellWidthPixels * kAspectHeight + kAspectWidth * cellHeightPixels) /
                      (2L * kAspectWidth * cellHeightPixels);
    cells.rows = std::clamp(static_cast<int>(tall), 1, cells.rows);
  }
  return cells;
}

std::string RenderCanvasForTerminal(const Canvas& canvas, ChartForm form, int columns, int rows,
                                    ChartColourDepth colours, int cellWidthPixels, int cellHeightPixels) {
  if (form == ChartForm::kWindow || form == ChartForm::kText || form == ChartForm::kStatusOnly) return {};
  const ChartCells cells = FitChartCells(
      {.columns = columns, .rows = rows, .cellWidthPixels = cellWidthPixels, .cellHeightPixels = cellHeightPixels});
  if (form == ChartForm::kSixel) {
    // Drawn here, the screen colours exact and the lines crisp (sixel_picture.h),
    // in the whole terminal; one too small for the canvas's own size gets
    // chafa's picture, shrunk to fit.
    const bool cellKnown = cellWidthPixels > 0 && cellHeightPixels > 0;
    const int widthPixels = columns * (cellKnown ? cellWidthPixels : kAssumedCellWidth);
    const int heightPixels = rows * (cellKnown ? cellHeightPixels : kAssumedCellHeight);
    // With the assumed 8 x 16 cell, 80 x 24 cells give 640 x 384 pixels, enough for a 640 x 350
    // canvas; 79 columns give 632 and go on to chafa.
    if (widthPixels >= kCanvasWidth && heightPixels >= kCanvasHeight)
      return SixelOfCanvas(canvas, SixelScaleFor(widthPixels, heightPixels));
  }

  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                                                     CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BRAILLE));
  // The empty braille cell would stand in for a blank, and not every font draws it blank.
  chafa_symbol_map_remove_by_range(symbols, 0x2800, 0x2800);
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, cells.columns, cells.rows);
  // The same test and fallback as in FitChartCells, so that chafa works with the cell shape the
  // area was fitted to.
  if (cellWidthPixels > 0 && cellHeightPixels > 0)
    chafa_canvas_config_set_cell_geometry(config, cellWidthPixels, cellHeightPixels);
  else
    chafa_canvas_config_set_cell_geometry(config, kAssumedCellWidth, kAssumedCellHeight);
  chafa_canvas_config_set_pixel_mode(config, PixelModeOf(form));
  // The colour depth matters only for symbols; the image forms are handed over in full colour.
  chafa_canvas_config_set_canvas_mode(config, form == ChartForm::kSymbols ? CanvasModeOf(colours)
                                                                          : CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_symbol_map(config, symbols);
  // The chart is flat colour: dithering would only speckle it.
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
  chafa_canvas_config_set_work_factor(config, 1.0f);

  // The canvas takes its own copy of the configuration, so every setting has to be made before
  // this call.
  ChafaCanvas* picture = chafa_canvas_new(config);
  const std::vector<std::uint8_t> rgba = RgbaOf(canvas);
  // Reads kCanvasWidth x kCanvasHeight pixels, so canvas.pixels must hold that many.
  chafa_canvas_draw_all_pixels(picture, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), kCanvasWidth, kCanvasHeight,
                               kCanvasWidth * 4);
  ChafaTermInfo* info = FullTermInfo();
  GString* printed = chafa_canvas_print(picture, info);
  // Copied by length before g_string_free releases the text.
  std::string bytes(printed->str, printed->len);

  g_string_free(printed, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(picture);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbols);
  return bytes;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): columns x rows of an area
TerminalChartDisplay::TerminalChartDisplay(int fd, ChartForm form, int columns, int rows, ChartColourDepth colours)
    : fd(fd), form(form), columns(columns), rows(rows), colours(colours) {
  const TerminalSize size = CurrentTerminalSize(fd);
  cellWidthPixels = size.cellWidthPixels;
  cellHeightPixels = size.cellHeightPixels;
}

void TerminalChartDisplay::Show(const Canvas& canvas) {
  // Returning before anything is written leaves shown false, so Close writes nothing for these
  // forms either.
  if (form == ChartForm::kWindow || form == ChartForm::kText || form == ChartForm::kStatusOnly) return;
  std::string bytes = std::string(kHideCursor) + kCursorHome;
  if (form == ChartForm::kKitty && shown) bytes += kDeleteKittyImages;  // one picture, not a stack of them
  std::string picture = RenderCanvasForTerminal(canvas, form, columns, rows, colours, cellWidthPixels, cellHeightPixels);
  // Curses leaves the terminal without newline translation: each row starts at the left edge itself.
  for (char c : picture) {
    // Only the symbol form has its newlines changed; the bytes of an image protocol pass through
    // untouched.
    if (c == '\n' && form == ChartForm::kSymbols) bytes += '\r';
    bytes += c;
  }
  bytes += kResetAttributes;
  WriteToTerminal(fd, bytes);
  shown = true;
}

void TerminalChartDisplay::Close() {
  // A second Close, or one without a picture, must not clear a text screen drawn since.
  if (!shown) return;
  std::string bytes;
  if (form == ChartForm::kKitty) bytes += kDeleteKittyImages;
  bytes += std::string(kResetAttributes) + kClearScreen + kCursorHome + kShowCursor;
  WriteToTerminal(fd, bytes);
  shown = false;
}

// picture's size is taken from takeover, so takeover must stay declared before picture in the
// class.
TerminalCanvasScreen::TerminalCanvasScreen(int fd, ChartForm form, ChartColourDepth colours)
    : takeover(fd), picture(fd, form, takeover.size.columns, takeover.size.rows - 1, colours) {}

void TerminalCanvasScreen::Show(const Canvas& canvas) {
  if (!takeover.shown) takeover.ShowPicture({});  // clears the text screen once
  // Only the address is kept: the canvas must outlive any later FitToTerminal that may redraw it.
  last = &canvas;
  picture.Show(canvas);
  // Needed after a resize, when picture.Close has cleared the whole screen, the note's row
  // included.
  takeover.RewriteNote();
}

void TerminalCanvasScreen::Close() {
  picture.Close();
  // picture.Close has already restored the screen, so only the flag is reset here; the next Show
  // then clears the text screen again.
  takeover.shown = false;
}

void TerminalCanvasScreen::Note(std::string_view cp866) { takeover.Note(Utf8FromCp866(cp866)); }

void TerminalCanvasScreen::FitToTerminal() {
  // Resized comes first because it also refreshes takeover.size, which is copied below.
  if (!takeover.Resized() || last == nullptr) return;
  // Closed before the new size is set, so that the old picture is gone from the screen and the
  // display starts afresh.
  picture.Close();
  picture.columns = takeover.size.columns;
  picture.rows = takeover.size.rows - 1;
  picture.cellWidthPixels = takeover.size.cellWidthPixels;
  picture.cellHeightPixels = takeover.size.cellHeightPixels;
  takeover.shown = false;
  Show(*last);
}

#include "platform/terminal_picture/terminal_chart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal_picture/chart_form.h"
#include "platform/terminal_picture/sixel_picture.h"

namespace {

// The other fields keep their defaults, so a case differs from a plain terminal only in what it
// sets itself. KOI8-R serves as a character set that is not UTF-8.
ChartEnvironment Env(std::string term, bool utf8 = true) {
  ChartEnvironment env;
  env.term = std::move(term);
  env.codeset = utf8 ? "UTF-8" : "KOI8-R";
  return env;
}

// The environment is taken by value, so a case changes its own copy. The change is a plain
// function pointer, so the lambdas passed in cannot capture anything.
ChartEnvironment With(ChartEnvironment env, void (*change)(ChartEnvironment&)) {
  change(env);
  return env;
}

TEST(ChartForm, ChosenFromTheTerminalAndTheSettings) {
  // Each case names itself in the first field, which is printed when it fails. The cases also fix
  // the order of precedence: a forced form goes before a window, and a window before what TERM
  // suggests. A forced window that is not available falls back to the terminal's own choice, as an
  // unknown setting does.
  const struct {
    const char* what;
    ChartEnvironment env;
    ChartForm form;
  } cases[] = {
      {"xterm-256color", Env("xterm-256color"), ChartForm::kText},
      {"a window when there is one", With(Env("xterm-256color"), [](ChartEnvironment& e) { e.windowAvailable = true; }),
       ChartForm::kWindow},
      // The terminal database marks sixel support for mlterm, foot and WezTerm;
      // xterm draws sixels only when started as a VT340, which it cannot tell.
      {"mlterm", Env("mlterm"), ChartForm::kSixel},
      {"foot", Env("foot"), ChartForm::kSixel},
      {"WezTerm", With(Env("xterm-256color"), [](ChartEnvironment& e) { e.termProgram = "WezTerm"; }),
       ChartForm::kSixel},
      {"kitty by TERM", Env("xterm-kitty"), ChartForm::kKitty},
      {"kitty by its window id", With(Env("xterm-256color"), [](ChartEnvironment& e) { e.kittyWindowId = "1"; }),
       ChartForm::kKitty},
      {"iTerm2", With(Env("xterm-256color"), [](ChartEnvironment& e) { e.termProgram = "iTerm.app"; }),
       ChartForm::kIterm},
      // A multiplexer passes no images on, even inside kitty.
      {"tmux", Env("tmux-256color"), ChartForm::kText},
      {"tmux in kitty", With(Env("tmux-256color"), [](ChartEnvironment& e) { e.kittyWindowId = "3"; }),
       ChartForm::kText},
      {"screen", Env("screen"), ChartForm::kText},
      {"linux console", Env("linux"), ChartForm::kText},
      {"dumb", Env("dumb"), ChartForm::kStatusOnly},
      {"no TERM", Env(""), ChartForm::kStatusOnly},
      // The text plot draws in any character set the program runs in.
      {"no UTF-8 locale", Env("xterm-256color", false), ChartForm::kText},
      {"no UTF-8 locale, sixels", Env("mlterm", false), ChartForm::kSixel},
      {"forced none", With(Env("xterm-kitty"), [](ChartEnvironment& e) { e.forcedForm = "none"; }),
       ChartForm::kStatusOnly},
      {"forced sixel over a window",
       With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "sixel"; e.windowAvailable = true; }),
       ChartForm::kSixel},
      {"forced kitty", With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "kitty"; }), ChartForm::kKitty},
      {"forced iterm", With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "iterm"; }), ChartForm::kIterm},
      {"forced text", With(Env("mlterm"), [](ChartEnvironment& e) { e.forcedForm = "text"; }), ChartForm::kText},
      {"forced text on a dumb terminal", With(Env("dumb"), [](ChartEnvironment& e) { e.forcedForm = "text"; }),
       ChartForm::kText},
      {"forced symbols", With(Env("mlterm"), [](ChartEnvironment& e) { e.forcedForm = "symbols"; }),
       ChartForm::kSymbols},
      {"forced window",
       With(Env("mlterm"), [](ChartEnvironment& e) { e.forcedForm = "window"; e.windowAvailable = true; }),
       ChartForm::kWindow},
      {"forced window that cannot open", With(Env("mlterm"), [](ChartEnvironment& e) { e.forcedForm = "window"; }),
       ChartForm::kSixel},
      {"unknown setting ignored", With(Env("foot"), [](ChartEnvironment& e) { e.forcedForm = "hologram"; }),
       ChartForm::kSixel},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseChartForm(c.env), c.form) << c.what;
}

TEST(ChartForm, TheWindowIsTriedUnlessATerminalFormIsForced) {
  EXPECT_TRUE(ChartWindowAllowed(Env("xterm")));
  EXPECT_TRUE(ChartWindowAllowed(With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "window"; })));
  // An unknown setting counts as none, so the window is still tried.
  EXPECT_TRUE(ChartWindowAllowed(With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "bogus"; })));
  EXPECT_FALSE(ChartWindowAllowed(With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "symbols"; })));
  EXPECT_FALSE(ChartWindowAllowed(With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "text"; })));
  EXPECT_FALSE(ChartWindowAllowed(With(Env("xterm"), [](ChartEnvironment& e) { e.forcedForm = "none"; })));
}

TEST(ChartForm, ColoursFollowTheTerminal) {
  EXPECT_EQ(ChooseChartColours(Env("linux")), ChartColourDepth::k16);
  EXPECT_EQ(ChooseChartColours(Env("screen")), ChartColourDepth::k256);
  EXPECT_EQ(ChooseChartColours(With(Env("screen"), [](ChartEnvironment& e) { e.colorTerm = "truecolor"; })),
            ChartColourDepth::kTrueColour);
  EXPECT_EQ(ChooseChartColours(Env("xterm-kitty")), ChartColourDepth::kTrueColour);
  // Never more than the terminfo entry declares: xterm (8 colours) is not
  // sent the 256-colour sequences its terminal database entry lists.
  const auto declaring = [](const char* term, int colours) {
    ChartEnvironment env = Env(term);
    env.declaredColours = colours;
    return env;
  };
  EXPECT_EQ(ChooseChartColours(declaring("xterm", 8)), ChartColourDepth::k8);
  EXPECT_EQ(ChooseChartColours(declaring("xterm-16color", 16)), ChartColourDepth::k16);
  EXPECT_EQ(ChooseChartColours(declaring("tmux-256color", 256)), ChartColourDepth::k256);
  EXPECT_EQ(ChooseChartColours(declaring("xterm-kitty", 256)), ChartColourDepth::k256);
  EXPECT_EQ(ChooseChartColours(declaring("xterm-direct", 1 << 24)), ChartColourDepth::kTrueColour);
  ChartEnvironment declaredDirect = declaring("xterm", 8);
  declaredDirect.colorTerm = "24bit";  // the terminal's own declaration of direct colour
  EXPECT_EQ(ChooseChartColours(declaredDirect), ChartColourDepth::kTrueColour);
}

TEST(ChartCells, TheLargestFourByThreeArea) {
  const struct {
    int columns, rows, cellWidth, cellHeight;
    ChartCells cells;
  } cases[] = {
      {80, 24, 0, 0, {64, 24}},     // cells twice as tall as wide
      {80, 60, 0, 0, {80, 30}},     // width-bound
      {120, 40, 10, 20, {107, 40}},
      {80, 24, 9, 18, {64, 24}},
      {80, 24, 10, 10, {32, 24}},   // square cells
      {0, 0, 0, 0, {1, 1}},
  };
  for (const auto& c : cases) {
    const ChartCells cells = FitChartCells(
        {.columns = c.columns, .rows = c.rows, .cellWidthPixels = c.cellWidth, .cellHeightPixels = c.cellHeight});
    EXPECT_EQ(cells.columns, c.cells.columns) << c.columns << "x" << c.rows;
    EXPECT_EQ(cells.rows, c.cells.rows) << c.columns << "x" << c.rows;
  }
}

// Left half light red, right half light green, a white bar across the middle.
Canvas HalvesCanvas() {
  Canvas canvas;
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      canvas.pixels[static_cast<std::size_t>(y) * kCanvasWidth + static_cast<std::size_t>(x)] =
          (y >= 150 && y < 200) ? 15 : x < kCanvasWidth / 2 ? 12 : 10;
  return canvas;
}

// 8 x 4 cells hold a 4:3 picture of 8 x 3. Light red is 91 / 101, light
// green 102, white 97 in 16-colour escapes: the red and green halves above
// and below, the white bar as a heavy line across the middle row.
TEST(TerminalChart, SymbolsOfASmallCanvas) {
  // 3 rows of cells twice as tall as wide are 6 widths high, and 6 * 4 / 3 = 8, so the fourth row
  // stays unused.
  const std::string text = RenderCanvasForTerminal(HalvesCanvas(), ChartForm::kSymbols, 8, 4, ChartColourDepth::k16);
  // Four red cells, then four green ones. The first is a blank in reverse video, which shows its
  // foreground, 91, as the background; the others set the background directly. The text is
  // compared whole, so a change in the escapes fails here even if the picture looks the same.
  const std::string halves = "\x1b[7m\x1b[91m \x1b[0m\x1b[31;101m   \x1b[102m    \x1b[0m";
  // Rows are parted by a bare line feed and none follows the last one; the display test below
  // expects a carriage return added.
  EXPECT_EQ(text, "\x1b[0m" + halves + "\n\x1b[97;47m━━━━━━━━\x1b[0m\n" + halves);
}

TEST(TerminalChart, ImagesInTheirProtocols) {
  const Canvas canvas = HalvesCanvas();
  const std::string sixel = RenderCanvasForTerminal(canvas, ChartForm::kSixel, 80, 24, ChartColourDepth::k256);
  EXPECT_EQ(sixel.substr(0, 2), "\x1bP");  // device control string ...
  EXPECT_NE(sixel.find('q'), std::string::npos);
  EXPECT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");  // ... up to the string terminator
  EXPECT_NE(sixel.find("\"1;1;640;350"), std::string::npos);  // 80 x 24 cells of 8 x 16 pixels: 1 x 1

  const std::string kitty = RenderCanvasForTerminal(canvas, ChartForm::kKitty, 80, 24, ChartColourDepth::k256);
  EXPECT_EQ(kitty.substr(0, 3), "\x1b_G");
  EXPECT_EQ(kitty.substr(kitty.size() - 2), "\x1b\\");

  const std::string iterm = RenderCanvasForTerminal(canvas, ChartForm::kIterm, 80, 24, ChartColourDepth::k256);
  EXPECT_EQ(iterm.substr(0, 4), "\x1b]13");
  EXPECT_TRUE(RenderCanvasForTerminal(canvas, ChartForm::kStatusOnly, 80, 24, ChartColourDepth::k256).empty());
}

// The sixel picture drawn from the canvas itself: the 16 screen colours as
// its palette, each canvas pixel a whole block of the scale, no pixel
// mixed (decoded back here), the largest block near 4 : 3 that fits.
TEST(SixelPicture, TheScreenColoursAndCrispWholeNumberScaling) {
  EXPECT_EQ(SixelScaleFor(640, 350).across, 1);
  EXPECT_EQ(SixelScaleFor(1279, 2000).across, 1);
  const SixelScale twoByThree = SixelScaleFor(1280, 1050);
  EXPECT_EQ(twoByThree.across, 2);
  EXPECT_EQ(twoByThree.down, 3);
  const SixelScale threeByFour = SixelScaleFor(2000, 1400);
  EXPECT_EQ(threeByFour.across, 3);
  EXPECT_EQ(threeByFour.down, 4);

  auto canvas = std::make_unique<Canvas>();
  for (int y = 0; y < kCanvasHeight; ++y)
    for (int x = 0; x < kCanvasWidth; ++x)
      canvas->pixels[static_cast<std::size_t>(y) * kCanvasWidth + x] = static_cast<std::uint8_t>((x / 3 + y / 5) % 16);
  const std::string sixel = SixelOfCanvas(*canvas, twoByThree);
  ASSERT_TRUE(sixel.starts_with("\x1bPq\"1;1;1280;1050"));
  ASSERT_TRUE(sixel.ends_with("\x1b\\"));
  // The palette: the screen's 16 colours in percent, nothing else defined.
  const char* palette[16] = {"0;0;0",    "0;0;67",    "0;67;0",    "0;67;67",   "67;0;0",    "67;0;67",
                             "67;33;0",  "67;67;67",  "33;33;33",  "33;33;100", "33;100;33", "33;100;100",
                             "100;33;33", "100;33;100", "100;100;33", "100;100;100"};
  for (int c = 0; c < 16; ++c)
    EXPECT_NE(sixel.find("#" + std::to_string(c) + ";2;" + palette[c]), std::string::npos) << c;
  EXPECT_EQ(sixel.find("#16"), std::string::npos);

  // Decoded: every pixel is its canvas pixel's colour.
  std::vector<int> decoded(1280u * 1050u, -1);
  int colour = 0, x = 0, band = 0;
  std::size_t i = sixel.find('#');
  while (i < sixel.size() - 2) {
    const char c = sixel[i];
    if (c == '#') {
      std::size_t end = i + 1;
      while (std::isdigit(static_cast<unsigned char>(sixel[end]))) ++end;
      colour = std::stoi(sixel.substr(i + 1, end - i - 1));
      if (sixel[end] == ';') end = sixel.find_first_not_of("0123456789;", end);  // a palette entry
      i = end;
      continue;
    }
    int repeat = 1;
    if (c == '!') {
      std::size_t end = i + 1;
      while (std::isdigit(static_cast<unsigned char>(sixel[end]))) ++end;
      repeat = std::stoi(sixel.substr(i + 1, end - i - 1));
      i = end;
    }
    const char sixelChar = sixel[i++];
    if (sixelChar == '$') { x = 0; continue; }
    if (sixelChar == '-') { x = 0; ++band; continue; }
    for (int r = 0; r < repeat; ++r, ++x)
      for (int bit = 0; bit < 6; ++bit)
        if (((sixelChar - 63) >> bit) & 1) decoded[static_cast<std::size_t>(band * 6 + bit) * 1280 + x] = colour;
  }
  int wrong = 0;
  for (int y = 0; y < 1050; ++y)
    for (int px = 0; px < 1280; ++px)
      wrong += decoded[static_cast<std::size_t>(y) * 1280 + px] !=
               canvas->pixels[static_cast<std::size_t>(y / 3) * kCanvasWidth + px / 2];
  EXPECT_EQ(wrong, 0);
}

// What the display writes: the picture from the top left with the cursor
// hidden, rows begun at the left edge; closing clears it away.
TEST(TerminalChart, DisplayWritesAtTheTopLeftAndClearsOnClose) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Nothing reads the pipe until the display is closed, so all the output has to fit in the pipe's
  // buffer; 8 by 4 cells keep it small.
  TerminalChartDisplay display(pipeFds[1], ChartForm::kSymbols, 8, 4, ChartColourDepth::k16);
  display.Show(HalvesCanvas());
  display.Close();
  // Must come before the reading: read reports the end only when no write end is open, and the
  // loop below would wait forever.
  close(pipeFds[1]);
  std::string written;
  char buffer[4096];
  // A read may return only part of what was written, so the pieces are joined until it returns 0.
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);

  // With a start position of 0, rfind can match only at the very beginning. The sequences hide the
  // cursor, move it to the top left and reset the colours.
  EXPECT_EQ(written.rfind("\x1b[?25l\x1b[H\x1b[0m", 0), 0u) << written;
  EXPECT_EQ(written.find("\x1b[0m\n"), std::string::npos);
  // In raw mode a line feed alone only moves down, and each row would start where the last one
  // ended.
  EXPECT_NE(written.find("\x1b[0m\r\n"), std::string::npos);
  // Colours are reset before the screen is cleared, since many terminals clear with the current
  // background; then the cursor goes home and is shown again.
  const std::string closing = "\x1b[0m\x1b[2J\x1b[H\x1b[?25h";
  EXPECT_EQ(written.substr(written.size() - closing.size()), closing);
}

}  // namespace

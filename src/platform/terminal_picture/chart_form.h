#pragma once
// How the chart is shown: in a window, in the terminal's own graphics
// (sixel, kitty or iTerm2 images), drawn in the terminal's character cells
// (text), as the canvas's pixels turned into coloured block symbols, or not
// at all (only the status texts in text mode). The terminal's abilities come from
// the terminal database of the image-to-text library, asked with the
// environment values kept here, so that the choice is a pure function.
//
// The caller's order:
//   ChartEnvironment env = CurrentChartEnvironment();
//   auto window = ChartWindowAllowed(env) ? OpenChartWindow() : nullptr;
//   env.windowAvailable = window != nullptr;
//   ChartForm form = ChooseChartForm(env);
#include <string>

enum class ChartForm { kWindow, kSixel, kKitty, kIterm, kText, kSymbols, kStatusOnly };

// 8: the bright colours drawn bold; 16: their own numbers (90..97); 256:
// the first 16 of the 256; direct: the palette's own red, green and blue.
enum class ChartColourDepth { k8, k16, k256, kTrueColour };

struct ChartEnvironment {
  std::string term;           // TERM
  std::string colorTerm;      // COLORTERM
  std::string termProgram;    // TERM_PROGRAM
  std::string kittyWindowId;  // KITTY_WINDOW_ID
  std::string codeset;        // the locale's character set as the C library names it ("UTF-8", "KOI8-R"...)
  std::string forcedForm;     // PERFCALC_CHART: window, sixel, kitty, iterm, text, symbols or none
  bool windowAvailable = false;  // a chart window could be opened
  // The colours the terminal's terminfo entry declares ("colors"); 0 when
  // not known. Nothing beyond them is sent.
  int declaredColours = 0;
};

// The values of the running program's environment; the codeset is that of
// the current LC_CTYPE locale (the terminal sets it when it opens).
// windowAvailable is left false.
ChartEnvironment CurrentChartEnvironment();

// False when PERFCALC_CHART names a form in the terminal: no window is tried.
bool ChartWindowAllowed(const ChartEnvironment& env);

// PERFCALC_CHART wins when it names a form (a forced window that could not
// be opened falls back to the terminal's form; an unknown value is ignored).
// Otherwise the window when one is available; else the terminal's pixel
// protocol (none inside screen or tmux, which do not pass images on); else
// the text-cell plot, in any character set. A dumb or unnamed terminal gets
// status only.
ChartForm ChooseChartForm(const ChartEnvironment& env);

// The colours the terminal takes: direct colour, 256, 16 or 8, never more
// than its terminfo entry declares (direct colour also where COLORTERM
// says so).
ChartColourDepth ChooseChartColours(const ChartEnvironment& env);

/*
 * Chooses how the chart is drawn and in how many colours, working from a ChartEnvironment snapshot
 * rather than reading the environment at each decision. A form forced by name is settled first,
 * then an open window, and only then is the terminal database asked. Both the form and the colour
 * choice build a database entry from the same four values and release it before they return. Where
 * chafa cannot be loaded its queries answer false, so the choice falls back to text and to at most
 * 16 colours unless the environment values say otherwise.
 */
#include "platform/terminal_picture/chart_form.h"

#include <chafa.h>
#include <langinfo.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The match is exact and case-sensitive; an empty or unknown name gives nullopt, which callers
// treat as nothing forced.
std::optional<ChartForm> FormNamed(const std::string& name) {
  if (name == "window") return ChartForm::kWindow;
  if (name == "sixel") return ChartForm::kSixel;
  if (name == "kitty") return ChartForm::kKitty;
  if (name == "iterm") return ChartForm::kIterm;
  if (name == "text") return ChartForm::kText;
  if (name == "symbols") return ChartForm::kSymbols;
  if (name == "none") return ChartForm::kStatusOnly;
  return std::nullopt;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool InsideMultiplexer(const ChartEnvironment& env) {
  return StartsWith(env.term, "screen") || StartsWith(env.term, "tmux") || env.termProgram == "tmux";
}

// The terminal database's entry for these values; the caller unrefs it.
ChafaTermInfo* DetectTerminal(const ChartEnvironment& env) {
  // Unset and empty variables are both left out, so the database sees them alike.
  std::vector<std::string> entries;
  auto add = [&entries](const char* name, const std::string& value) {
    if (!value.empty()) entries.push_back(std::string(name) + "=" + value);
  };
  add("TERM", env.term);
  add("COLORTERM", env.colorTerm);
  add("TERM_PROGRAM", env.termProgram);
  add("KITTY_WINDOW_ID", env.kittyWindowId);
  std::vector<gchar*> envp;
  envp.reserve(entries.size() + 1);
  // The pointers lead into the strings in entries, so entries must not grow or go away before the
  // detect call returns.
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  return chafa_term_db_detect(chafa_term_db_get_default(), envp.data());
}

ChartForm TerminalForm(const ChartEnvironment& env) {
  if (env.term.empty() || env.term == "dumb") return ChartForm::kStatusOnly;
  std::optional<ChartForm> pixels;
  // Inside a multiplexer pixels stays empty and the result is kText, even when KITTY_WINDOW_ID is
  // inherited from the outer terminal.
  if (!InsideMultiplexer(env)) {
    ChafaTermInfo* info = DetectTerminal(env);
    // The order decides for a terminal with several protocols: kitty, then iTerm2, then sixel.
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1) || !env.kittyWindowId.empty())
      pixels = ChartForm::kKitty;
    else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE))
      pixels = ChartForm::kIterm;
    else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS))
      pixels = ChartForm::kSixel;
    chafa_term_info_unref(info);
  }
  if (pixels) return *pixels;
  return ChartForm::kText;
}

}  // namespace

ChartEnvironment CurrentChartEnvironment() {
  ChartEnvironment env;
  env.term = EnvironmentValue("TERM");
  env.colorTerm = EnvironmentValue("COLORTERM");
  env.termProgram = EnvironmentValue("TERM_PROGRAM");
  env.kittyWindowId = EnvironmentValue("KITTY_WINDOW_ID");
  env.forcedForm = EnvironmentValue("PERFCALC_CHART");
  const char* codeset = nl_langinfo(CODESET);
  env.codeset = codeset != nullptr ? codeset : "";
  return env;
}

bool ChartWindowAllowed(const ChartEnvironment& env) {
  const std::optional<ChartForm> forced = FormNamed(env.forcedForm);
  return !forced || *forced == ChartForm::kWindow;
}

ChartForm ChooseChartForm(const ChartEnvironment& env) {
  const std::optional<ChartForm> forced = FormNamed(env.forcedForm);
  // A forced terminal form returns before TERM is looked at, so "sixel" holds even on a dumb
  // terminal.
  if (forced && *forced != ChartForm::kWindow) return *forced;
  if (env.windowAvailable) return ChartForm::kWindow;
  return TerminalForm(env);
}

// The most a terminfo entry's colour count allows.
ChartColourDepth DeclaredDepth(int declaredColours) {
  if (declaredColours >= (1 << 24)) return ChartColourDepth::kTrueColour;
  if (declaredColours >= 256) return ChartColourDepth::k256;
  if (declaredColours >= 16) return ChartColourDepth::k16;
  return ChartColourDepth::k8;
}

ChartColourDepth ChooseChartColours(const ChartEnvironment& env) {
  // Returns before the cap below, so a smaller declared colour count does not reduce it.
  if (env.colorTerm == "truecolor" || env.colorTerm == "24bit") return ChartColourDepth::kTrueColour;
  ChafaTermInfo* info = DetectTerminal(env);
  ChartColourDepth depth = ChartColourDepth::k16;
  if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT))
    depth = ChartColourDepth::kTrueColour;
  else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_256))
    depth = ChartColourDepth::k256;
  chafa_term_info_unref(info);
  // std::min relies on ChartColourDepth being declared from fewest to most colours: detected k256
  // with 88 declared gives k16. A count of 0 means unknown and caps nothing.
  if (env.declaredColours > 0) depth = std::min(depth, DeclaredDepth(env.declaredColours));
  return depth;
}

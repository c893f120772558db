#include "platform/terminal/curses_terminal.h"

#include <curses.h>
#include <term.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <clocale>
#include <cwchar>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/text/cp866.h"
#include "platform/text/locale_text.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_restore.h"

namespace {

constexpr int kPollMilliseconds = 100;    // how often a key wait looks for a signal
constexpr int kEscapeDelayMilliseconds = 25;  // Esc alone is told from a key's sequence this fast
constexpr wint_t kCtrlL = 12;                 // redraw the screen, as terminal programs do

volatile std::sig_atomic_t g_signal = 0;
SCREEN* g_screen = nullptr;

void GiveTerminalBack() {
  if (g_screen != nullptr && !isendwin()) endwin();
}

void OnTerminationSignal(int signalNumber) {
  // The first signal is handled at the next key wait, where the program can
  // unwind; a second one means the program is not getting there.
  if (g_signal != 0) {
    RestoreTerminalFromSignal();
    _exit(128 + signalNumber);
  }
  g_signal = signalNumber;
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
  // Ctrl-\ (SIGQUIT) ends the program like the others, with the terminal given back.
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(s, &action, nullptr);
  // A file over the size limit (ulimit -f) makes the write fail with EFBIG,
  // which the program reports like any failed write, instead of a signal
  // that would kill it with the terminal left raw.
  std::signal(SIGXFSZ, SIG_IGN);
  // A crash gives the terminal back too before the signal's own end.
  InstallFatalSignalRestore();
}

// What a signal handler writes to leave curses' screen, as endwin would:
// attributes and colours off, the cursor shown, the keypad and the
// alternate screen left. Each where the terminal has it.
std::string LeavingEscapes() {
  std::string bytes;
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) {
    const char* text = tigetstr(const_cast<char*>(name));
    if (text != nullptr && reinterpret_cast<std::intptr_t>(text) != -1) bytes += text;
  }
  return bytes;
}

bool Representable(char32_t code) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(code), &state) != static_cast<std::size_t>(-1);
}

bool HasCyrillicLetters() {
  for (char32_t letter = U'А'; letter <= U'я'; ++letter)
    if (!Representable(letter)) return false;
  return true;
}

// The character type of the environment when its character set has the
// Cyrillic letters (curses then writes the locale's own bytes), UTF-8 for
// C and POSIX; the numbers keep the "C" form, as only LC_CTYPE is set.
void UseCyrillicCharacterType() {
  const char* name = std::setlocale(LC_CTYPE, "");
  const std::string asked = name != nullptr ? name : "";
  switch (FitOfCharacterType(name, HasCyrillicLetters())) {
    case CharacterSetFit::kKeep:
      return;
    case CharacterSetFit::kUtf8Instead:
      std::setlocale(LC_CTYPE, "C.UTF-8");
      if (!LocaleIsUtf8()) throw TerminalUnavailable("the locale C.UTF-8 is not installed");
      return;
    case CharacterSetFit::kRefuse:
      // In plain ASCII: the terminal cannot show anything else for certain.
      throw TerminalUnavailable("the locale " + asked + " (" + nl_langinfo(CODESET) +
                                ") has no Cyrillic letters: a UTF-8, KOI8-R, CP1251 or CP866 locale is needed");
  }
}

// The terminal type must be known and able to put the cursor anywhere;
// looked at before curses starts, so that a refusal leaves nothing behind.
void CheckTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw TerminalUnavailable("не задан тип терминала (переменная TERM)");
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK)
    throw TerminalUnavailable(std::string("неизвестный тип терминала TERM=") + term);
  const char* cursorAddress = tigetstr(const_cast<char*>("cup"));
  // nullptr: absent; (char*) -1 would mean "cup" is not a string capability.
  const bool addressable = cursorAddress != nullptr && reinterpret_cast<std::intptr_t>(cursorAddress) != -1;
  del_curterm(cur_term);
  if (!addressable)
    throw TerminalUnavailable(std::string("терминал TERM=") + term + " не умеет ставить курсор в любое место экрана");
}

struct CursesTerminal final : TextDevice {
  ColourMode mode = ColourMode::kMono;
  TextScreen last;
  bool shownOnce = false;
  std::deque<KeyCode> ahead;  // keys read while testing for a waiting key
  bool shownAsIs[256] = {};   // the code page's characters the locale's character set has

  CursesTerminal() {
    for (int b = 0; b < 256; ++b) shownAsIs[b] = Representable(UnicodeOfCp866(static_cast<unsigned char>(b)));
    mode = ColourModeOf(has_colors(), COLORS, COLOR_PAIRS);
    if (mode != ColourMode::kMono) InitialisePairs();
  }
  ~CursesTerminal() override { RestoreTerminal(); }

  void InitialisePairs() {
    for (int attr = 0; attr < 0x80; ++attr) {
      const CellLook look = LookOfAttribute(static_cast<unsigned char>(attr), mode);
      if (look.pair > 0) init_pair(look.pair, look.foreground, look.background);
    }
  }

  static bool LargeEnough() { return COLS >= kScreenColumns && LINES >= kScreenRows; }

  static void ThrowOnSignal() {
    if (g_signal != 0) throw TerminalSignal{g_signal};
  }

  // Short lines, so that the message reads in a narrow window too.
  static void DrawTooSmall() {
    erase();
    curs_set(0);
    const std::string texts[] = {"Окно терминала мало.", "Нужно 80 x 25,",
                                 "сейчас " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
                                 "Увеличьте окно:", "программа ждет."};
    for (int i = 0; i < 5 && i < LINES; ++i) mvaddstr(i, 0, texts[i].c_str());
    refresh();
  }

  void DrawCell(int row, int column, const ScreenCell& cell) {
    char32_t code = cell.ch < 0x20 ? U' ' : UnicodeOfCp866(cell.ch);
    const CellLook look = LookOfAttribute(cell.attr, mode);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.reverse) attrs |= A_REVERSE;
    if (!shownAsIs[cell.ch]) {
      // The character set lacks it (CP1251 has no frames): curses' line
      // drawing stands in, which curses itself replaces by ASCII on a
      // terminal without an alternate character set.
      const char stand = LineDrawingOfCp866(cell.ch);
      code = stand != 0 ? static_cast<char32_t>(stand) : U'?';
      if (stand != 0) attrs |= A_ALTCHARSET;
    }
    const wchar_t text[2] = {static_cast<wchar_t>(code), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attrs, look.pair, nullptr);
    mvadd_wch(row - 1, column - 1, &glyph);  // the last cell cannot advance the cursor: ERR is harmless
  }

  void Draw() {
    if (!LargeEnough()) {
      DrawTooSmall();
      return;
    }
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenColumns; ++c) DrawCell(r, c, CellAt(last, c, r));
    move(last.cursorRow - 1, last.cursorColumn - 1);
    curs_set(!last.cursorVisible ? 0 : last.cursorShape == CursorShape::kBlock ? 2 : 1);
    refresh();
  }

  void Redraw() override {
    clear();  // also what lies outside 80 x 25 after a resize
    Draw();
  }

  void Show(const TextScreen& screen) override {
    ThrowOnSignal();
    last = screen;
    if (!shownOnce) {
      shownOnce = true;
      Redraw();
    } else {
      Draw();
    }
  }

  // What follows an Esc: a key's sequence the terminal description lacks
  // (decoded, or dropped whole), another key (put back), or nothing (Esc).
  KeyCode AfterEscape() {
    timeout(0);
    wint_t next = 0;
    int status = get_wch(&next);
    KeyCode key = kKeyEsc;
    if (status == OK && (next == '[' || next == 'O')) {
      std::string body(1, static_cast<char>(next));
      while (body.size() < 16 && get_wch(&next) == OK && next < 0x80) {
        body += static_cast<char>(next);
        if (body.size() >= 2 && next >= 0x40 && next <= 0x7E) break;
      }
      key = KeyOfEscapeSequence(body);
    } else if (status != ERR) {
      unget_wch(next);
    }
    timeout(kPollMilliseconds);
    return key;
  }

  // A terminal that has gone away without a hang-up signal makes every read
  // fail at once; it is treated as hung up rather than read in a busy loop.
  static void ThrowIfHungUp() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
      throw TerminalSignal{SIGHUP};
  }

  // One key from the terminal, kNoKey when the wait ended without one.
  KeyCode ReadOne() {
    wint_t input = 0;
    const int status = get_wch(&input);
    ThrowOnSignal();
    if (status == ERR) {
      ThrowIfHungUp();
      return kNoKey;
    }
    if (status == KEY_CODE_YES) {
      if (input == KEY_RESIZE) {
        Redraw();
        return kNoKey;
      }
      return LargeEnough() ? KeyOfCursesCode(static_cast<int>(input)) : kNoKey;
    }
    if (!LargeEnough()) return kNoKey;  // keys typed at the size message are not for the program
    if (input == kCtrlL) {
      // A screen garbled by another program's output is drawn anew whole;
      // the key is not for the dialogue.
      Redraw();
      return kNoKey;
    }
    if (input == 27) return AfterEscape();
    return KeyOfCharacter(static_cast<char32_t>(input));
  }

  KeyCode ReadKey() override {
    if (!ahead.empty()) {
      const KeyCode key = ahead.front();
      ahead.pop_front();
      return key;
    }
    for (;;) {
      ThrowOnSignal();
      const KeyCode key = ReadOne();
      if (key != kNoKey) return key;
    }
  }

  bool KeyWaiting() override {
    ThrowOnSignal();
    if (!ahead.empty()) return true;
    timeout(0);
    const KeyCode key = ReadOne();
    timeout(kPollMilliseconds);
    if (key != kNoKey) ahead.push_back(key);
    return !ahead.empty();
  }

  void Beep() override { beep(); }
};

}  // namespace

std::unique_ptr<TextDevice> OpenTerminal() {
  // The character set first, so that every refusal can be said in it.
  UseCyrillicCharacterType();
  if (isatty(STDIN_FILENO) == 0) throw TerminalUnavailable("стандартный ввод не является терминалом");
  if (isatty(STDOUT_FILENO) == 0) throw TerminalUnavailable("стандартный вывод не является терминалом");
  CheckTerminalType();
  // Before curses starts, so that it leaves these signals to us.
  InstallSignalHandlers();
  SignalRestore forSignals;
  forSignals.outputFd = STDOUT_FILENO;
  forSignals.modesFd = STDIN_FILENO;
  const bool modesKept = tcgetattr(STDIN_FILENO, &forSignals.modes) == 0;
  g_screen = newterm(nullptr, stdout, stdin);
  if (g_screen == nullptr) {  // the type was checked: only lack of memory ends here
    const char* term = std::getenv("TERM");
    throw TerminalUnavailable(std::string("неизвестный тип терминала TERM=") + (term ? term : ""));
  }
  SetTerminalRestoreHook(GiveTerminalBack);
  // Until curses has once left and resumed the screen it takes every cursor
  // move for a low-level one and flushes its output there, so that each
  // update would go out in a write per row. Left and resumed once, before
  // anything is shown, each update goes out whole.
  endwin();
  refresh();
  cbreak();  // Ctrl-C stays a signal
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMilliseconds);
  timeout(kPollMilliseconds);
  if (has_colors()) start_color();
  const std::string escapes = LeavingEscapes();
  forSignals.escapes = escapes;
  if (modesKept) SetSignalRestore(forSignals);
  return std::make_unique<CursesTerminal>();
}

std::string TextInCharacterSet(const std::string& utf8) {
  std::string out;
  for (unsigned char byte : Cp866FromUtf8(utf8)) {
    const std::string bytes = LocaleBytesOfCp866(byte);
    out += bytes.empty() ? std::string(1, '?') : bytes;
  }
  return out;
}

void ExitOnSignal(int signalNumber) {
  RestoreTerminal();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
  _exit(128 + signalNumber);
}

int TerminalDeclaredColours() {
  if (cur_term == nullptr) return 0;
  char name[] = "colors";  // tigetnum takes a char*
  const int colours = tigetnum(name);
  return colours > 0 ? colours : 0;
}

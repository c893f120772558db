#include "platform/terminal/terminal_restore.h"

#include <atomic>

namespace {
std::atomic<TerminalRestoreFunction> g_restore{nullptr};
}

void SetTerminalRestoreHook(TerminalRestoreFunction restore) { g_restore.store(restore); }

void RestoreTerminal() {
  // Taken out before the call, so that a restore that fails and ends up here
  // again does not recurse.
  if (TerminalRestoreFunction f = g_restore.exchange(nullptr)) f();
}

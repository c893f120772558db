#pragma once
// The journal line of the calculation a result screen has just shown: one
// call after the result, before the key prompt. A journal that cannot be
// written is said on the bottom frame; the screen goes on.
#include "shell/shell_context.h"

void JournalShownCalculation(Shell& shell);

// A table or a chart written to a file: its request (JSON text) and the file.
struct WrittenFile {
  std::string_view task;  // "table", "chart"
  std::string_view requestJson;
  const std::string& path;
};
void JournalWrittenFile(Shell& shell, const WrittenFile& written);

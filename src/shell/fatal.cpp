#include "shell/fatal.h"

#include <cstdio>
#include <exception>

#include "platform/file_error.h"
#include "platform/terminal_restore.h"

int RunGuarded(const std::function<int()>& body) {
  try {
    return body();
  } catch (const FileIoError& error) {
    RestoreTerminal();
    std::fprintf(stderr, "perfcalc: %s\n", DescribeFileIoError(error).c_str());
    return error.number;
  } catch (const std::exception& error) {
    RestoreTerminal();
    std::fprintf(stderr, "perfcalc: внутренняя ошибка: %s\n", error.what());
    return 70;
  }
}

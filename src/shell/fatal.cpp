/*
 * Runs the program body and turns an escaping exception into a one-line report and an exit code: a
 * file error gives its own number, another std::exception 70.
 */
#include "shell/fatal.h"

#include <cstdio>
#include <exception>

#include "platform/files/file_error.h"
#include "platform/terminal/terminal_restore.h"

int RunGuarded(const std::function<int()>& body, const ReportEncoder& encode) {
  const auto report = [&encode](const std::string& utf8) {
    // Must precede the print, or the report would go to a terminal still set up for the full
    // screen.
    RestoreTerminal();
    std::fprintf(stderr, "perfcalc: %s\n", (encode ? encode(utf8) : utf8).c_str());
  };
  try {
    return body();
  } catch (const FileIoError& error) {
    report(DescribeFileIoError(error));
    return error.number;
  } catch (const std::exception& error) {
    report(std::string("внутренняя ошибка: ") + error.what());
    return 70;
  }
}

#pragma once
// The program's top level for failures that end the run: a file error of the
// data, protocol or table file ends the program with the run-time library's
// input/output error number as its exit code, after the terminal has been
// restored and a one-line report written to standard error.
#include <functional>
#include <string>

// Turns a UTF-8 report into what the terminal shows (its locale's
// character set).
using ReportEncoder = std::function<std::string(const std::string& utf8)>;

// Runs body and returns its exit code, or the error number of a FileIoError
// that escaped it. The report goes through encode when one is given.
int RunGuarded(const std::function<int()>& body, const ReportEncoder& encode = {});

#pragma once
// A failed file operation of the data, protocol or table file. Such a
// failure ends the program with the input/output error number as its exit
// code: it travels as this exception to the program's top level, which
// restores the terminal and exits with it (or to the batch loop, which
// answers the request and goes on).
#include <stdexcept>
#include <string>

// Input/output error numbers as the run-time library reports them.
enum IoErrorNumber : int {
  kIoFileNotFound = 2,
  kIoPathNotFound = 3,
  kIoTooManyOpenFiles = 4,
  kIoAccessDenied = 5,     // also anything that is not a regular file where a data file is read
  kIoReadBeyondEnd = 100,  // also any other read error of an open file
  kIoWriteError = 101,
};

struct FileIoError : std::runtime_error {
  // The file, then the message that names it (every throw forms the message from the same name).
  FileIoError(int number, std::string fileName, const std::string& what)  // NOLINT(bugprone-easily-swappable-parameters)
      : std::runtime_error(what), number(number), fileName(std::move(fileName)) {}
  int number;
  std::string fileName;
};

// The nearest run-time error number for the errno of a failed open, create
// or remove (the table is in docs/architecture.md, "Error numbers"). Never
// 100: that is a read past the end of a file that did open.
int IoErrorNumberOfErrno(int errnoValue);

// One line for standard error, UTF-8: the number and what failed.
std::string DescribeFileIoError(const FileIoError& error);

// Why a file could not be written, in a few Russian words (UTF-8), for the
// one-line reports of the files the program writes.
std::string WriteFailureReason(int errnoValue);

#pragma once
// A text file of CP866 lines ending in CR LF, as every file the program
// writes for people (the protocol file). Lines are buffered and reach the
// file at Flush (the protocol file flushes after each calculation, so it can
// be read while the program waits for a key), Rewrite and Close. Every
// failure throws FileIoError with the run-time library's error number.
#include <cstdio>
#include <string>
#include <string_view>

struct Cp866TextFile {
  explicit Cp866TextFile(std::string path);  // creates the file empty
  ~Cp866TextFile();
  Cp866TextFile(const Cp866TextFile&) = delete;
  Cp866TextFile& operator=(const Cp866TextFile&) = delete;

  void WriteLine(std::string_view cp866);  // the text, then CR LF
  void Flush();                            // the lines written so far reach the file
  void Rewrite();                          // empties the file
  void Close();
  void Delete();  // removes the closed file

  std::string path;
  std::FILE* file = nullptr;
};

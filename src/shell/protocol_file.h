#pragma once
// The protocol file "text86": the intermediate results of the last takeoff
// or landing calculation, CP866 lines ending in CR LF. Created empty when
// the run starts, emptied before each calculation, closed at the end of the
// run. Each line reaches the disk at once, so the file can be read while the
// program runs. Every failure throws FileIoError, which ends the program.
#include <cstdio>
#include <string>
#include <string_view>

#include "nomogram/protocol.h"

inline constexpr const char* kProtocolFileName = "text86";

struct ProtocolFile final : ProtocolSink {
  explicit ProtocolFile(std::string path = kProtocolFileName);  // creates the file empty
  ~ProtocolFile() override;
  ProtocolFile(const ProtocolFile&) = delete;
  ProtocolFile& operator=(const ProtocolFile&) = delete;

  void Line(std::string_view cp866) override;
  void Rewrite();  // empties the file
  void Close();
  void Delete();   // removes the closed file

  std::string path;
  std::FILE* file = nullptr;
};

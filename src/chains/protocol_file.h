#pragma once
// The protocol file "text86": the intermediate results of the last takeoff
// or landing calculation, CP866 lines ending in CR LF. Created empty when
// the run starts, emptied before each calculation, closed at the end of the
// run; the lines of each calculation reach the file when it ends. Every
// failure throws FileIoError, which ends the program.
#include <string>
#include <string_view>

#include "nomogram/protocol.h"
#include "platform/files/text_file.h"

inline constexpr const char* kProtocolFileName = "text86";

struct ProtocolFile final : ProtocolSink {
  explicit ProtocolFile(std::string path = kProtocolFileName) : text(std::move(path)) {}  // creates the file empty

  void Line(std::string_view cp866) override { text.WriteLine(cp866); }
  void CalculationEnded() override { text.Flush(); }
  void Rewrite() { text.Rewrite(); }  // empties the file
  void Close() { text.Close(); }
  void Delete() { text.Delete(); }  // removes the closed file
  const std::string& Path() const { return text.path; }

  Cp866TextFile text;
};

#pragma once
// The protocol of intermediate results ("text86"). Calculations append lines
// through a sink that the caller owns: the shell's sink writes the file, tests
// and the batch program collect the lines in memory.
//
// A line is a fixed label followed directly by its numbers in the w:d form;
// labels are written in the source as UTF-8 and stored as CP866. Lines carry
// no line end; the file sink adds CR LF.
#include <string>
#include <string_view>
#include <vector>

struct ProtocolSink {
  virtual ~ProtocolSink() = default;
  virtual void Line(std::string_view cp866) = 0;
  // False for a sink that drops every line: the lines are then not built.
  virtual bool KeepsLines() const { return true; }
  // Said after each calculation: a sink that writes a file makes the lines
  // so far reach it (one write for the calculation, not one for each line).
  virtual void CalculationEnded() {}
};

// Collects the lines (CP866) in memory.
struct MemoryProtocol final : ProtocolSink {
  std::vector<std::string> lines;
  void Line(std::string_view cp866) override { lines.emplace_back(cp866); }
};

// Discards every line.
struct NullProtocol final : ProtocolSink {
  void Line(std::string_view) override {}
  bool KeepsLines() const override { return false; }
};

// A number of a protocol line: value, width, decimals.
struct ProtocolNumber {
  double value;
  int width;
  int decimals;
};

// Writes label (UTF-8 in the source) followed by the numbers.
void WriteProtocol(ProtocolSink& sink, std::string_view utf8Label);
void WriteProtocol(ProtocolSink& sink, std::string_view utf8Label, ProtocolNumber a);
void WriteProtocol(ProtocolSink& sink, std::string_view utf8Label, ProtocolNumber a, ProtocolNumber b);

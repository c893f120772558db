#include "nomogram/protocol.h"

#include "platform/cp866.h"
#include "platform/fixed_format.h"

namespace {

// Lines are built in one buffer kept for the thread, so writing a protocol
// line allocates nothing once the buffer has grown to the longest line.
std::string& LineBuffer(std::string_view label) {
  thread_local std::string line;
  line.clear();
  AppendCp866FromUtf8(line, label);
  return line;
}

}  // namespace

void WriteProtocol(ProtocolSink& sink, std::string_view label) { sink.Line(LineBuffer(label)); }

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a) {
  std::string& line = LineBuffer(label);
  AppendFixed(line, a.value, a.width, a.decimals);
  sink.Line(line);
}

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a, ProtocolNumber b) {
  std::string& line = LineBuffer(label);
  AppendFixed(line, a.value, a.width, a.decimals);
  AppendFixed(line, b.value, b.width, b.decimals);
  sink.Line(line);
}

#include "nomogram/protocol.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/text/cp866.h"
#include "platform/text/fixed_format.h"

namespace {

// Labels are few and fixed, and a protocol is written for every calculation
// of a table or chart: each label's CP866 form is kept once converted. An
// entry is found by the label's address and used only when its text is the
// same, so a label that is not a literal is converted correctly all the same.
struct LabelCache {
  struct Entry {
    std::string utf8;
    std::string cp866;
    bool used = false;
  };
  std::array<Entry, 512> entries;

  const std::string& Cp866Of(std::string_view label) {
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(label.data()) + label.size();
    const std::size_t home = (key * 0x9E3779B97F4A7C15ull) >> 55;
    // Open addressing: the label's own entry, or the first free one, within
    // a few places of its home; a crowded neighbourhood reuses the home entry.
    for (std::size_t probe = 0; probe < 8; ++probe) {
      Entry& e = entries[(home + probe) & (entries.size() - 1)];
      if (!e.used) return Fill(e, label);
      if (e.utf8.size() == label.size() && std::memcmp(e.utf8.data(), label.data(), label.size()) == 0)
        return e.cp866;
    }
    return Fill(entries[home], label);
  }

 private:
  static const std::string& Fill(Entry& e, std::string_view label) {
    e.utf8.assign(label);
    e.cp866 = Cp866FromUtf8(label);
    e.used = true;
    return e.cp866;
  }
};

// Lines are built in one buffer kept for the thread, so writing a protocol
// line allocates nothing once the buffer has grown to the longest line.
std::string& LineBuffer(std::string_view label) {
  thread_local LabelCache labels;
  thread_local std::string line;
  line.assign(labels.Cp866Of(label));
  return line;
}

}  // namespace

void WriteProtocol(ProtocolSink& sink, std::string_view label) {
  if (sink.KeepsLines()) sink.Line(LineBuffer(label));
}

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a) {
  if (!sink.KeepsLines()) return;
  std::string& line = LineBuffer(label);
  AppendFixed(line, a.value, a.width, a.decimals);
  sink.Line(line);
}

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a, ProtocolNumber b) {
  if (!sink.KeepsLines()) return;
  std::string& line = LineBuffer(label);
  AppendFixed(line, a.value, a.width, a.decimals);
  AppendFixed(line, b.value, b.width, b.decimals);
  sink.Line(line);
}

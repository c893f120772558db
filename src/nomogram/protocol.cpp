#include "nomogram/protocol.h"

#include "platform/cp866.h"
#include "platform/fixed_format.h"

void WriteProtocol(ProtocolSink& sink, std::string_view label) { sink.Line(Cp866FromUtf8(label)); }

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a) {
  sink.Line(Cp866FromUtf8(label) + Fixed(a.value, a.width, a.decimals));
}

void WriteProtocol(ProtocolSink& sink, std::string_view label, ProtocolNumber a, ProtocolNumber b) {
  sink.Line(Cp866FromUtf8(label) + Fixed(a.value, a.width, a.decimals) + Fixed(b.value, b.width, b.decimals));
}

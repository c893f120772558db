#pragma once
// Values drawn from the fuzzer's input: mostly inside the range a field or
// a nomogram uses, sometimes any finite double, so that both the ordinary
// paths and the far edges are reached.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>

#include "nomogram/real48.h"

// A condition: inside lowest..highest, or any finite double (a request can
// carry any number the JSON text can write) once in wildOdds draws; with
// wildOdds 0 always inside, so that whole chains of ordinary conditions are
// reached as often as their far edges. An input that has run out (every
// draw its lowest) gives ordinary values.
inline double FuzzedCondition(FuzzedDataProvider& in, double lowest, double highest, int wildOdds = 4) {
  if (wildOdds == 0 || in.ConsumeIntegralInRange<int>(1, wildOdds) != wildOdds)
    return in.ConsumeFloatingPointInRange<double>(lowest, highest);
  return in.ConsumeFloatingPoint<double>();
}

// A record value as a data file can hold it: the bundled value scaled, zero,
// or the Real48 of six bytes from the input.
inline double FuzzedRecord(FuzzedDataProvider& in, double bundled) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return 0;
    case 1: return bundled * in.ConsumeFloatingPointInRange<double>(-4, 4);
    case 2: return bundled + in.ConsumeFloatingPointInRange<double>(-1, 1);
    default: {
      Real48Bytes bytes{};
      for (auto& b : bytes) b = in.ConsumeIntegral<std::uint8_t>();
      return DecodeReal48(bytes);
    }
  }
}

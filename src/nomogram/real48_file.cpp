/*
 * Rounds doubles to the precision of the data file and writes whole files of them, encoding every
 * record in memory before the disk is touched.
 */
#include "nomogram/real48_file.h"

#include <cstdio>
#include <stdexcept>

#include "nomogram/real48.h"

// Gives the value a stored record reads back as: 1 + 2^-40, a halfway case, becomes 1 + 2^-39.
double RoundToReal48(double value) {
  const auto bytes = EncodeReal48(value);
  if (!bytes) throw std::runtime_error("value " + std::to_string(value) + " cannot be stored as Real48");
  return DecodeReal48(*bytes);
}

void WriteNomogramFile(const std::string& path, const std::vector<double>& records) {
  std::string data;
  data.reserve(records.size() * 6);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto bytes = EncodeReal48(records[i]);
    if (!bytes)
      throw std::runtime_error("record " + std::to_string(i + 1) + " cannot be stored as Real48");
    data.append(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  }
  const std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot create " + temporary);
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered bytes may reach the disk only in fclose, so a full disk can first show here.
  const bool closed = std::fclose(f) == 0;
  // The rename runs only after both succeed; until then the old file stays as it was.
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write " + path);
  }
}

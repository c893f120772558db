// The data-file reader on any bytes, through a real file: the records are
// the file's whole 6-byte records up to the format's count, each decoded as
// Real48; a record beyond them is error 100. The same path is replaced for
// every input, so the reader's reuse of decoded records is checked too.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "nomogram/nomogram_file.h"
#include "nomogram/real48.h"
#include "platform/files/file_error.h"

namespace {

// A directory of this process's own for the data file, removed at exit.
char gDirectory[] = "/tmp/perfcalc-fuzz-XXXXXX";

const std::string& DataPath() {
  static const std::string path = [] {
    if (mkdtemp(gDirectory) == nullptr) FuzzFailure("mkdtemp");
    std::atexit([] {
      std::remove((std::string(gDirectory) + "/kf86v.dat").c_str());
      std::remove(gDirectory);
    });
    return std::string(gDirectory) + "/kf86v.dat";
  }();
  return path;
}

int Number(const NomogramFile& file, int n) {
  try {
    ReadRecord(file, n);
  } catch (const FileIoError& e) {
    return e.number;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = DataPath();
  // Written beside it and renamed over it, as a data file is installed: a
  // file rewritten in place would be read only once left alone a second.
  const std::string next = path + ".next";
  std::FILE* f = std::fopen(next.c_str(), "wb");
  if (f == nullptr) FuzzFailure("cannot write the data file", next);
  if (size > 0 && std::fwrite(data, 1, size, f) != size) FuzzFailure("short write", next);
  std::fclose(f);
  if (std::rename(next.c_str(), path.c_str()) != 0) FuzzFailure("cannot rename the data file", path);

  const NomogramFile file = OpenNomogramFile(NomogramSource{path, nullptr});
  const std::size_t expected = std::min<std::size_t>(size / 6, kDataFileRecordCount);
  FUZZ_CHECK(file.records->size() == expected, std::to_string(file.records->size()));
  for (std::size_t i = 0; i < expected; ++i) {
    Real48Bytes bytes;
    std::memcpy(bytes.data(), data + 6 * i, 6);
    const double value = ReadRecord(file, static_cast<int>(i) + 1);
    const double decoded = DecodeReal48(bytes);
    FUZZ_CHECK(std::memcmp(&value, &decoded, sizeof value) == 0, "record " + std::to_string(i + 1));
  }
  FUZZ_CHECK(Number(file, static_cast<int>(expected) + 1) == kIoReadBeyondEnd, "beyond the end");
  FUZZ_CHECK(Number(file, 0) == kIoReadBeyondEnd, "record 0");
  return 0;
}

#include "nomogram/nomogram_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "nomogram/file_error.h"
#include "nomogram/real48.h"

int IoErrorNumberOfErrno(int e) {
  switch (e) {
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kIoPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return kIoAccessDenied;
    default: return kIoReadBeyondEnd;
  }
}

std::string DescribeFileIoError(const FileIoError& error) {
  return "Ошибка ввода-вывода " + std::to_string(error.number) + ": " + error.what();
}

std::vector<double> LoadNomogramRecords(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    const int e = errno;
    const int number = IoErrorNumberOfErrno(e);
    throw FileIoError(number, path,
                      number == kIoFileNotFound ? "файл " + path + " не найден"
                                                : "не удается открыть файл " + path + " (" + std::strerror(e) + ")");
  }
  struct stat info {};
  if (fstat(fileno(f), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(f);
    throw FileIoError(kIoAccessDenied, path, path + " - каталог, а не файл данных");
  }
  // The whole file in a few large reads (it is a few kilobytes), then decoded.
  std::vector<std::uint8_t> content;
  content.reserve(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
  std::uint8_t chunk[8192];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
    content.insert(content.end(), chunk, chunk + got);
  const bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (readError) throw FileIoError(kIoReadBeyondEnd, path, "ошибка чтения файла " + path);
  std::vector<double> records;
  Real48Bytes bytes;
  records.reserve(content.size() / bytes.size());
  // A partial last record is not a record.
  for (std::size_t at = 0; at + bytes.size() <= content.size(); at += bytes.size()) {
    std::memcpy(bytes.data(), content.data() + at, bytes.size());
    records.push_back(DecodeReal48(bytes));
  }
  return records;
}

NomogramFile OpenNomogramFile(const NomogramSource& source) {
  if (source.preloaded) return NomogramFile{source.preloaded, source.path};
  return NomogramFile{std::make_shared<const std::vector<double>>(LoadNomogramRecords(source.path)), source.path};
}

NomogramSource PreloadedNomogramSource(const std::string& path) {
  NomogramSource source;
  source.path = path;
  source.preloaded = std::make_shared<const std::vector<double>>(LoadNomogramRecords(path));
  return source;
}

namespace {
[[noreturn]] void ThrowBeyondEnd(const NomogramFile& file, long n) {
  throw FileIoError(kIoReadBeyondEnd, file.fileName,
                    "чтение за концом файла " + file.fileName + " (запись " + std::to_string(n) + ")");
}
}  // namespace

double ReadRecord(const NomogramFile& file, int n) {
  const auto& r = *file.records;
  if (n < 1 || static_cast<std::size_t>(n) > r.size()) ThrowBeyondEnd(file, n);
  return r[static_cast<std::size_t>(n) - 1];
}

void ReadRecords(const NomogramFile& file, int n, int count, double* out) {
  const auto& r = *file.records;
  const long last = static_cast<long>(n) + count - 1;
  if (n < 1) ThrowBeyondEnd(file, n);
  if (count <= 0) return;
  if (static_cast<std::size_t>(last) > r.size()) ThrowBeyondEnd(file, static_cast<long>(r.size()) + 1);
  std::memcpy(out, r.data() + (n - 1), sizeof(double) * static_cast<std::size_t>(count));
}

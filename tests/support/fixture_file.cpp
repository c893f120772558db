/*
 * Builds nomogram data files in memory and writes them to temporary directories for the
 * calculations to read. The setters return the fixture itself, so calls can be chained, and the
 * grid setters all end in Set, which checks the record number and rounds the value. Source writes
 * the records out, and the directories are removed together at process exit.
 */
#include "fixture_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "nomogram/real48_file.h"

NomogramFixture::NomogramFixture(int recordCount) : records(static_cast<std::size_t>(recordCount), 0.0) {}

NomogramFixture& NomogramFixture::Set(int n, double value) {
  if (n < 1 || static_cast<std::size_t>(n) > records.size()) throw std::out_of_range("fixture record");
  records[static_cast<std::size_t>(n) - 1] = RoundToReal48(value);
  return *this;
}

NomogramFixture& NomogramFixture::SetRange(int n, std::initializer_list<double> values) {
  for (double v : values) Set(n++, v);
  return *this;
}

NomogramFixture& NomogramFixture::SetGrid(int n, int nx, int ny, const std::function<double(int, int)>& value) {
  // Rows follow one another, x running fastest: with nx = 7, row 2 column 1 lands on record n + 7.
  for (int i = 1; i <= ny; ++i)
    for (int j = 1; j <= nx; ++j) Set(n + (i - 1) * nx + (j - 1), value(i, j));
  return *this;
}

NomogramFixture& NomogramFixture::SetGridOf(int n, int nx, int ny, double x0, double y0, double hx, double hy,
                                            const std::function<double(double, double)>& value) {
  // The column gives x and the row gives y: with x0 = 140 and hx = 10, column 3 stands for 160.
  return SetGrid(n, nx, ny, [&](int i, int j) { return value(x0 + (j - 1) * hx, y0 + (i - 1) * hy); });
}

NomogramFixture NomogramFixture::FirstRecords(int count) const {
  if (count < 0 || static_cast<std::size_t>(count) > records.size()) throw std::out_of_range("fixture cut");
  NomogramFixture cut(count);
  std::copy(records.begin(), records.begin() + count, cut.records.begin());
  return cut;
}

void NomogramFixture::WriteTo(const std::string& path) const { WriteNomogramFile(path, records); }

namespace {
std::vector<std::string>& TempDirs() {
  static std::vector<std::string> dirs;
  return dirs;
}
void RemoveTempDirs() {
  for (const auto& d : TempDirs()) {
    // The error code keeps remove_all from throwing on a file system error; an exception leaving
    // an exit handler would terminate the process.
    std::error_code ec;
    std::filesystem::remove_all(d, ec);
  }
}
}  // namespace

std::string MakeTempDir() {
  static std::once_flag once;
  std::call_once(once, [] {
    TempDirs();  // constructed before the handler is registered, so destroyed after it ran
    std::atexit(RemoveTempDirs);
  });
  std::string pattern = (std::filesystem::temp_directory_path() / "perfcalc-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real directory name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  TempDirs().push_back(pattern);
  return pattern;
}

NomogramSource NomogramFixture::Source() const {
  NomogramSource source;
  source.path = MakeTempDir() + "/kf86v.dat";
  WriteTo(source.path);
  return source;
}

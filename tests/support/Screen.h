// Test helpers: the console's cells as UTF-8 rows and attribute grids, repeated pieces for
// the rows expected, a temporary working directory, and small file writers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/Console.h"

namespace gs::test {

// Row r (1-based) of the screen as UTF-8, columns from..to.
std::string Row(const Console& con, int row, int from = 1, int to = kColumns);
// Rows top..bottom, columns left..right, one string a row.
std::vector<std::string> Rows(const Console& con, int top, int left, int bottom, int right);
// The attributes of a row's columns from..to.
std::vector<int> Attrs(const Console& con, int row, int from, int to);
// piece written times times over: the expected run of a frame line, "═" x 70.
std::string Repeat(const std::string& piece, int times);

// A fresh directory under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace gs::test

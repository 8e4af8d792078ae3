/*
 * Turns console cells into strings and numbers that tests can compare, and handles their files and
 * folders. Rows is built on Row, which gathers the code page 437 bytes of a line and converts them
 * to UTF-8 in one go. A TempDir owns its folder from construction to destruction.
 */
#include "support/Screen.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "core/Cp437.h"

namespace gs::test {

std::string Row(const Console& con, int row, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(con.ScreenChar(row, c));
  return Cp437ToUtf8(bytes);
}

std::vector<std::string> Rows(const Console& con, int top, int left, int bottom, int right) {
  std::vector<std::string> rows;
  for (int r = top; r <= bottom; ++r) rows.push_back(Row(con, r, left, right));
  return rows;
}

std::vector<int> Attrs(const Console& con, int row, int from, int to) {
  std::vector<int> attrs;
  for (int c = from; c <= to; ++c) attrs.push_back(con.ScreenAttr(row, c));
  return attrs;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

TempDir::TempDir() {
  std::random_device rd;
  std::ostringstream name;
  // The process id and a random number keep test processes running side by side out of each
  // other's folders.
  name << "gridsage-test-" << ::getpid() << "-" << rd();
  path_ = std::filesystem::temp_directory_path() / name.str();
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, since an exception leaving
  // a destructor would end the test program.
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace gs::test

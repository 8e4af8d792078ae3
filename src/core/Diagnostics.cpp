#include "core/Diagnostics.h"

#include <algorithm>
#include <ostream>

namespace gs {

namespace {

// Control bytes from a source (a NUL in a team name, an escape) are shown as \xNN, so
// that a message never carries them to the terminal.
std::string EscapeControls(const std::string& text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string Problem::Text() const {
  std::string text = file;
  if (line > 0) text += ":" + std::to_string(line);
  if (line > 0 && column > 0) text += ":" + std::to_string(column);
  if (!record.empty()) text += ": " + record;
  text += severity == Severity::Warning ? ": warning: " : ": ";
  return EscapeControls(text + message);
}

void Diagnostics::Error(std::string file, int line, int column, std::string message) {
  problems_.push_back(
      {Problem::Severity::Error, std::move(file), line, column, {}, std::move(message)});
}

void Diagnostics::ErrorAt(std::string file, std::string record, std::string message) {
  problems_.push_back(
      {Problem::Severity::Error, std::move(file), 0, 0, std::move(record), std::move(message)});
}

void Diagnostics::Add(Problem problem) { problems_.push_back(std::move(problem)); }

void Diagnostics::Warning(std::string file, int line, std::string record, std::string message) {
  problems_.push_back({Problem::Severity::Warning, std::move(file), line, 0, std::move(record),
                       std::move(message)});
}

int Diagnostics::ErrorCount() const {
  return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) {
    return p.severity == Problem::Severity::Error;
  }));
}

void Diagnostics::Print(std::ostream& out) const {
  for (const Problem& p : problems_) out << p.Text() << '\n';
}

}  // namespace gs

#include "core/Diagnostics.h"

#include <ostream>

namespace gs {

namespace {

// The length of the UTF-8 sequence that starts text at i, or 0 when it is none (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, past U+10FFFF).
std::size_t Utf8Length(const std::string& text, std::size_t i) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(i + 1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

void AppendHex(unsigned char byte, std::string& out) {
  static const char* const kHex = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// Control characters from a source (a NUL in a team name, an escape, a C1 control such as
// U+009B) and bytes that are no UTF-8 are shown as \xNN, so that a message never carries
// them to the terminal.
std::string EscapeControls(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
      continue;
    }
    const std::size_t length = byte < 0x80 ? 0 : Utf8Length(text, i);
    const bool c1Control =
        length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (length == 0 || c1Control) {
      const std::size_t shown = c1Control ? 2 : 1;
      for (std::size_t k = 0; k < shown; ++k)
        AppendHex(static_cast<unsigned char>(text[i + k]), out);
      i += shown;
    } else {
      out.append(text, i, length);
      i += length;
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
  Add({Problem::Severity::Error, std::move(file), line, column, {}, std::move(message)});
}

void Diagnostics::ErrorAt(std::string file, std::string record, std::string message) {
  Add({Problem::Severity::Error, std::move(file), 0, 0, std::move(record), std::move(message)});
}

void Diagnostics::Warning(std::string file, int line, std::string record, std::string message) {
  Add({Problem::Severity::Warning, std::move(file), line, 0, std::move(record),
       std::move(message)});
}

void Diagnostics::Add(Problem problem) {
  if (problems_.size() < kKeptProblems) {
    if (problem.severity == Problem::Severity::Error) ++errors_;
    problems_.push_back(std::move(problem));
  } else {
    AddOmitted(1, problem.severity);
  }
}

void Diagnostics::AddOmitted(int count, Problem::Severity severity) {
  omitted_ += count;
  if (severity == Problem::Severity::Error) {
    omittedErrors_ += count;
    errors_ += count;
  }
}

void Diagnostics::Print(std::ostream& out) const {
  for (const Problem& p : problems_) out << p.Text() << '\n';
  if (omitted_ > 0) out << OmittedProblemsText(omitted_) << '\n';
}

std::string OmittedProblemsText(int omitted) {
  return "and " + std::to_string(omitted) + (omitted == 1 ? " more problem" : " more problems") +
         ", not listed";
}

std::string QuotedField(std::string_view field) {
  constexpr std::size_t kShown = 40;
  if (field.size() <= kShown) return "\"" + std::string(field) + "\"";
  // Cut before a UTF-8 continuation byte would split a character.
  std::size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(field.substr(0, cut)) + "...\" (" + std::to_string(field.size()) +
         " bytes)";
}

}  // namespace gs

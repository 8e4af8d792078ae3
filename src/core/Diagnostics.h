// Problems found in sources or data files, each tied to a file and a place in it, printed
// one a line as "file:line:column: message" or "file: record ...: message". Control
// characters and bytes that are no UTF-8 are shown as \xNN. A file with a fault on every
// row stays cheap to report: the first kKeptProblems problems are kept and the rest only
// counted, and a long field is quoted cut short (QuotedField).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

struct Problem {
  enum class Severity { Error, Warning };
  Severity severity = Severity::Error;
  std::string file;
  int line = 0;        // source line, 0 for a data file
  int column = 0;      // 1-based field or character, 0 when not known
  std::string record;  // the place in a data file, e.g. "24-byte record 43 (team 3, game 1)"
  std::string message;

  std::string Text() const;
};

// More problems than a reader goes through; the rest are counted, not kept.
inline constexpr std::size_t kKeptProblems = 200;

class Diagnostics {
 public:
  void Error(std::string file, int line, int column, std::string message);
  void ErrorAt(std::string file, std::string record, std::string message);
  void Warning(std::string file, int line, std::string record, std::string message);
  void Add(Problem problem);
  // Counts problems of another list that it did not keep, as problems of this one.
  void AddOmitted(int count, Problem::Severity severity);

  // Every error reported, kept or not.
  int ErrorCount() const { return errors_; }
  bool HasErrors() const { return errors_ > 0; }
  // The first kKeptProblems problems, and how many more there were.
  const std::vector<Problem>& problems() const { return problems_; }
  int OmittedCount() const { return omitted_; }
  int OmittedErrorCount() const { return omittedErrors_; }
  // The kept problems one a line, then the line of OmittedProblemsText when some were not.
  void Print(std::ostream& out) const;

 private:
  std::vector<Problem> problems_;
  int errors_ = 0;
  int omitted_ = 0;
  int omittedErrors_ = 0;
};

// "and 12 more problems, not listed".
std::string OmittedProblemsText(int omitted);

// A field as a message quotes it: in double quotes, a long one cut to its first characters
// and followed by its size, "\"Ohio Stat...\" (5242880 bytes)", so that a message stays a
// line that can be read.
std::string QuotedField(std::string_view field);

}  // namespace gs

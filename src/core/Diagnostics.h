// Problems found in sources or data files, each tied to a file and a place in it, printed
// one a line as "file:line:column: message" or "file: record ...: message". Control
// characters and bytes that are no UTF-8 are shown as \xNN.
#pragma once

#include <iosfwd>
#include <string>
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

class Diagnostics {
 public:
  void Error(std::string file, int line, int column, std::string message);
  void ErrorAt(std::string file, std::string record, std::string message);
  void Warning(std::string file, int line, std::string record, std::string message);
  void Add(Problem problem);

  int ErrorCount() const;
  bool HasErrors() const { return ErrorCount() > 0; }
  const std::vector<Problem>& problems() const { return problems_; }
  void Print(std::ostream& out) const;

 private:
  std::vector<Problem> problems_;
};

}  // namespace gs

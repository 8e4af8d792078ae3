// Comma-separated tables: a header row of column names, then one record a line. Fields may
// be quoted with double quotes ("" inside quotes is one quote) and then hold commas and
// line breaks; nothing is trimmed. Lines end with LF or CR LF; empty lines are skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Diagnostics.h"

namespace gs {

struct CsvRow {
  int line = 0;  // line on which the record starts
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> header;
  int headerLine = 0;
  std::vector<CsvRow> rows;
};

// Parses CSV text; a syntax error is reported with file, line and column and gives nullopt.
std::optional<CsvTable> ParseCsv(std::string_view text, const std::string& fileName,
                                 Diagnostics& diagnostics);

struct CsvColumn {
  std::string_view name;
  bool required = true;
};

// How a header is matched against the known columns. The sources of a season name their
// columns exactly; files imported from elsewhere may spell them in camelCase ("homeTeam")
// or with other capitals and carry columns of their own, which are then passed over.
struct CsvHeaderRule {
  bool normaliseNames = false;  // compare names as NormalColumnName gives them
  bool ignoreUnknown = false;   // columns that are not known are left unread
  std::int64_t maxBytes = 0;    // a larger file is refused unread; 0 for no limit
};

// A column name in snake_case: blanks around it removed, a capital inside a word starts a
// new word ("homeTeam" and "HomeTeam" give "home_team", "home_team" stays), blanks and
// hyphens become underscores and everything is in lower case.
std::string NormalColumnName(std::string_view name);

// A CSV source file with a known set of columns (in any order), read field by field with
// conversions that report a bad field with file, line, column number and column name.
class CsvSource {
 public:
  // Reads and parses the file and checks its header: every required column present, no
  // unknown or repeated column, and each record as long as the header. nullopt on failure.
  static std::optional<CsvSource> Load(const std::filesystem::path& path,
                                       std::vector<CsvColumn> columns, Diagnostics& diagnostics,
                                       CsvHeaderRule rule = {});

  // True when the file has the column.
  bool Has(std::string_view column) const { return ColumnOf(column) >= 0; }
  // The column's 1-based number in the file, 0 when it lacks the column.
  int ColumnNumber(std::string_view column) const { return ColumnOf(column) + 1; }
  const std::vector<CsvColumn>& columns() const { return columns_; }

  const std::string& file() const { return file_; }
  const std::vector<CsvRow>& rows() const { return table_.rows; }
  int headerLine() const { return table_.headerLine; }

  // The field as written (UTF-8); empty for an optional column that the file lacks.
  std::string_view Text(const CsvRow& row, std::string_view column) const;
  // Reports a problem with one field.
  void Error(const CsvRow& row, std::string_view column, const std::string& message) const;

  // A decimal integer in min..max; a blank field is `blank` when given, else an error.
  std::optional<int> Integer(const CsvRow& row, std::string_view column, int min, int max,
                             std::optional<int> blank = std::nullopt) const;
  // Text mapped to code page 437, at most maxLength characters.
  std::optional<std::string> CodePageText(const CsvRow& row, std::string_view column,
                                          std::size_t maxLength) const;

 private:
  CsvSource(std::string file, CsvTable table, std::vector<int> columnIndex,
            std::vector<CsvColumn> columns, Diagnostics& diagnostics);
  int ColumnOf(std::string_view column) const;  // field index, -1 when absent

  std::string file_;
  CsvTable table_;
  std::vector<int> columnIndex_;  // per entry of columns_
  std::vector<CsvColumn> columns_;
  Diagnostics* diagnostics_;
};

// Writes CSV: each field quoted only when it has to be.
std::string CsvField(std::string_view field);
std::string CsvLine(const std::vector<std::string>& fields);
// The same, each field written by field (a writer that quotes more than it must).
std::string CsvLine(const std::vector<std::string>& fields, std::string (*field)(std::string_view));

// Parses a whole decimal integer ("-12", "+3", "7"); nullopt for anything else.
std::optional<long> ParseInteger(std::string_view text);

}  // namespace gs

// Comma-separated tables: a header row of column names, then one record a line. Fields may
// be quoted with double quotes ("" inside quotes is one quote) and then hold commas and
// line breaks; nothing is trimmed. Lines end with LF or CR LF; empty lines are skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Diagnostics.h"
#include "core/RecordFile.h"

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

// Told, as a file is read, how many of its bytes have been read; false stops the reading,
// which is then reported as a problem at the row it reached.
using CsvProgress = std::function<bool(std::int64_t bytesRead)>;

class CsvSource;
struct CsvStream;

// The rows of a source, read from its file as they are stepped through: one row is in
// memory at a time, and a reference to it holds until the next step.
class CsvRowIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = CsvRow;
  using difference_type = std::ptrdiff_t;
  using pointer = const CsvRow*;
  using reference = const CsvRow&;

  CsvRowIterator() = default;  // the end
  explicit CsvRowIterator(std::shared_ptr<CsvStream> stream);
  const CsvRow& operator*() const;
  const CsvRow* operator->() const { return &**this; }
  CsvRowIterator& operator++();
  void operator++(int) { ++*this; }
  bool operator==(const CsvRowIterator& other) const { return stream_ == other.stream_; }

 private:
  std::shared_ptr<CsvStream> stream_;  // none at the end
};

class CsvRows {
 public:
  CsvRows(const CsvSource& source, CsvProgress progress)
      : source_(&source), progress_(std::move(progress)) {}
  CsvRowIterator begin() const;
  CsvRowIterator end() const { return {}; }
  bool empty() const;
  std::size_t size() const;  // the rows the file had when it was loaded

 private:
  const CsvSource* source_;
  CsvProgress progress_;
};

// A CSV source file with a known set of columns (in any order), read field by field with
// conversions that report a bad field with file, line, column number and column name.
// The file is kept open and read as a stream: a walk through rows() reads it from the
// start again, so that a file of any length takes no more memory than its longest row.
class CsvSource {
 public:
  // Opens the file, reads it through once and checks its header: every required column
  // present, no unknown or repeated column, and each record as long as the header. nullopt
  // on failure. progress (when given) is told how far the reading has come.
  static std::optional<CsvSource> Load(const std::filesystem::path& path,
                                       std::vector<CsvColumn> columns, Diagnostics& diagnostics,
                                       CsvHeaderRule rule = {}, const CsvProgress& progress = {});

  // True when the file has the column.
  bool Has(std::string_view column) const { return ColumnOf(column) >= 0; }
  // The column's 1-based number in the file, 0 when it lacks the column.
  int ColumnNumber(std::string_view column) const { return ColumnOf(column) + 1; }
  const std::vector<CsvColumn>& columns() const { return columns_; }

  const std::string& file() const { return file_; }
  // The rows after the header, read from the file again. A syntax error that a file
  // changed since Load has acquired is reported and ends the rows; a row of the wrong
  // length is reported and passed over.
  CsvRows rows(CsvProgress progress = {}) const { return CsvRows(*this, std::move(progress)); }
  std::int64_t rowCount() const { return rowCount_; }
  std::int64_t fileSize() const { return input_->Size(); }
  int headerLine() const { return headerLine_; }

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
  friend struct CsvStream;
  CsvSource(std::string file, std::shared_ptr<const RecordFile> input, std::size_t headerFields,
            int headerLine, std::int64_t rowCount, std::vector<int> columnIndex,
            std::vector<CsvColumn> columns, Diagnostics& diagnostics);
  int ColumnOf(std::string_view column) const;  // field index, -1 when absent

  std::string file_;
  std::shared_ptr<const RecordFile> input_;
  std::size_t headerFields_ = 0;
  int headerLine_ = 0;
  std::int64_t rowCount_ = 0;
  std::vector<int> columnIndex_;  // per entry of columns_
  std::vector<CsvColumn> columns_;
  Diagnostics* diagnostics_;
};

inline bool CsvRows::empty() const { return source_->rowCount() == 0; }
inline std::size_t CsvRows::size() const { return static_cast<std::size_t>(source_->rowCount()); }

// Writes CSV: each field quoted only when it has to be.
std::string CsvField(std::string_view field);
std::string CsvLine(const std::vector<std::string>& fields);
// The same, each field written by field (a writer that quotes more than it must).
std::string CsvLine(const std::vector<std::string>& fields, std::string (*field)(std::string_view));

// Parses a whole decimal integer ("-12", "+3", "7"); nullopt for anything else.
std::optional<long> ParseInteger(std::string_view text);

}  // namespace gs

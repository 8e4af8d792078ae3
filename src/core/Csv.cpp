/*
 * Parses comma-separated text, checks files against a set of known columns, converts fields to
 * numbers or code page text, and writes fields and lines. Bytes pass from CsvInput into
 * CsvRecords::Next, the single parser behind both ParseCsv, which keeps a whole table, and
 * CsvSource, which does not. CsvSource::Load makes one checking pass; after it, each begin() on
 * the rows builds a CsvStream that parses the same open file again from its start. The source
 * points to the caller's Diagnostics and the stream refers to the source, so both must outlive a
 * walk over the rows.
 */
#include "core/Csv.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "core/Cp437.h"
#include "core/RecordFile.h"

namespace gs {

namespace {

// Where the records come from: a text in memory, or a file read in chunks, so that a file
// of any size is read with one chunk in memory.
class CsvInput {
 public:
  // The text is viewed, not copied, so it must stay alive and unchanged while records are read.
  explicit CsvInput(std::string_view text) : text_(text) { SkipByteOrderMark(); }
  explicit CsvInput(std::shared_ptr<const RecordFile> file) : file_(std::move(file)) {
    // The first chunk has to be loaded before the byte order mark can be looked for, because the
    // check examines text_ without filling it.
    Fill();
    SkipByteOrderMark();
  }

  // The next byte, or -1 at the end.
  int Get() { return Fill() ? static_cast<unsigned char>(text_[at_++]) : -1; }
  int Peek() { return Fill() ? static_cast<unsigned char>(text_[at_]) : -1; }
  // Bytes consumed so far, a skipped byte order mark included, not bytes fetched: it moves on with
  // at_ inside a chunk.
  std::int64_t bytesRead() const { return chunkStart_ + static_cast<std::int64_t>(at_); }
  bool readFailed() const { return readFailed_; }

 private:
  static constexpr std::size_t kChunk = 64 * 1024;

  // Makes sure that a byte is available at at_, reading the next chunk when the current one is
  // used up. A failed read is remembered and never retried. It looks like the end of the input to
  // Get and Peek, so the parser has to ask readFailed() to tell the two apart.
  bool Fill() {
    if (at_ < text_.size()) return true;
    if (!file_ || readFailed_) return false;
    // The finished chunk's length moves into the offset before at_ returns to 0, which keeps
    // bytesRead() steady: 0 + 65536 becomes 65536 + 0. At the end of the file text_ is empty, so
    // further calls add nothing.
    chunkStart_ += static_cast<std::int64_t>(text_.size());
    chunk_.resize(kChunk);
    const std::int64_t n = file_->ReadUpTo(chunkStart_, chunk_.data(), chunk_.size());
    readFailed_ = n < 0;
    chunk_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    // The view is set again after every read because resizing chunk_ can change both its address
    // and its length.
    text_ = chunk_;
    at_ = 0;
    return !text_.empty();
  }
  void SkipByteOrderMark() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
  }

  std::shared_ptr<const RecordFile> file_;
  std::string chunk_;
  std::string_view text_;
  std::size_t at_ = 0;
  std::int64_t chunkStart_ = 0;
  bool readFailed_ = false;
};

// A syntax error: where and what.
struct CsvSyntaxError {
  int line = 0;
  int column = 0;
  std::string message;
};

// The records of a CSV input one at a time.
class CsvRecords {
 public:
  explicit CsvRecords(CsvInput input) : in_(std::move(input)) {}

  // The next record, with the line it starts on; false at the end and at a syntax error,
  // which error() then holds.
  bool Next(CsvRow& row);
  const std::optional<CsvSyntaxError>& error() const { return error_; }
  std::int64_t bytesRead() const { return in_.bytesRead(); }
  void Report(const std::string& fileName, Diagnostics& diagnostics) const {
    if (error_) diagnostics.Error(fileName, error_->line, error_->column, error_->message);
  }

 private:
  // Returns false so that Next can store the error and leave in one statement. The stored error
  // also makes every later call of Next return false.
  bool Fail(int line, int column, std::string message) {
    error_ = CsvSyntaxError{line, column, std::move(message)};
    return false;
  }

  CsvInput in_;
  // Counts physical lines, those inside quoted fields included, so it can run ahead of the line on
  // which the record started.
  int line_ = 1;
  bool ended_ = false;
  std::optional<CsvSyntaxError> error_;
};

// A state machine over single bytes, with one byte of lookahead for doubled quotes and CR LF. The
// caller's row is reused: its fields are cleared first, which also makes a moved-from row fit to
// pass in again. After a syntax error the row may hold part of a record and must not be used.
bool CsvRecords::Next(CsvRow& row) {
  if (ended_ || error_) return false;
  std::vector<std::string>& fields = row.fields;
  fields.clear();
  std::string field;
  int recordLine = line_;
  bool quoted = false;      // inside quotes
  bool wasQuoted = false;   // the current field was quoted and has been closed
  bool anyContent = false;  // the record has something in it
  for (;;) {
    const int c = in_.Get();
    // The column in messages is the 1-based number of the field, not a character position: in the
    // third field two fields are already stored, giving 3.
    const int column = static_cast<int>(fields.size()) + 1;
    if (c < 0) {
      // Has to come before the other end-of-input cases; otherwise a read error would pass for a
      // normal end and a cut-off record could be accepted.
      if (in_.readFailed()) return Fail(line_, 0, "cannot be read to its end");
      // Reported at the line where the record began, since by now line_ has run on to the end of
      // the input.
      if (quoted) return Fail(recordLine, column, "quoted field is not closed");
      ended_ = true;
      // A last record without a line feed is still delivered; ended_ then makes the following call
      // return false.
      if (!anyContent) return false;
      fields.push_back(std::move(field));
      row.line = recordLine;
      return true;
    }
    if (quoted) {
      // A doubled quote stands for one quote and keeps the field open, so "a""b" yields a"b. The
      // second quote is consumed here, or it would be taken for the closing one.
      if (c == '"' && in_.Peek() == '"') {
        field += '"';
        in_.Get();
      } else if (c == '"') {
        quoted = false;
        wasQuoted = true;
      } else {
        if (c == '\n') ++line_;
        // A CR LF inside quotes is stored as a bare line feed, while a carriage return on its own
        // is kept.
        if (!(c == '\r' && in_.Peek() == '\n')) field += static_cast<char>(c);
      }
      continue;
    }
    if (c == '\r' && in_.Peek() == '\n') continue;
    if (c == '\n') {
      ++line_;
      // An empty line yields no record, and the record start moves down with it. A line holding
      // just "" does count as content and gives one empty field.
      if (!anyContent) {
        recordLine = line_;
        continue;
      }
      fields.push_back(std::move(field));
      row.line = recordLine;
      return true;
    }
    anyContent = true;
    // The comma is tested before wasQuoted, so "ab","c" passes while "ab"c fails. Clearing
    // wasQuoted lets the next field open its own quotes.
    if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (wasQuoted) {
      return Fail(line_, column, "text after the closing quote of a field");
    } else if (c == '"') {
      if (!field.empty()) return Fail(line_, column, "quote inside an unquoted field");
      quoted = true;
    } else if (c == '\r') {
      return Fail(line_, column, "carriage return without a line feed");
    } else {
      field += static_cast<char>(c);
    }
  }
}

// The problem of a record whose number of fields is not the header's. The column is the
// first field too many, or the first one missing.
void ReportShape(const std::string& file, const CsvRow& row, std::size_t headerFields,
                 Diagnostics& diagnostics) {
  // With a header of 5 fields, a record of 7 gives column 6 and a record of 3 gives column 4.
  const int column = static_cast<int>(std::min(row.fields.size(), headerFields)) + 1;
  diagnostics.Error(file, row.line, column,
                    std::to_string(row.fields.size()) + " fields where the header has " +
                        std::to_string(headerFields));
}

// How often a reader is told how far it has come.
constexpr std::int64_t kProgressBytes = 64 * 1024;

}  // namespace

// The rows of a source being read: the records after the header, each checked against it.
struct CsvStream {
  CsvStream(const CsvSource& from, const CsvProgress& told)
      : records(CsvInput(from.input_)), source(from), progress(told) {
    // Reads past the header so that the first Next() delivers a data row. The names are not
    // matched again; the column indexes found by Load are used.
    records.Next(row);  // the header
  }

  // The next row as long as the header; false at the end, at a syntax error (a file
  // changed since it was loaded) and when the reader is told to stop.
  bool Next() {
    // Rows of the wrong length are reported and skipped within this loop, so a caller can index
    // any row it receives up to headerFields_.
    while (records.Next(row)) {
      if (progress && records.bytesRead() >= nextProgress) {
        // The next threshold counts from the position reached, not from a fixed grid: a report at
        // 65600 bytes sets it to 131136. A file shorter than 64 KiB causes no report.
        nextProgress = records.bytesRead() + kProgressBytes;
        if (!progress(records.bytesRead())) {
          source.diagnostics_->Error(source.file_, row.line, 0, "the reading was stopped here");
          return false;
        }
      }
      if (row.fields.size() == source.headerFields_) return true;
      ReportShape(source.file_, row, source.headerFields_, *source.diagnostics_);
    }
    // Adds nothing at a normal end, because Report writes only when a syntax error is stored.
    records.Report(source.file_, *source.diagnostics_);
    return false;
  }

  CsvRecords records;
  CsvRow row;
  const CsvSource& source;
  CsvProgress progress;
  std::int64_t nextProgress = kProgressBytes;
};

// Steps at once to the first data row, so a source without rows yields an iterator equal to end()
// straight away.
CsvRowIterator::CsvRowIterator(std::shared_ptr<CsvStream> stream) : stream_(std::move(stream)) {
  ++*this;
}

// Must not be called on the end iterator, which has no stream.
const CsvRow& CsvRowIterator::operator*() const { return stream_->row; }

// Dropping the stream is what turns this iterator into the end. Copies share one stream, so
// stepping one of them changes the row that the others see.
CsvRowIterator& CsvRowIterator::operator++() {
  if (stream_ && !stream_->Next()) stream_.reset();
  return *this;
}

CsvRowIterator CsvRows::begin() const {
  return CsvRowIterator(std::make_shared<CsvStream>(*source_, progress_));
}

// Rows are not compared with the header's length here, so a caller must check before indexing. One
// syntax error discards the whole table.
std::optional<CsvTable> ParseCsv(std::string_view text, const std::string& fileName,
                                 Diagnostics& diagnostics) {
  CsvRecords records{CsvInput(text)};
  CsvTable table;
  CsvRow row;
  if (records.Next(row)) {
    table.header = std::move(row.fields);
    table.headerLine = row.line;
    while (records.Next(row)) table.rows.push_back(std::move(row));
  }
  if (records.error()) {
    records.Report(fileName, diagnostics);
    return std::nullopt;
  }
  if (table.header.empty()) {
    diagnostics.Error(fileName, 1, 0, "no header line");
    return std::nullopt;
  }
  return table;
}

CsvSource::CsvSource(std::string file, std::shared_ptr<const RecordFile> input,
                     std::size_t headerFields, int headerLine, std::int64_t rowCount,
                     std::vector<int> columnIndex, std::vector<CsvColumn> columns,
                     Diagnostics& diagnostics)
    : file_(std::move(file)),
      input_(std::move(input)),
      headerFields_(headerFields),
      headerLine_(headerLine),
      rowCount_(rowCount),
      columnIndex_(std::move(columnIndex)),
      columns_(std::move(columns)),
      diagnostics_(&diagnostics) {}

// Neighbours are examined in the original name, before lowering. "home Team" gives "home_team"
// with one underscore, as the capital follows a blank; "Round2Date" gives "round2_date", as a
// digit counts like a small letter; "URLName" gives "urlname", as its capitals follow capitals.
std::string NormalColumnName(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  name = name.substr(first, name.find_last_not_of(' ') - first + 1);
  std::string normal;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool upper = c >= 'A' && c <= 'Z';
    const bool afterLower = i > 0 && ((name[i - 1] >= 'a' && name[i - 1] <= 'z') ||
                                      (name[i - 1] >= '0' && name[i - 1] <= '9'));
    if (upper && afterLower) normal += '_';
    if (c == ' ' || c == '-') {
      normal += '_';
    } else {
      normal += upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return normal;
}

std::optional<CsvSource> CsvSource::Load(const std::filesystem::path& path,
                                         std::vector<CsvColumn> columns, Diagnostics& diagnostics,
                                         CsvHeaderRule rule, const CsvProgress& progress) {
  const std::string file = path.filename().string();
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  // When the size cannot be determined the limit is passed over, and opening the file decides
  // whether it can be read.
  if (rule.maxBytes > 0 && !sizeError && size > static_cast<std::uintmax_t>(rule.maxBytes)) {
    diagnostics.Error(file, 0, 0,
                      "is " + std::to_string(size / (1024 * 1024)) + " MB, more than the " +
                          std::to_string(rule.maxBytes / (1024 * 1024)) +
                          " MB that an import reads");
    return std::nullopt;
  }
  auto input = std::make_shared<RecordFile>();
  if (!input->Open(path, RecordFile::Mode::ReadOnly)) {
    diagnostics.Error(file, 0, 0, "cannot be read in " + path.parent_path().string());
    return std::nullopt;
  }
  // The whole file is read through once here, without keeping its rows, so that a file
  // of the wrong shape is refused before any row is used; the rows are read again as
  // they are used.
  CsvRecords records{CsvInput(input)};
  CsvRow headerRow;
  if (!records.Next(headerRow)) {
    if (records.error()) {
      records.Report(file, diagnostics);
    } else {
      diagnostics.Error(file, 1, 0, "no header line");
    }
    return std::nullopt;
  }
  const std::vector<std::string>& header = headerRow.fields;
  // Length problems are held apart until the header has been checked, so that header problems are
  // listed first. They are dropped if the pass ends in a syntax error or is stopped.
  Diagnostics shape;
  std::int64_t rowCount = 0;
  std::int64_t nextProgress = kProgressBytes;
  for (CsvRow row; records.Next(row);) {
    ++rowCount;
    if (row.fields.size() != header.size()) ReportShape(file, row, header.size(), shape);
    if (progress && records.bytesRead() >= nextProgress) {
      nextProgress = records.bytesRead() + kProgressBytes;
      if (!progress(records.bytesRead())) {
        diagnostics.Error(file, row.line, 0, "the reading was stopped here");
        return std::nullopt;
      }
    }
  }
  if (records.error()) {
    records.Report(file, diagnostics);
    return std::nullopt;
  }
  // Errors already present when this point is reached are not held against this file; only an
  // increase makes Load fail.
  const int errors = diagnostics.ErrorCount();
  // Maps each known column to its field in the file, -1 while not found. For the columns home and
  // away and the header "away,home" it ends as 1, 0.
  std::vector<int> index(columns.size(), -1);
  for (std::size_t f = 0; f < header.size(); ++f) {
    const std::string name = rule.normaliseNames ? NormalColumnName(header[f]) : header[f];
    auto it = std::find_if(columns.begin(), columns.end(),
                           [&](const CsvColumn& c) { return c.name == name; });
    const int column = static_cast<int>(f) + 1;
    if (it == columns.end()) {
      // An ignored column is still part of the header's length, so each record must carry a field
      // for it.
      if (rule.ignoreUnknown) continue;
      diagnostics.Error(file, headerRow.line, column, "unknown column " + QuotedField(name));
    } else if (index[static_cast<std::size_t>(it - columns.begin())] >= 0) {
      diagnostics.Error(file, headerRow.line, column,
                        "column " + QuotedField(name) + " appears twice");
    } else {
      index[static_cast<std::size_t>(it - columns.begin())] = static_cast<int>(f);
    }
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].required && index[c] < 0) {
      diagnostics.Error(file, headerRow.line, 0,
                        "missing column \"" + std::string(columns[c].name) + "\"");
    }
  }
  for (const Problem& p : shape.problems()) diagnostics.Add(p);
  diagnostics.AddOmitted(shape.OmittedCount(), Problem::Severity::Error);
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return CsvSource(file, std::move(input), header.size(), headerRow.line, rowCount,
                   std::move(index), std::move(columns), diagnostics);
}

// Gives -1 both for a known column that the file lacks and for a name that is not among the known
// columns.
int CsvSource::ColumnOf(std::string_view column) const {
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].name == column) return columnIndex_[c];
  }
  return -1;
}

// The view points into the row, so one taken during a walk over rows() ends with the next step.
std::string_view CsvSource::Text(const CsvRow& row, std::string_view column) const {
  const int f = ColumnOf(column);
  return f < 0 ? std::string_view{} : std::string_view(row.fields[static_cast<std::size_t>(f)]);
}

// A column that the file lacks is reported as column 0, from -1 + 1.
void CsvSource::Error(const CsvRow& row, std::string_view column,
                      const std::string& message) const {
  diagnostics_->Error(file_, row.line, ColumnOf(column) + 1, std::string(column) + ": " + message);
}

std::optional<long> ParseInteger(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-3" is no number
  }
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, as in "12a"; a leading blank or a value beyond the
  // range of long sets the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> CsvSource::Integer(const CsvRow& row, std::string_view column, int min, int max,
                                      std::optional<int> blank) const {
  std::string_view text = Text(row, column);
  // The blank value is returned without the range check, so it may lie outside min..max, for
  // instance -1 for a 0..99 field. An optional column missing from the file takes this path too.
  if (text.empty() && blank) return blank;
  std::optional<long> value = ParseInteger(text);
  if (!value) {
    Error(row, column,
          text.empty() ? "empty, a whole number is needed"
                       : QuotedField(text) + " is not a whole number");
    return std::nullopt;
  }
  // Compared as long, before the cast, so that a value too large for int is refused and not cut
  // down.
  if (*value < min || *value > max) {
    Error(
        row, column,
        std::to_string(*value) + " is not in " + std::to_string(min) + ".." + std::to_string(max));
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<std::string> CsvSource::CodePageText(const CsvRow& row, std::string_view column,
                                                   std::size_t maxLength) const {
  std::string_view text = Text(row, column);
  Cp437Text mapped = SourceUtf8ToCp437(text);
  if (!mapped.ok()) {
    Error(row, column, "character " + std::to_string(mapped.badColumn) + ": " + mapped.problem);
    return std::nullopt;
  }
  // Measured after mapping, where a character is one byte: "é" takes two bytes in UTF-8 but counts
  // as 1 here.
  if (mapped.text.size() > maxLength) {
    Error(row, column,
          QuotedField(text) + " is longer than " + std::to_string(maxLength) + " characters");
    return std::nullopt;
  }
  return mapped.text;
}

std::string CsvField(std::string_view field) {
  // Commas, quotes and line breaks would be misread without quotes. Blanks at either end are
  // quoted as well, although the parser above would keep them anyway.
  const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) return std::string(field);
  std::string out = "\"";
  for (char c : field) {
    // Quotes are doubled, the reverse of what Next undoes: say "hi" is written as "say ""hi""".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) { return CsvLine(fields, CsvField); }

// The field writer must do its own quoting, as its result goes into the line unchanged.
std::string CsvLine(const std::vector<std::string>& fields,
                    std::string (*field)(std::string_view)) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += field(fields[i]);
  }
  return line + "\n";
}

}  // namespace gs

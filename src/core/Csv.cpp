#include "core/Csv.h"

#include <algorithm>
#include <charconv>

#include "core/Cp437.h"
#include "core/RecordFile.h"

namespace gs {

std::optional<CsvTable> ParseCsv(std::string_view text, const std::string& fileName,
                                 Diagnostics& diagnostics) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // byte order mark
  CsvTable table;
  std::vector<std::string> fields;
  std::string field;
  int line = 1;
  int recordLine = 1;
  bool quoted = false;      // inside quotes
  bool wasQuoted = false;   // the current field was quoted and has been closed
  bool anyContent = false;  // the current record has something in it
  auto endRecord = [&]() {
    if (anyContent) {
      fields.push_back(std::move(field));
      if (table.header.empty()) {
        table.header = std::move(fields);
        table.headerLine = recordLine;
      } else {
        table.rows.push_back({recordLine, std::move(fields)});
      }
    }
    fields.clear();
    field.clear();
    wasQuoted = anyContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const int column = static_cast<int>(fields.size()) + 1;
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        wasQuoted = true;
      } else {
        if (c == '\n') ++line;
        if (!(c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) field += c;
      }
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n') {
      endRecord();
      recordLine = ++line;
      continue;
    }
    if (!anyContent) recordLine = line;
    anyContent = true;
    if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (wasQuoted) {
      diagnostics.Error(fileName, line, column, "text after the closing quote of a field");
      return std::nullopt;
    } else if (c == '"') {
      if (!field.empty()) {
        diagnostics.Error(fileName, line, column, "quote inside an unquoted field");
        return std::nullopt;
      }
      quoted = true;
    } else if (c == '\r') {
      diagnostics.Error(fileName, line, column, "carriage return without a line feed");
      return std::nullopt;
    } else {
      field += c;
    }
  }
  if (quoted) {
    diagnostics.Error(fileName, recordLine, static_cast<int>(fields.size()) + 1,
                      "quoted field is not closed");
    return std::nullopt;
  }
  endRecord();
  if (table.header.empty()) {
    diagnostics.Error(fileName, 1, 0, "no header line");
    return std::nullopt;
  }
  return table;
}

CsvSource::CsvSource(std::string file, CsvTable table, std::vector<int> columnIndex,
                     std::vector<CsvColumn> columns, Diagnostics& diagnostics)
    : file_(std::move(file)),
      table_(std::move(table)),
      columnIndex_(std::move(columnIndex)),
      columns_(std::move(columns)),
      diagnostics_(&diagnostics) {}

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
                                         CsvHeaderRule rule) {
  const std::string file = path.filename().string();
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
  if (rule.maxBytes > 0 && !sizeError && size > static_cast<std::uintmax_t>(rule.maxBytes)) {
    diagnostics.Error(file, 0, 0,
                      "is " + std::to_string(size / (1024 * 1024)) + " MB, more than the " +
                          std::to_string(rule.maxBytes / (1024 * 1024)) +
                          " MB that an import reads");
    return std::nullopt;
  }
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    diagnostics.Error(file, 0, 0, "cannot be read in " + path.parent_path().string());
    return std::nullopt;
  }
  std::optional<CsvTable> table = ParseCsv(*text, file, diagnostics);
  if (!table) return std::nullopt;
  const int errors = diagnostics.ErrorCount();
  std::vector<int> index(columns.size(), -1);
  for (std::size_t f = 0; f < table->header.size(); ++f) {
    const std::string name =
        rule.normaliseNames ? NormalColumnName(table->header[f]) : table->header[f];
    auto it = std::find_if(columns.begin(), columns.end(),
                           [&](const CsvColumn& c) { return c.name == name; });
    const int column = static_cast<int>(f) + 1;
    if (it == columns.end()) {
      if (rule.ignoreUnknown) continue;
      diagnostics.Error(file, table->headerLine, column, "unknown column \"" + name + "\"");
    } else if (index[static_cast<std::size_t>(it - columns.begin())] >= 0) {
      diagnostics.Error(file, table->headerLine, column, "column \"" + name + "\" appears twice");
    } else {
      index[static_cast<std::size_t>(it - columns.begin())] = static_cast<int>(f);
    }
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].required && index[c] < 0) {
      diagnostics.Error(file, table->headerLine, 0,
                        "missing column \"" + std::string(columns[c].name) + "\"");
    }
  }
  for (const CsvRow& row : table->rows) {
    if (row.fields.size() != table->header.size()) {
      // The column is the first field too many, or the first one missing.
      const int column = static_cast<int>(std::min(row.fields.size(), table->header.size())) + 1;
      diagnostics.Error(file, row.line, column,
                        std::to_string(row.fields.size()) + " fields where the header has " +
                            std::to_string(table->header.size()));
    }
  }
  if (diagnostics.ErrorCount() > errors) return std::nullopt;
  return CsvSource(file, std::move(*table), std::move(index), std::move(columns), diagnostics);
}

int CsvSource::ColumnOf(std::string_view column) const {
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].name == column) return columnIndex_[c];
  }
  return -1;
}

std::string_view CsvSource::Text(const CsvRow& row, std::string_view column) const {
  const int f = ColumnOf(column);
  return f < 0 ? std::string_view{} : std::string_view(row.fields[static_cast<std::size_t>(f)]);
}

void CsvSource::Error(const CsvRow& row, std::string_view column,
                      const std::string& message) const {
  diagnostics_->Error(file_, row.line, ColumnOf(column) + 1, std::string(column) + ": " + message);
}

std::optional<long> ParseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-3" is no number
  }
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> CsvSource::Integer(const CsvRow& row, std::string_view column, int min, int max,
                                      std::optional<int> blank) const {
  std::string_view text = Text(row, column);
  if (text.empty() && blank) return blank;
  std::optional<long> value = ParseInteger(text);
  if (!value) {
    Error(row, column,
          text.empty() ? "empty, a whole number is needed"
                       : "\"" + std::string(text) + "\" is not a whole number");
    return std::nullopt;
  }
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
  if (mapped.text.size() > maxLength) {
    Error(row, column,
          "\"" + std::string(text) + "\" is longer than " + std::to_string(maxLength) +
              " characters");
    return std::nullopt;
  }
  return mapped.text;
}

std::string CsvField(std::string_view field) {
  const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) return std::string(field);
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) { return CsvLine(fields, CsvField); }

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

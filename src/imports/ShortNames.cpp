/*
 * Shortens public team names to the length a season can store. The table is parsed once into rows,
 * then indexed by folded school name on the first lookup; StoredTeamName tries that index before
 * the name's own length and the closing-word rule.
 */
#include "imports/ShortNames.h"

#include <map>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "core/Diagnostics.h"
#include "database/TeamDirectory.h"
#include "imports/ShortNamesText.h"
#include "imports/TeamMatcher.h"

namespace gs {

namespace {

constexpr std::string_view kStateWord = " State";
constexpr std::string_view kStateShort = " St";

std::vector<ShortNameRow> ParseTable() {
  std::vector<ShortNameRow> rows;
  Diagnostics ignored;  // the table's own test checks every row
  const std::optional<CsvTable> table = ParseCsv(kShortNamesText, kShortNamesSource, ignored);
  if (!table) return rows;
  for (const CsvRow& row : table->rows) {
    // A row without exactly two fields, or with text code page 437 can't hold, is passed over.
    if (row.fields.size() != 2) continue;
    const Cp437Text school = SourceUtf8ToCp437(row.fields[0]);
    const Cp437Text shortName = SourceUtf8ToCp437(row.fields[1]);
    if (school.ok() && shortName.ok()) rows.push_back({school.text, shortName.text});
  }
  return rows;
}

}  // namespace

const std::vector<ShortNameRow>& ShortNameTable() {
  static const std::vector<ShortNameRow> table = ParseTable();
  return table;
}

std::optional<std::string> StoredTeamName(std::string_view cp437) {
  // The table by folded school name, made once: a file of many unknown names asks for
  // every one of them.
  static const std::map<std::string, std::string> bySchool = [] {
    std::map<std::string, std::string> folded;
    // emplace keeps the first row when two schools fold to the same name.
    for (const ShortNameRow& row : ShortNameTable())
      folded.emplace(FoldedName(row.school), row.shortName);
    return folded;
  }();
  if (auto it = bySchool.find(FoldedName(cp437)); it != bySchool.end()) return it->second;
  if (cp437.size() <= static_cast<std::size_t>(kTeamNameLength)) return std::string(cp437);
  // The rule saves three characters, so it helps names of 15 to 17: without a table row,
  // "Appalachian State" (17) becomes "Appalachian St" (14).
  if (cp437.ends_with(kStateWord)) {
    std::string shortened(cp437.substr(0, cp437.size() - kStateWord.size()));
    shortened += kStateShort;
    if (shortened.size() <= static_cast<std::size_t>(kTeamNameLength)) return shortened;
  }
  return std::nullopt;
}

}  // namespace gs

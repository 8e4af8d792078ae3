/*
 * Maps folded names to sets of team ids, so that a name shared by several teams is seen as
 * ambiguous. The constructor enters the stored names and LoadAliases or AddAlias adds more;
 * Candidates looks a name up, and Resolve turns anything but a single match into an error on the
 * field.
 */
#include "imports/TeamMatcher.h"

#include "core/Cp437.h"
#include "core/RecordFile.h"
#include "imports/ShortNames.h"
#include "imports/TeamNames.h"

namespace gs {

// "  Ohio\t STATE " folds to "ohio state". Only ASCII bytes change, so the same folding serves
// UTF-8 and code page 437 text.
std::string FoldedName(std::string_view utf8) {
  std::string folded;
  for (char c : utf8) {
    if (c == ' ' || c == '\t') {
      if (!folded.empty() && folded.back() != ' ') folded += ' ';
    } else {
      folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  // Runs are already one blank, so at most one is left to remove.
  if (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded;
}

// Keeps a pointer to data, which must outlive the matcher.
TeamMatcher::TeamMatcher(const SeasonData& data) : data_(&data) {
  for (int id = 1; id <= data.facts.LastTeamId(); ++id) {
    const std::string& name = data.NameOf(id);
    if (!name.empty()) AddAlias(Cp437ToSourceUtf8(name), id);
  }
}

void TeamMatcher::AddAlias(std::string_view alias, int id) { ids_[FoldedName(alias)].insert(id); }

bool TeamMatcher::LoadAliases(const std::filesystem::path& path, Diagnostics& diagnostics) {
  // Comparing with the count at entry keeps earlier errors in the same diagnostics from failing
  // this table. Good rows are added even when others are bad, so after false the matcher may hold
  // part of the table.
  const int errors = diagnostics.ErrorCount();
  std::optional<CsvSource> source =
      CsvSource::Load(path, {{"alias"}, {"school"}}, diagnostics, {.normaliseNames = true});
  if (!source) return false;
  const TeamNames names(*data_);
  for (const CsvRow& row : source->rows()) {
    const std::string_view alias = source->Text(row, "alias");
    std::string problem;
    // TeamNames gives 0 for an empty school and nullopt with a problem for an unknown or ambiguous
    // one; both are refused here.
    std::optional<int> id = names.Resolve(source->Text(row, "school"), problem);
    if (FoldedName(alias).empty()) {
      source->Error(row, "alias", "empty");
    } else if (!id || *id == 0) {
      source->Error(row, "school", id ? "empty" : problem);
    } else {
      AddAlias(alias, *id);
    }
  }
  return diagnostics.ErrorCount() == errors;
}

std::set<int> TeamMatcher::Candidates(std::string_view utf8) const {
  // Names entered directly win; the shortened form is tried only when nothing matched. It goes
  // back to UTF-8 because the keys were folded from UTF-8.
  auto it = ids_.find(FoldedName(utf8));
  // A team's public name is an alias of the shorter name it is stored as.
  if (const Cp437Text name = SourceUtf8ToCp437(utf8); it == ids_.end() && name.ok())
    if (const std::optional<std::string> stored = StoredTeamName(name.text))
      it = ids_.find(FoldedName(Cp437ToSourceUtf8(*stored)));
  return it == ids_.end() ? std::set<int>{} : it->second;
}

std::optional<int> TeamMatcher::Resolve(const CsvSource& source, const CsvRow& row,
                                        std::string_view column) const {
  const std::string_view name = source.Text(row, column);
  if (FoldedName(name).empty()) {
    source.Error(row, column, "empty, a team is needed");
    return std::nullopt;
  }
  const std::set<int> ids = Candidates(name);
  if (ids.size() == 1) return *ids.begin();
  // An unconvertible character is reported only when nothing matched, ahead of the less exact
  // "unknown team".
  if (Cp437Text text = SourceUtf8ToCp437(name); ids.empty() && !text.ok()) {
    source.Error(row, column, "character " + std::to_string(text.badColumn) + ": " + text.problem);
    return std::nullopt;
  }
  if (ids.empty()) {
    source.Error(row, column,
                 "unknown team " + QuotedField(name) + "; add it to " + kAliasesSource);
    return std::nullopt;
  }
  std::string teams;
  for (int id : ids) teams += (teams.empty() ? "" : ", ") + NameOf(id);
  source.Error(row, column, QuotedField(name) + " may be any of " + teams);
  return std::nullopt;
}

void ReadAliases(const std::filesystem::path& path, SeasonData& data, Diagnostics& diagnostics) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  // This matcher serves only to check the rows; data receives the file's text as it stands.
  TeamMatcher matcher(data);
  if (!matcher.LoadAliases(path, diagnostics)) return;
  data.aliases = ReadWholeFile(path);
}

std::string TeamMatcher::NameOf(int id) const { return TeamNames(*data_).Reference(id); }

}  // namespace gs

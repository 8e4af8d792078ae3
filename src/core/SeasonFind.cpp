/*
 * Works out which season a folder holds and reports why when it cannot settle on one. FindSeason
 * takes the facts from the facts file or falls back to the 1996 season, derives the expected file
 * names from them, and then compares the years in the folder's file names with the year of the
 * facts. A damaged facts file is reported first, then a mix of two seasons, then missing files.
 * SeasonFileYears supplies the sorted names on which the choice of files in the messages depends.
 */
#include "core/SeasonFind.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "core/RecordFile.h"
#include "core/SeasonFactsFile.h"
#include "core/SeasonFiles.h"

namespace gs {

namespace {

// Describes the fixed start of a file name; two year digits and "C.DAT" must follow it.
struct NamePattern {
  std::string_view prefix;
  int yearShift;  // added to the year in the name to give the season's year
};

// The season files whose names carry a year, as FileNamesOf writes them.
constexpr std::array<NamePattern, 5> kPatterns = {
    {{"TEAMS", 0}, {"SCHED", 0}, {"STATS", 1}, {"PICKS", 0}, {"BETS", 0}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The two-digit year of the season a file name belongs to, or -1.
int YearOfName(std::string_view name) {
  for (const NamePattern& p : kPatterns) {
    // The 7 counts the two digits and the five characters of "C.DAT". Requiring the exact length
    // first makes the indexing of rest below valid.
    if (name.size() != p.prefix.size() + 7 || name.substr(0, p.prefix.size()) != p.prefix) continue;
    const std::string_view rest = name.substr(p.prefix.size());
    if (!IsDigit(rest[0]) || !IsDigit(rest[1]) || rest.substr(2) != "C.DAT") continue;
    // STATS99C.DAT gives (99 + 1) % 100 = 0, so it belongs to the season of 2000 together with
    // TEAMS00C.DAT.
    return ((rest[0] - '0') * 10 + (rest[1] - '0') + p.yearShift) % 100;
  }
  return -1;
}

int TwoDigitYear(int year) { return ((year % 100) + 100) % 100; }

std::string FolderText(const std::filesystem::path& directory) {
  return directory.empty() ? std::string(".") : directory.string();
}

// Three names come out as "A, B and C", a single name unchanged, and no names as an empty text.
std::string ListText(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

// A folder that cannot be opened gives an empty list, not an exception; an error partway ends the
// walk with the names found so far.
std::vector<SeasonFileYear> SeasonFileYears(const std::filesystem::path& directory) {
  std::vector<SeasonFileYear> years;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (const int yy = YearOfName(name); yy >= 0) years.push_back({name, yy});
  }
  // Directory order is unspecified, so sorting makes the file names quoted by FindSeason the same
  // on each run.
  std::sort(years.begin(), years.end(),
            [](const SeasonFileYear& a, const SeasonFileYear& b) { return a.name < b.name; });
  return years;
}

SeasonFound FindSeason(const std::filesystem::path& directory) {
  SeasonFound found;
  found.facts = Season1996();
  std::error_code error;
  const std::filesystem::path factsPath = directory / kSeasonFactsFileName;
  if (std::filesystem::exists(factsPath, error)) {
    // The facts file is tiny; a huge one is read only as far as the limits allow.
    const std::size_t limit = kSeasonFactsRecordLength * (kMaxConferences + 2);
    // The limit is 20 x 26 = 520 bytes, one record more than the largest valid file of 500. An
    // oversized file therefore still shows as too long and fails the decoder's exact size check.
    const std::optional<std::string> bytes = ReadFileStart(factsPath, limit);
    if (!bytes) {
      found.outcome = SeasonFound::Outcome::BadFacts;
      found.problem = "cannot be read";
      found.message = std::string(kSeasonFactsFileName) + ": " + found.problem;
      return found;
    }
    auto decoded = DecodeSeasonFacts(*bytes);
    if (const std::string* problem = std::get_if<std::string>(&decoded)) {
      found.outcome = SeasonFound::Outcome::BadFacts;
      found.problem = *problem;
      found.message = std::string(kSeasonFactsFileName) + ": " + *problem;
      return found;
    }
    found.facts = std::get<SeasonFacts>(std::move(decoded));
  }
  const SeasonFileNames names = FileNamesOf(found.facts);
  found.lookedFor = {names.teams, names.schedule, names.stats};

  // Two digits are enough to tell seasons apart because the allowed years 1950..2049 span exactly
  // one hundred.
  const int yy = TwoDigitYear(found.facts.year);
  // With a facts file, own is already filled, so a single file of another year is enough for
  // TwoSeasons. Without one, both slots depend on the names in the folder.
  std::string own = found.facts.hasFactsFile ? std::string(kSeasonFactsFileName) : std::string{};
  std::string other;
  for (const SeasonFileYear& file : SeasonFileYears(directory)) {
    std::string& slot = file.twoDigitYear == yy ? own : other;
    // Keeps the first name in sorted order for each side.
    if (slot.empty()) slot = file.name;
  }
  if (!own.empty() && !other.empty()) {
    found.outcome = SeasonFound::Outcome::TwoSeasons;
    found.ownFile = own;
    found.otherFile = other;
    found.message = FolderText(directory) + " holds files of two seasons: " + own + " (" +
                    std::to_string(found.facts.year) + ") and " + other;
    return found;
  }
  // If other is set here, own was empty and the folder has no facts file. A folder with just
  // TEAMS97C.DAT thus ends as NoSeason for 1996, and the message adds that this file lacks its
  // facts file.
  for (const std::string& name : found.lookedFor) {
    if (std::filesystem::exists(directory / name, error)) continue;
    found.outcome = SeasonFound::Outcome::NoSeason;
    found.message = "No season in " + FolderText(directory) + ": looked for " +
                    (found.facts.hasFactsFile ? "" : std::string(kSeasonFactsFileName) + ", or ") +
                    ListText(found.lookedFor) +
                    (other.empty() ? ""
                                   : " (" + other + " is of a season without its " +
                                         std::string(kSeasonFactsFileName) + ")");
    return found;
  }
  found.outcome = SeasonFound::Outcome::Found;
  return found;
}

}  // namespace gs

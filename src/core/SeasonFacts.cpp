/*
 * Supplies the 1996 season as one shared constant and derives a season's file names from its year.
 * MakeSeason1996 runs once, at the first call of Season1996, and later calls return the same
 * object. IsOriginalGeometry compares other facts with it, and BuiltSeasonFiles gets its
 * year-dependent names through FileNamesOf.
 */
#include "core/SeasonFacts.h"

#include <ostream>

#include "core/SeasonFiles.h"

namespace gs {

namespace {

// Adding 100 before the second modulo keeps a negative year within 0..99, so both characters are
// digits.
std::string TwoDigits(int year) {
  const int yy = ((year % 100) + 100) % 100;
  return {static_cast<char>('0' + yy / 10), static_cast<char>('0' + yy % 10)};
}

// Year and counts come from the member defaults of SeasonFacts. The order of the names sets the
// conference codes: "Big Ten" is code 3.
SeasonFacts MakeSeason1996() {
  SeasonFacts facts;
  facts.conferences = {"Atlantic Coast", "Big East",       "Big Ten",
                       "Big Twelve",     "Conference USA", "Independents",
                       "Pacific Ten",    "SouthEastern",   "Western Athletic"};
  return facts;
}

}  // namespace

std::string SeasonFacts::ConferenceName(int code) const {
  return IsConference(code) ? conferences[static_cast<std::size_t>(code - 1)] : std::string{};
}

std::ostream& operator<<(std::ostream& out, const SeasonFacts& facts) {
  return out << "{year " << facts.year << ", " << facts.trackedTeams << " tracked, "
             << facts.otherTeams << " further, " << facts.weeks << " weeks from " << facts.firstWeek
             << ", " << facts.postseasonGames << " postseason, " << facts.ConferenceCount()
             << " conferences" << (facts.hasFactsFile ? ", file" : "") << "}";
}

const SeasonFacts& Season1996() {
  static const SeasonFacts facts = MakeSeason1996();
  return facts;
}

// Year, first week and conference names are not compared, so another year of the same size also
// qualifies.
bool IsOriginalGeometry(const SeasonFacts& facts) {
  const SeasonFacts& o = Season1996();
  return !facts.hasFactsFile && facts.trackedTeams == o.trackedTeams &&
         facts.otherTeams == o.otherTeams && facts.weeks == o.weeks &&
         facts.postseasonGames == o.postseasonGames;
}

SeasonFileNames FileNamesOf(int year) {
  const std::string yy = TwoDigits(year);
  // For the year 2000 this gives "99", hence STATS99C.DAT beside TEAMS00C.DAT.
  const std::string pp = TwoDigits(year - 1);
  return {"TEAMS" + yy + "C.DAT", "SCHED" + yy + "C.DAT", "STATS" + pp + "C.DAT",
          "PICKS" + yy + "C.DAT", "BETS" + yy + "C.DAT"};
}

std::vector<std::string> BuiltSeasonFiles(const SeasonFacts& facts) {
  const SeasonFileNames names = FileNamesOf(facts);
  std::vector<std::string> files{names.schedule,    names.stats,        names.teams,
                                 kHelpTextFileName, kHelpIndexFileName, kOpeningScreenFileName};
  if (facts.hasFactsFile) files.emplace_back(kSeasonFactsFileName);
  return files;
}

}  // namespace gs

/*
 * Sums the recent games of both teams of a match-up, reading from the latest game backwards until
 * each team has enough. GatherTeamTotals holds the current season's file open across all its reads
 * and settles the neutral site first, since the home advantage depends on it. CurrentSeasonTotals
 * starts each team's sums and TopUpFromPreviousSeason continues in the same object, so the game
 * limit spans both seasons. Both do their adding through AddGame.
 */
#include "analysis/TeamTotals.h"

#include <ostream>

#include "analysis/Rounding.h"

namespace gs {

namespace {

// Holds a season's file open (for reading) for the length of a gathering, closing it
// afterwards only when it was not open before.
class HeldOpen {
 public:
  // The flag is set only when this object opened the file itself; a file that was already open, or
  // could not be opened, is not closed by the destructor.
  HeldOpen(GameDatabase& db, Season season)
      : db_(db), season_(season), opened_(!db.IsOpen(season) && db.OpenForReading(season)) {}
  ~HeldOpen() {
    if (opened_) db_.Close(season_);
  }
  // A copy would carry the flag too and close the file a second time, perhaps while the other
  // holder still reads from it.
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;

 private:
  GameDatabase& db_;
  Season season_;
  bool opened_;
};

// Whether the season marks the game rated as played at a neutral site: the postseason game
// the rules name (else the first postseason game between the two teams), or the home
// team's game of the week against the visitor.
bool AtNeutralSite(const GameDatabase& db, const TotalsRules& rules, int home, int visitor) {
  // Home and visitor must match in that order; the same two teams with the sides swapped are
  // another game.
  auto between = [&](const GameRecord& game) {
    return game.home == home && game.visitor == visitor;
  };
  if (rules.week == db.Facts().BowlWeek()) {
    // A game given by number is taken at its word: its teams are not compared.
    if (rules.postseasonGame > 0) return db.ReadBowlNeutralSite(rules.postseasonGame);
    for (int b = 1; b <= db.Facts().postseasonGames; ++b)
      if (between(db.ReadBowlGame(b))) return db.ReadBowlNeutralSite(b);
    return false;
  }
  const std::optional<int> slot = db.FindGameOfWeek(Season::CurrentSeason, home, rules.week);
  // The home team's game of the week may be against someone else, so the pair is checked before
  // the mark is read. The slot is tested first because it may be empty.
  return slot && between(db.ReadGame(Season::CurrentSeason, *slot)) && db.ReadNeutralSite(*slot);
}

// A limit of 0 or less makes a team full before any game is added.
bool IsFull(const TeamTotals& totals, const TotalsRules& rules) {
  return totals.games >= rules.previousGamesUsed;
}

TeamTotals CurrentSeasonTotals(const GameDatabase& db, const TeamIndex& index,
                               const TotalsRules& rules, int t) {
  TeamTotals totals;
  // A 1996 team plays one bowl, so its bowl week has no earlier postseason game to read.
  if (db.Facts().MaxBowlsPerTeam() > 1) {
    // Rating postseason game 5 reads 4, 3, 2, 1. For a regular game the number is 0, so the loop
    // starts at -1 and reads nothing.
    for (int b = rules.postseasonGame - 1; b >= 1 && !IsFull(totals, rules); --b) {
      const GameRecord game = db.ReadBowlGame(b);
      if ((game.home == t || game.visitor == t) && IsEntered(game)) AddGame(totals, game, t);
    }
  }
  const SlotRange range = TeamSlots(index, t, db.Layout(Season::CurrentSeason));
  // The last slots are the most recent games only while a team's slots run in week order. With
  // first slot 12 and 11 slots the walk goes from 22 down to 12; an empty range ends it at once.
  for (int slot = range.first + range.count - 1; slot >= range.first && !IsFull(totals, rules);
       --slot) {
    const std::optional<GameRecord> game = db.ReadStoredGame(Season::CurrentSeason, slot);
    if (!game) continue;
    // Games of the rated week and later are passed over without counting toward the limit.
    if (game->week < rules.week) AddGame(totals, *game, t);
    if (IsFull(totals, rules)) break;
  }
  return totals;
}

void TopUpFromPreviousSeason(const GameDatabase& db, const TotalsRules& rules, int t,
                             TeamTotals& totals) {
  // The slots come from the previous season's own file, as the caller's index describes the
  // current season only.
  const SlotRange range = db.ReadTeamSlots(Season::PreviousSeason, t);
  for (int k = 1; k <= range.count && !IsFull(totals, rules); ++k) {
    // With first slot 100 and 11 slots, k = 1 reads slot 110 and k = 11 reads slot 100. A team
    // that already has 7 of 11 games takes at most 4 here.
    const int slot = range.first + range.count - k;
    if (const auto game = db.ReadStoredGame(Season::PreviousSeason, slot))
      AddGame(totals, *game, t);
  }
}

}  // namespace

void AddGame(TeamTotals& totals, const GameRecord& game, int t) {
  const bool home = game.home == t;
  const StatBlock own = home ? HomeBlock(game) : VisitorBlock(game);
  const StatBlock other = home ? VisitorBlock(game) : HomeBlock(game);
  totals.games = Word(totals.games + 1);
  totals.pointsFor = Word(totals.pointsFor + own.points);
  totals.rushFor = Word(totals.rushFor + own.rushing);
  totals.passFor = Word(totals.passFor + own.passing);
  // A team's own turnovers are its giveaways; the opponent's, added last, are its takeaways.
  totals.giveaways = Word(totals.giveaways + own.turnovers);
  totals.pointsAgainst = Word(totals.pointsAgainst + other.points);
  totals.rushAgainst = Word(totals.rushAgainst + other.rushing);
  totals.passAgainst = Word(totals.passAgainst + other.passing);
  totals.takeaways = Word(totals.takeaways + other.turnovers);
}

MatchupTotals GatherTeamTotals(GameDatabase& db, const TeamIndex& index, const TotalsRules& rules,
                               int home, int visitor) {
  MatchupTotals result;
  // Must come before the first read below; the file stays held until the function returns.
  HeldOpen current(db, Season::CurrentSeason);
  result.neutralSite = AtNeutralSite(db, rules, home, visitor);
  // The advantage keeps its initial 0 when this is skipped, so the bowl week and neutral sites
  // need no other handling.
  if (rules.week < db.Facts().BowlWeek() && !result.neutralSite)
    result.homeAdvantage = db.ReadHomeAdvantage(home);
  result.home = CurrentSeasonTotals(db, index, rules, home);
  result.visitor = CurrentSeasonTotals(db, index, rules, visitor);
  if (rules.useLastYearStats && !(IsFull(result.home, rules) && IsFull(result.visitor, rules))) {
    HeldOpen previous(db, Season::PreviousSeason);
    if (!IsFull(result.home, rules)) TopUpFromPreviousSeason(db, rules, home, result.home);
    if (!IsFull(result.visitor, rules)) TopUpFromPreviousSeason(db, rules, visitor, result.visitor);
  }
  return result;
}

std::ostream& operator<<(std::ostream& out, const TeamTotals& t) {
  return out << "{games " << t.games << ", points " << t.pointsFor << '/' << t.pointsAgainst
             << ", rush " << t.rushFor << '/' << t.rushAgainst << ", pass " << t.passFor << '/'
             << t.passAgainst << ", giveaways " << t.giveaways << ", takeaways " << t.takeaways
             << '}';
}

}  // namespace gs

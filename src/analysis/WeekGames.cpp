/*
 * Lists the games of a week and checks the teams chosen for a bowl. A regular week is built from
 * the teams' slots: RegularWeek collects one record per tracked team, so a game turns up once from
 * each side, and sorting brings the two copies together so that one can be dropped. The bowl week
 * instead reads the postseason records directly, where each game is stored once.
 */
#include "analysis/WeekGames.h"

#include <optional>

#include "analysis/GameTexts.h"
#include "core/ListHelpers.h"
#include "core/SeasonFiles.h"
#include "core/Sorting.h"

namespace gs {

namespace {

// Team t's first game of the week, read from its first slot on.
std::optional<GameRecord> FirstGameOfWeek(const GameDatabase& db, const TeamIndex& index, int t,
                                          int week) {
  const SlotRange range = TeamSlots(index, t, db.Layout(Season::CurrentSeason));
  for (int slot = range.first; slot < range.first + range.count; ++slot) {
    const std::optional<GameRecord> game = db.ReadStoredGame(Season::CurrentSeason, slot);
    // A slot that yields no record is passed over and the search goes on.
    if (game && game->week == week) return game;
  }
  return std::nullopt;
}

// A game against an untracked team would be collected from one side only and shift the pairs that
// RegularWeek relies on.
bool IsListed(const SeasonFacts& facts, const GameRecord& game, int t) {
  return facts.IsTracked(game.visitor) && facts.IsTracked(game.home) &&
         (game.visitor == t || game.home == t);
}

std::vector<WeekGame> RegularWeek(const GameDatabase& db, const TeamIndex& index,
                                  const TeamDirectory& teams, int week) {
  std::vector<GameRecord> taken;
  for (int t = 1; t <= db.Facts().trackedTeams; ++t) {
    const std::optional<GameRecord> game = FirstGameOfWeek(db, index, t, week);
    if (game && IsListed(db.Facts(), *game, t)) taken.push_back(*game);
  }
  std::vector<std::int16_t> keys;
  // Both copies of a game have the same visitor, so equal keys end up next to each other.
  for (const GameRecord& g : taken) keys.push_back(g.visitor);
  std::vector<int> order(taken.size());
  FillSequence(order, 0, static_cast<int>(order.size()));
  SortIndex(keys, order, static_cast<int>(order.size()), false);
  std::vector<WeekGame> games;
  // With 2 at 9 and 7 at 3, teams 2, 3, 7 and 9 yield the keys 2, 7, 7, 2. Sorted they are 2, 2,
  // 7, 7, and positions 0 and 2 list each game once.
  for (std::size_t k = 0; k < order.size(); k += 2) {
    const GameRecord& g = taken[static_cast<std::size_t>(order[k])];
    games.push_back(
        {GameListText(TeamNameOf(teams, g.visitor), TeamNameOf(teams, g.home), g.spread), g.visitor,
         g.home, g.spread, 0, false});
  }
  return games;
}

std::vector<WeekGame> Bowls(const GameDatabase& db, const TeamDirectory& teams) {
  std::vector<WeekGame> games;
  for (int b = 1; b <= db.Facts().postseasonGames; ++b) {
    WeekGame entry{BowlDisplayName(db, b), 0, 0, 0, b, true};
    const GameRecord game = db.ReadBowlGame(b);
    // Visitor 0 means the teams are not entered; the entry then keeps the bowl's name as its text
    // and stays marked as without teams.
    if (game.visitor != 0) {
      entry.noTeams = false;
      entry.visitor = game.visitor;
      entry.home = game.home;
      entry.spread = game.spread;
      entry.text =
          GameListText(TeamNameOf(teams, game.visitor), TeamNameOf(teams, game.home), game.spread);
    }
    games.push_back(entry);
  }
  return games;
}

}  // namespace

std::string BowlDisplayName(const GameDatabase& db, int b) { return db.ReadBowlName(b) + " Bowl"; }

std::vector<WeekGame> WeekGameList(const GameDatabase& db, const TeamIndex& index,
                                   const TeamDirectory& teams, int week) {
  return week == db.Facts().BowlWeek() ? Bowls(db, teams) : RegularWeek(db, index, teams, week);
}

bool IsValidBowlEntry(const GameDatabase& db, int first, int second) {
  if (first == second) return false;
  int games[2] = {0, 0};
  for (int b = 1; b <= db.Facts().postseasonGames; ++b) {
    const GameRecord game = db.ReadBowlGame(b);
    // One pass over the bowls counts for both teams, index 0 for the first and 1 for the second.
    for (int k : {0, 1}) {
      const int team = k == 0 ? first : second;
      if (game.visitor == team || game.home == team) ++games[k];
    }
  }
  const int most = db.Facts().MaxBowlsPerTeam();
  // The new game must still fit: with a limit of 4, a team in 3 games passes and one in 4 is
  // refused.
  return games[0] < most && games[1] < most;
}

}  // namespace gs

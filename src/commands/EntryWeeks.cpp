/*
 * Lays out a label for each week first, then lets each game inside the season overwrite its week's
 * mark and opponent.
 */
#include "commands/EntryWeeks.h"

namespace gs {

EntryWeeks EntryWeeksOf(const std::vector<GameRecord>& games, int team, const SeasonFacts& facts) {
  EntryWeeks weeks;
  weeks.labels.push_back("");
  weeks.opponents.assign(static_cast<std::size_t>(facts.weeks) + 1, 0);
  for (int w = 1; w <= facts.weeks; ++w) {
    std::string label = std::to_string(facts.WeekLabel(w));
    label.resize(4, ' ');
    weeks.labels.push_back(label + "-");
  }
  for (const GameRecord& game : games) {
    const int w = game.week;
    if (!facts.IsWeek(w)) continue;
    weeks.opponents[static_cast<std::size_t>(w)] = OpponentOf(game, team);
    const bool entered = IsEntered(game);
    // Only the fifth character changes: "7   -" keeps its number and padding. A later game in the
    // same week overwrites this.
    weeks.labels[static_cast<std::size_t>(w)].back() = entered ? kEnteredMark : '\0';
    if (!entered && weeks.firstOpenWeek == 0) weeks.firstOpenWeek = w;
  }
  return weeks;
}

}  // namespace gs

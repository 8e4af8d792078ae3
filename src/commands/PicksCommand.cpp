// Analysis > "Picks...": the week's games (or the bowls) in a list; the chosen game is
// analysed in the analysis window, a bowl without teams gets its teams first. Esc in the
// list leaves.
#include "analysis/WeekGames.h"
#include "commands/AnalysisWindow.h"
#include "commands/BowlTeamEntry.h"
#include "commands/Commands.h"
#include "commands/PicksSession.h"
#include "console/Keys.h"
#include "console/ListChoice.h"
#include "core/HelpTopics.h"
#include "core/SeasonFiles.h"

namespace gs {

namespace {

constexpr int kListRow = 3, kListColumn = 31, kListWidth = 40, kListBottom = 20;

// Shown alone in the list when no game of the week is between two tracked teams; Enter
// on it does nothing, Esc leaves.
constexpr const char* kNoGamesNotice = "No Games Between Tracked Teams This Week";

std::vector<std::string> ListItems(const std::vector<WeekGame>& games) {
  std::vector<std::string> items(1);
  for (const WeekGame& g : games) items.push_back(g.text);
  if (games.empty()) items.push_back(kNoGamesNotice);
  return items;
}

}  // namespace

void PicksCommand(ScreenState& screen, SeasonState& season) {
  PicksSession s(screen, season);
  s.db.Open(Season::CurrentSeason);
  s.games = WeekGameList(s.db, season.teamIndex, season.teams, s.Week());
  int chosen = 1;
  for (;;) {
    screen.HelpTopic =
        s.Week() == season.facts.BowlWeek() ? topic::kChoosingABowl : topic::kChoosingAGame;
    ListChoice list(screen.pickList, ListItems(s.games), kListWidth, kListBottom);
    const std::string key = list.Run(screen.con, kListRow, kListColumn, chosen);
    list.Close();
    if (key == kEscKey) return;
    if (s.games.empty() || chosen < 1 || chosen > static_cast<int>(s.games.size())) continue;
    WeekGame& game = s.games[static_cast<std::size_t>(chosen - 1)];
    if (game.noTeams && !EnterBowlTeams(s, game)) return;
    if (!AnalyseChosenGame(s, game)) return;
  }
}

}  // namespace gs

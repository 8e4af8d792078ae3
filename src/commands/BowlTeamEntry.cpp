/*
 * Lets the user pick two teams from the tracked ones and stores them as a bowl's visitor and home
 * team. Each turn of the loop chooses both, checks the pair and asks for confirmation; a bad pair,
 * an answer other than Y or a failed write starts again with the first team. The file is written
 * before the list entry changes, so the entry does not show teams that were not stored.
 */
#include "commands/BowlTeamEntry.h"

#include "analysis/GameTexts.h"
#include "commands/KeyPrompt.h"
#include "commands/ReadOnlyNotice.h"
#include "console/Keys.h"
#include "console/ListChoice.h"
#include "core/HelpTopics.h"
#include "core/SeasonFiles.h"

namespace gs {

namespace {

constexpr int kTop = 6, kLeft = 12, kBottom = 10, kRight = 68;
// A failed write is said on the team row, inside the frame (columns 13..67).
constexpr TextSpot kFailureSpot{9, 14, 54};

// Element 0 is left blank so that a name's index is its team number, which also frees 0 to mean
// Esc.
std::vector<std::string> TrackedNames(const TeamDirectory& teams) {
  std::vector<std::string> names(1);
  for (int t = 1; t <= teams.TrackedTeams(); ++t) names.push_back(TeamNameOf(teams, t));
  return names;
}

// One team from the list of the tracked teams, starting on the first; 0 for Esc.
int ChooseTeam(ScreenState& screen, const std::vector<std::string>& names) {
  ListChoice list(screen.pickList, names, kTeamNameLength, 22);
  int team = 1;
  const std::string key = list.Run(screen.con, 12, 31, team);
  list.Close();
  return key == kEscKey ? 0 : team;
}

}  // namespace

bool EnterBowlTeams(PicksSession& s, WeekGame& game) {
  ScreenState& screen = s.screen;
  const TeamDirectory& teams = s.season.teams;
  const std::vector<std::string> names = TrackedNames(teams);
  screen.windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  screen.HelpTopic = topic::kEnteringBowlTeams;
  bool entered = false;
  for (;;) {
    PrintText(screen, 7, 15,
              "Please Enter The Teams For The " + BowlDisplayName(s.db, game.bowl) + "...");
    // Clears the team row of names or messages from the turn before.
    PrintText(screen, 9, 15, std::string(52, ' '));
    const int first = ChooseTeam(screen, names);
    if (first == 0) break;
    PrintText(screen, 9, 15, TeamNameOf(teams, first) + "  vs.");
    const int second = ChooseTeam(screen, names);
    if (second == 0) break;
    PrintText(screen, 9, 35, TeamNameOf(teams, second) + "    Correct? (Y/N)");
    // Checked before any answer is read; the error text then covers the names and the question on
    // row 9.
    if (!IsValidBowlEntry(s.db, first, second)) {
      PrintText(screen, 9, 15, "Team Entry Error!   < Press Any Key To Try Again >  ");
      screen.con.Tone(750, 2);
      screen.con.Tone(480, 2);
      screen.HelpTopic = topic::kTeamEntryError;
      screen.windows.WaitKey();
      continue;
    }
    if (KeyPrompt(screen, "", " YN") != "Y") continue;
    // Refused only once a pair is confirmed; the caller gets false, just as after Esc.
    if (RefusedAsReadOnly(screen, s.season)) break;
    // The record is read first so that its other fields go back unchanged.
    GameRecord bowl = s.db.ReadBowlGame(game.bowl);
    bowl.visitor = static_cast<std::int16_t>(first);
    bowl.home = static_cast<std::int16_t>(second);
    bowl.spread = kNoLine;
    if (!s.db.WriteBowlGame(game.bowl, bowl)) {
      ReportFailedWrite(screen, FileNamesOf(s.season.facts).schedule,
                        s.db.Replaced(Season::CurrentSeason), kFailureSpot);
      continue;
    }
    // Brings the list entry in line with the stored record, so the caller can go on with the game
    // without reading it again.
    game.visitor = first;
    game.home = second;
    game.spread = kNoLine;
    game.noTeams = false;
    game.text = GameTitle(TeamNameOf(teams, first), TeamNameOf(teams, second));
    entered = true;
    break;
  }
  screen.windows.CloseWindow(kTop, kLeft, kBottom, kRight);
  return entered;
}

}  // namespace gs

/*
 * Builds the turnover table of one conference from the games of the current season. TurnoverLines
 * picks the member teams, tallies each one from the database and hands the tally to TurnoverLine
 * for its fixed columns. No tally is kept between calls, so every call reads the games again.
 */
#include "reports/TurnoverStandings.h"

#include <cmath>
#include <ostream>

#include "core/NumberText.h"
#include "database/GameRecord.h"
#include "reports/ReportText.h"

namespace gs {

std::ostream& operator<<(std::ostream& out, const TurnoverTally& tally) {
  return out << "{GA " << tally.given << ", TA " << tally.taken << ", games " << tally.games << "}";
}

TurnoverTally TallyTurnovers(const GameDatabase& games, const TeamIndex& index, int team) {
  TurnoverTally tally;
  const SlotRange slots = TeamSlots(index, team, games.Layout(Season::CurrentSeason));
  for (int k = 0; k < slots.count; ++k) {
    const GameRecord game = games.ReadGame(Season::CurrentSeason, slots.first + k);
    // A game not entered adds neither turnovers nor a game, so it cannot pull the averages down.
    if (!IsEntered(game)) continue;
    tally.given += OwnBlock(game, team).turnovers;
    tally.taken += OpponentBlock(game, team).turnovers;
    ++tally.games;
  }
  return tally;
}

std::vector<int> ConferenceMembers(const SeasonFacts& facts, const ConferenceCodes& codes,
                                   int code) {
  std::vector<int> members;
  // Team ids start at 1 and index codes directly, so codes must reach up to element trackedTeams.
  for (int t = 1; t <= facts.trackedTeams; ++t)
    if (codes[static_cast<std::size_t>(t)] == code) members.push_back(t);
  return members;
}

std::string TurnoverTitle(const SeasonFacts& facts, int code) {
  if (!facts.IsConference(code)) return {};
  return facts.ConferenceName(code) + " Conference";
}

std::string TurnoverAverageText(int sum, int games) {
  if (sum == 0 || games == 0) return " 0.0";
  const float perGame = static_cast<float>(sum) / static_cast<float>(games);
  // 5 turnovers in 4 games give 12.5 tenths, which round to 12 and show as 1.2; 7 in 4 give 17.5,
  // which round to 18 and show as 1.8.
  const float tenths = std::nearbyint(perGame * 10.0f);  // halves to the even neighbour
  std::string text = NumberText(tenths / 10.0f);
  if (text.find('.') == std::string::npos) text += ".0";
  // The first character is the sign's place, so the zero goes in after it: " .5" becomes " 0.5".
  if (text.size() > 1 && text[1] == '.') text.insert(1, "0");
  return text;
}

std::string TurnoverLine(const std::string& teamName, const TurnoverTally& tally) {
  const int margin = tally.taken - tally.given;
  std::string marginText = SignedText(margin);
  // Overwrites the sign's place instead of adding a character, which keeps the column aligned.
  if (margin > 0) marginText[0] = '+';
  return teamName + RightAligned(SignedText(tally.given), 4) +
         RightAligned(SignedText(tally.taken), 4) + "  " + RightAligned(marginText, 4) +
         RightAligned(SignedText(tally.games), 5) + "    " +
         TurnoverAverageText(tally.given, tally.games) + "     " +
         TurnoverAverageText(tally.taken, tally.games);
}

std::vector<std::string> TurnoverLines(const GameDatabase& games, const TeamIndex& index,
                                       const TeamDirectory& teams, const ConferenceCodes& codes,
                                       int code) {
  std::vector<std::string> lines;
  for (int t : ConferenceMembers(games.Facts(), codes, code))
    lines.push_back(TurnoverLine(TeamNameOf(teams, t), TallyTurnovers(games, index, t)));
  return lines;
}

}  // namespace gs

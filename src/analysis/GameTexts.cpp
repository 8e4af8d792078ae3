/*
 * Builds the fixed-width texts for the game list and the analysis table. The list texts join a
 * padded title and a spread column, and the table's rows come from TeamRow, PlayLine and
 * TotalLine. Alignment depends on names being cut or padded to one length before anything is
 * appended.
 */
#include "analysis/GameTexts.h"

#include "core/NumberFormat.h"
#include "core/NumberText.h"
#include "core/TextPieces.h"
#include "database/GameRecord.h"
#include "database/TeamDirectory.h"

namespace gs {

namespace {

constexpr const char* kSpreadMask = "+###.#";
constexpr const char* kPickListText = "  Pick";
constexpr std::size_t kPlayLineLength = 46;

// Cuts a long name and fills a short one, so the result is kTeamNameLength characters long either
// way.
std::string PaddedName(const std::string& name) {
  std::string padded = name.substr(0, kTeamNameLength);
  padded.resize(kTeamNameLength, ' ');
  return padded;
}

// With 14-character names the numbers end at columns 21, 33, 45 and 57, unless one is wider than
// its field.
std::string TeamRow(const std::string& name, int ptsYd, int sumAvg, int games, int net) {
  return PaddedName(name) + RightJustify(static_cast<float>(ptsYd), 7) +
         RightJustify(static_cast<float>(sumAvg), 12) +
         RightJustify(static_cast<float>(games), 12) + RightJustify(static_cast<float>(net), 12);
}

}  // namespace

std::string SpreadText(const std::string& name, float teamSpread, bool pickEm) {
  std::string text = TrimmedRight(name) + ' ';
  // The character of code 0 becomes part of the string. Code that reads the result as a C string
  // would stop here and lose the spread, so the length has to travel with it.
  text += teamSpread > 0 ? '+' : kNoSignCharacter;
  text += pickEm ? std::string("Pick 'em") : NumberText(teamSpread);
  return text;
}

// An entered 0 is not an empty entry: the home team then shows the number 0, while
// VisitorSpreadText shows "Pick 'em" for the same game.
std::string HomeSpreadText(const std::string& storedName, float spread, bool entryEmpty) {
  return SpreadText(Capitals(storedName), spread, entryEmpty);
}

std::string VisitorSpreadText(const std::string& storedName, float spread) {
  return SpreadText(storedName, -spread, spread == 0);
}

std::string StoredSpreadListText(std::int16_t storedSpread) {
  // The special values are tested first, since the formatting below would print the no-line value
  // as if it were a spread.
  if (IsNoLine(storedSpread)) return "  NL";
  if (IsPickEm(storedSpread)) return kPickListText;
  // The cast comes before the division to keep the tenths: 35 becomes 3.5, where integer division
  // would give 3.
  return FormatNumber(NumberText(static_cast<float>(storedSpread) / 10), kSpreadMask);
}

std::string EnteredSpreadListText(float spread) {
  if (spread == 0) return kPickListText;
  return FormatNumber(NumberText(spread), kSpreadMask);
}

std::string GameTitle(const std::string& visitorName, const std::string& homeName) {
  // 14 characters, 5 for " vs. ", 14 and a final blank make the 34 of kGameTitleLength.
  return PaddedName(visitorName) + " vs. " + Capitals(PaddedName(homeName)) + ' ';
}

std::string GameListText(const std::string& visitorName, const std::string& homeName,
                         std::int16_t storedSpread) {
  return GameTitle(visitorName, homeName) + StoredSpreadListText(storedSpread);
}

std::string RightJustify(float v, std::size_t w) {
  const std::string text = NumberText(v);
  // Text that fills or exceeds the width is returned whole. The test also keeps the unsigned
  // subtraction from wrapping round.
  return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

std::string PlayLine(const std::string& playedSpreadText) {
  std::string line = "Play:  " + (playedSpreadText.empty() ? "None" : playedSpreadText);
  // Without the test, resize would cut a longer line instead of leaving it whole.
  if (line.size() < kPlayLineLength) line.resize(kPlayLineLength, ' ');
  return line;
}

std::string TotalLine(std::int16_t predictedTotal, TotalPlay play, std::int16_t homeAdvantage,
                      bool neutralSite) {
  const std::string head = " U/O: " + NumberText(predictedTotal);
  const bool isPlay = play != TotalPlay::None;
  // Both play texts are 16 characters long, "Over" by means of a trailing blank, and the no-play
  // text is 13.
  const std::string verdict = !isPlay                   ? "    (No Play)"
                              : play == TotalPlay::Over ? "    (Play Over) "
                                                        : "    (Play Under)";
  // The widths 14 and 17 make up for that difference, so 39 characters precede "HFA: " in either
  // case. With a head of 8 and no play, blanks is 17 - 8 + 9 = 18, and 8 + 13 + 18 = 39.
  const int w = isPlay ? 14 : 17;
  const int blanks = w - static_cast<int>(head.size()) + 9;
  // A very long head would make blanks negative, which as a size would be enormous; clamped to 0,
  // it only moves "HFA: " to the right.
  return head + verdict + std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') +
         "HFA: " + (neutralSite ? std::string("Neutral") : NumberText(homeAdvantage));
}

AnalysisTable AnalysisTableRows(const MatchupRating& r, const std::string& visitorName,
                                const std::string& homeName, const std::string& playedSpreadText,
                                TotalPlay totalPlay, bool neutralSite) {
  return {
      "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO",
      "  ----           ------     -------       ----       ------",
      TeamRow(visitorName, r.visitorPtsYd, r.visitorSumAvg, r.visitorGames, r.visitorNet),
      TeamRow(Capitals(homeName), r.homePtsYd, r.homeSumAvg, r.homeGames, r.homeNet),
      "",
      PlayLine(playedSpreadText),
      "",
      TotalLine(r.predictedTotal, totalPlay, r.homeAdvantage, neutralSite),
  };
}

}  // namespace gs

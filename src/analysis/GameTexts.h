// The texts a game is shown with: its entry in the game list, each team's spread text and
// the rows of the analysis table. Texts are code page 437 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/Rating.h"

namespace gs {

// The sign character of a spread text for a spread that is not above 0: the character of
// code 0, which the screen shows as a blank cell.
inline constexpr char kNoSignCharacter = '\0';

// A team's spread text: its name without trailing blanks (the caller passes the home
// team's in capitals), a blank, "+" when the team's spread is above 0 and otherwise the
// character of code 0, then "Pick 'em" when pickEm is set, else NumberText(teamSpread).
std::string SpreadText(const std::string& name, float teamSpread, bool pickEm);
// The home team's, from its name as stored: "Pick 'em" when the spread entry was empty.
std::string HomeSpreadText(const std::string& storedName, float spread, bool entryEmpty);
// The visitor's, whose spread is the negated home spread: "Pick 'em" when it is 0.
std::string VisitorSpreadText(const std::string& storedName, float spread);

// The spread column of a game list entry from a stored spread (tenths): "  NL" for no
// line, "  Pick" for 0, else FormatNumber of NumberText(spread / 10) with "+###.#".
std::string StoredSpreadListText(std::int16_t storedSpread);
// The same column after an analysis, from the spread entered: "  Pick" for 0, else
// FormatNumber of NumberText(spread) with "+###.#".
std::string EnteredSpreadListText(float spread);

inline constexpr std::size_t kGameTitleLength = 34;  // the names part of an entry
// The visitor's name (14 characters), " vs. ", the home team's in capitals (14) and a
// blank: the first 34 characters of a game list entry.
std::string GameTitle(const std::string& visitorName, const std::string& homeName);
// A whole entry: the title and the stored spread's text.
std::string GameListText(const std::string& visitorName, const std::string& homeName,
                         std::int16_t storedSpread);

// NumberText(v) preceded by blanks to a width of w characters.
std::string RightJustify(float v, std::size_t w);

// "Play:  None" or "Play:  " and the played team's spread text, blank-padded to 46.
std::string PlayLine(const std::string& playedSpreadText);
// " U/O: " and the predicted total, the play or "(No Play)", and "HFA: " at position 40 with
// the home-field advantage, or "Neutral" for a game at a neutral site.
std::string TotalLine(std::int16_t predictedTotal, TotalPlay play, std::int16_t homeAdvantage,
                      bool neutralSite = false);

// Rows 13..20 of the analysis window (element 0 is row 13); rows 17 and 19 are empty.
// playedSpreadText is the played team's spread text, empty for no side play.
using AnalysisTable = std::array<std::string, 8>;
AnalysisTable AnalysisTableRows(const MatchupRating& rating, const std::string& visitorName,
                                const std::string& homeName, const std::string& playedSpreadText,
                                TotalPlay totalPlay, bool neutralSite = false);

}  // namespace gs

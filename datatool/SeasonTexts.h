// The sample's help topics and opening screen told of a season of its own year and size:
// the texts that name the year, the number of tracked teams, the weeks and the bowls name
// the season's, and the opening screen's note row says what the season is. For the 1996
// sample's facts and note both texts are the shipped ones, byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "core/SeasonFacts.h"

namespace gs::datatool {

// The note row of the sample's opening screen.
std::string SimulatedSeasonNote(int year);

// data/opening.txt with the note row replaced by note (cut or padded to the row's width)
// and the year written down the right side of the field the season's.
std::string OpeningSourceOf(int year, std::string_view note);

// data/help.txt with the season's year, previous year, tracked teams, weeks and bowls.
std::string HelpSourceOf(const SeasonFacts& facts);

}  // namespace gs::datatool

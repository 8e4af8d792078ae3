// GSG_SEAS.DAT, the season's facts: 20-byte records. Record 1 holds ten words (layout
// version 1, year, tracked teams, further opponents, weeks, number of the first week,
// postseason games, conferences, two zero words); records 2..C + 1 the names of the C
// conferences, 20 characters each, blank padded. The file is exactly 20 x (C + 1) bytes.
#pragma once

#include <string>
#include <variant>

#include "core/SeasonFacts.h"

namespace gs {

inline constexpr std::size_t kSeasonFactsRecordLength = 20;
inline constexpr int kSeasonFactsVersion = 1;

// The facts a file holds, or the first problem found, as "record N: problem". Reads
// nothing past the records its own header announces, and at most the 25 records that the
// limits allow.
std::variant<SeasonFacts, std::string> DecodeSeasonFacts(const std::string& bytes);

// The bytes of GSG_SEAS.DAT for facts within the limits.
std::string EncodeSeasonFacts(const SeasonFacts& facts);

// The first fact outside its limits ("170 tracked teams, at most 160"), or empty.
std::string SeasonFactsProblem(const SeasonFacts& facts);

}  // namespace gs

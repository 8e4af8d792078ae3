// One record of PICKS96C.DAT: the program's side pick for one analysed game of a week,
// 20 bytes, ten signed 16-bit little-endian words.
//
// A game has at most one pick record per week (analysing it again rewrites the record in
// place). Grading fills in both scores once the game's result is entered; a pick whose
// game was analysed again without a play is kept with side NoPlay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/SeasonFacts.h"

namespace gs {

inline constexpr std::size_t kPickRecordLength = 20;

// Which team the pick plays. Stored as a word; a damaged file may hold any other value,
// which no reader takes for a play.
enum class PickSide : std::int16_t {
  Home = -1,    // the home team is played
  Visitor = 0,  // the visitor is played
  NoPlay = 1,   // an earlier pick for this game withdrawn
};

struct PickRecord {
  std::int16_t week = 0;  // the week the game was analysed in (1..16)
  PickSide side = PickSide::NoPlay;
  std::int16_t team = 0;           // the played team; for NoPlay the home team
  std::int16_t otherTeam = 0;      // its opponent; for NoPlay the visitor
  std::int16_t spread = 0;         // the played team's spread in tenths; unused for NoPlay
  std::int16_t reserved = 0;       // always 0
  std::int16_t lastYear = 0;       // UseLastYearStats when picked (-1 on, 0 off)
  std::int16_t previousGames = 0;  // PreviousGamesUsed when picked (4..11)
  std::int16_t teamScore = 0;      // the played team's points; 0 until graded
  std::int16_t otherScore = 0;     // the other team's points; 0 until graded

  static std::string FileName(const SeasonFacts& facts) { return FileNamesOf(facts).picks; }
  static constexpr std::size_t kLength = kPickRecordLength;
  static PickRecord Decode(const unsigned char* bytes);  // kLength bytes
  void Encode(unsigned char* bytes) const;               // kLength bytes

  friend bool operator==(const PickRecord&, const PickRecord&) = default;
};

// True when the record plays a team (side Home or Visitor).
bool IsPlay(const PickRecord& pick);
// True when team is the pick's team or its other team.
bool NamesTeam(const PickRecord& pick, int team);

std::ostream& operator<<(std::ostream& out, PickSide side);
std::ostream& operator<<(std::ostream& out, const PickRecord& pick);

}  // namespace gs

// One record of BETS96C.DAT: a bet the user placed, 22 bytes, eleven signed 16-bit
// little-endian words.
//
// Bets are only appended, and rewritten in place when they are graded or deleted (a
// deleted bet keeps its place with type Deleted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/SeasonFacts.h"

namespace gs {

inline constexpr std::size_t kBetRecordLength = 22;

// The kind of bet. Stored as a word; other values may stand in a damaged file.
enum class BetType : std::int16_t {
  Side = -1,    // on a team against the spread
  Deleted = 0,  // taken back before it was graded
  Under = 1,
  Over = 2,
};

// How the bet came out.
enum class BetResult : std::int16_t {
  Won = -1,
  NotGraded = 0,
  Lost = 1,
  Push = 2,
};

// Which team the bet is on: the side field of the record.
enum class BetSide : std::int16_t {
  Home = -1,    // a side bet on the home team
  Visitor = 0,  // a side bet on the visitor
  Total = 1,    // an under or over bet
};

inline constexpr int kMaxBetAmount = 32750;  // whole dollars

struct BetRecord {
  std::int16_t week = 0;  // the week the bet was placed in (1..16)
  BetType type = BetType::Deleted;
  BetResult result = BetResult::NotGraded;
  std::int16_t team = 0;        // side bet: the team bet on; total bet: the home team
  std::int16_t teamScore = 0;   // points of `team`; 0 until graded
  std::int16_t otherTeam = 0;   // side bet: its opponent; total bet: the visitor
  std::int16_t otherScore = 0;  // points of `otherTeam`; 0 until graded
  BetSide side = BetSide::Total;
  std::int16_t line = 0;    // side bet: the chosen team's spread; total: the line; tenths
  std::int16_t amount = 0;  // whole dollars, 0..32750
  std::int16_t vig = 0;     // the game's vigorish, tenths of a percent (100 = 10 %)

  static std::string FileName(const SeasonFacts& facts) { return FileNamesOf(facts).bets; }
  static constexpr std::size_t kLength = kBetRecordLength;
  static BetRecord Decode(const unsigned char* bytes);  // kLength bytes
  void Encode(unsigned char* bytes) const;              // kLength bytes

  friend bool operator==(const BetRecord&, const BetRecord&) = default;
};

// True when team is the bet's team or its other team.
bool NamesTeam(const BetRecord& bet, int team);

std::ostream& operator<<(std::ostream& out, BetType type);
std::ostream& operator<<(std::ostream& out, BetResult result);
std::ostream& operator<<(std::ostream& out, BetSide side);
std::ostream& operator<<(std::ostream& out, const BetRecord& bet);

}  // namespace gs

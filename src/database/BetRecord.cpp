/*
 * Converts a bet between its stored words and a BetRecord, and prints bets as readable text.
 * Decode and Encode walk the fields in the same order, which is the file layout itself. Neither
 * checks values, so a damaged code survives into the record and is shown by number when printed.
 */
#include "database/BetRecord.h"

#include <ostream>

#include "database/WordCursor.h"

namespace gs {

// The caller must supply kLength readable bytes. The order of these statements decides which word
// each field gets, so a change here needs the same change in Encode.
BetRecord BetRecord::Decode(const unsigned char* bytes) {
  WordReader in(bytes);
  BetRecord b;
  b.week = in.Next();
  b.type = in.NextCode<BetType>();
  b.result = in.NextCode<BetResult>();
  b.team = in.Next();
  b.teamScore = in.Next();
  b.otherTeam = in.Next();
  b.otherScore = in.Next();
  b.side = in.NextCode<BetSide>();
  b.line = in.Next();
  b.amount = in.Next();
  b.vig = in.Next();
  return b;
}

void BetRecord::Encode(unsigned char* bytes) const {
  WordWriter(bytes)
      .Put(week)
      .Put(type)
      .Put(result)
      .Put(team)
      .Put(teamScore)
      .Put(otherTeam)
      .Put(otherScore)
      .Put(side)
      .Put(line)
      .Put(amount)
      .Put(vig);
}

// Which of the two was bet on doesn't matter, so a total bet matches its home team and its visitor
// alike.
bool NamesTeam(const BetRecord& bet, int team) { return bet.team == team || bet.otherTeam == team; }

std::ostream& operator<<(std::ostream& out, BetType type) {
  switch (type) {
    case BetType::Side:
      return out << "Side";
    case BetType::Deleted:
      return out << "Deleted";
    case BetType::Under:
      return out << "Under";
    case BetType::Over:
      return out << "Over";
  }
  // Reached only for a value without an enumerator: a stored 7 prints as BetType(7).
  return out << "BetType(" << static_cast<int>(type) << ')';
}

std::ostream& operator<<(std::ostream& out, BetResult result) {
  switch (result) {
    case BetResult::Won:
      return out << "Won";
    case BetResult::NotGraded:
      return out << "NotGraded";
    case BetResult::Lost:
      return out << "Lost";
    case BetResult::Push:
      return out << "Push";
  }
  return out << "BetResult(" << static_cast<int>(result) << ')';
}

std::ostream& operator<<(std::ostream& out, BetSide side) {
  switch (side) {
    case BetSide::Home:
      return out << "Home";
    case BetSide::Visitor:
      return out << "Visitor";
    case BetSide::Total:
      return out << "Total";
  }
  return out << "BetSide(" << static_cast<int>(side) << ')';
}

// Amounts in tenths are printed as stored, so a spread of -3.5 appears as "line -35" and 10 % as
// "vig 100".
std::ostream& operator<<(std::ostream& out, const BetRecord& b) {
  return out << "{week " << b.week << ", " << b.type << ", " << b.result << ", team " << b.team
             << ' ' << b.teamScore << " v " << b.otherTeam << ' ' << b.otherScore << ", " << b.side
             << ", line " << b.line << ", $" << b.amount << ", vig " << b.vig << '}';
}

}  // namespace gs

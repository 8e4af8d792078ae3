/*
 * Converts a pick between its ten stored words and a PickRecord, answers simple questions about it
 * and prints it for reading. Decode and Encode step through the words in sequence, so both must
 * name the fields in the same order; changing one alone would misread existing files.
 */
#include "database/PickRecord.h"

#include <ostream>

#include "database/WordCursor.h"

namespace gs {

// Each call to in.Next moves on by one word, so the order of these statements is the file format.
// The caller must supply kLength bytes.
PickRecord PickRecord::Decode(const unsigned char* bytes) {
  WordReader in(bytes);
  PickRecord p;
  p.week = in.Next();
  p.side = in.NextCode<PickSide>();
  p.team = in.Next();
  p.otherTeam = in.Next();
  p.spread = in.Next();
  p.reserved = in.Next();
  p.lastYear = in.Next();
  p.previousGames = in.Next();
  p.teamScore = in.Next();
  p.otherScore = in.Next();
  return p;
}

// Writes all ten words, reserved included, so that the caller's buffer is filled completely.
void PickRecord::Encode(unsigned char* bytes) const {
  WordWriter(bytes)
      .Put(week)
      .Put(side)
      .Put(team)
      .Put(otherTeam)
      .Put(spread)
      .Put(reserved)
      .Put(lastYear)
      .Put(previousGames)
      .Put(teamScore)
      .Put(otherScore);
}

// Tests for the two playing sides rather than against NoPlay, so an unknown side from a damaged
// file does not count as a play.
bool IsPlay(const PickRecord& pick) {
  return pick.side == PickSide::Home || pick.side == PickSide::Visitor;
}

// Also matches a withdrawn pick, since NoPlay records keep both team numbers.
bool NamesTeam(const PickRecord& pick, int team) {
  return pick.team == team || pick.otherTeam == team;
}

std::ostream& operator<<(std::ostream& out, PickSide side) {
  switch (side) {
    case PickSide::Home:
      return out << "Home";
    case PickSide::Visitor:
      return out << "Visitor";
    case PickSide::NoPlay:
      return out << "NoPlay";
  }
  // Reached for a stored value that is none of the three sides; the number is shown, as in
  // PickSide(7).
  return out << "PickSide(" << static_cast<int>(side) << ')';
}

std::ostream& operator<<(std::ostream& out, const PickRecord& p) {
  return out << "{week " << p.week << ", " << p.side << ", team " << p.team << " v " << p.otherTeam
             << ", spread " << p.spread << ", reserved " << p.reserved << ", lastYear "
             << p.lastYear << ", previousGames " << p.previousGames << ", score " << p.teamScore
             << '-' << p.otherScore << '}';
}

}  // namespace gs

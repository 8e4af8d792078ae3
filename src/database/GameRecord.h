// One game as stored in the game database files: 24 bytes, twelve signed 16-bit
// little-endian words, and the queries that look at a game from one team's side.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace gs {

inline constexpr std::size_t kGameRecordLength = 24;

// The four words of one side, in stored order: points, rushing yards, passing yards and
// turnovers given away.
struct StatBlock {
  std::int16_t points = 0;
  std::int16_t rushing = 0;
  std::int16_t passing = 0;
  std::int16_t turnovers = 0;

  friend bool operator==(const StatBlock&, const StatBlock&) = default;
};

struct GameRecord {
  std::int16_t week = 0;  // 1..15; not used in bowl records
  std::int16_t visitor = 0;
  std::int16_t visitorPoints = 0;
  std::int16_t visitorRushing = 0;
  std::int16_t visitorPassing = 0;
  std::int16_t visitorTurnovers = 0;
  std::int16_t home = 0;
  std::int16_t homePoints = 0;
  std::int16_t homeRushing = 0;
  std::int16_t homePassing = 0;
  std::int16_t homeTurnovers = 0;
  std::int16_t spread = 0;  // points added to the home team's score, in tenths

  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

std::ostream& operator<<(std::ostream& out, const GameRecord& game);
std::ostream& operator<<(std::ostream& out, const StatBlock& block);

GameRecord DecodeGame(const unsigned char (&bytes)[kGameRecordLength]);
void EncodeGame(const GameRecord& game, unsigned char (&bytes)[kGameRecordLength]);

StatBlock VisitorBlock(const GameRecord& game);
StatBlock HomeBlock(const GameRecord& game);
void SetVisitorBlock(GameRecord& game, const StatBlock& block);
void SetHomeBlock(GameRecord& game, const StatBlock& block);

// Spread coding: a magnitude of 1000 (100.0 points) means no line; 0 is pick 'em.
inline constexpr std::int16_t kNoLine = 1000;
inline constexpr bool IsNoLine(int spread) { return spread == kNoLine || spread == -kNoLine; }
inline constexpr bool IsPickEm(int spread) { return spread == 0; }

// A game counts as entered when homePoints + visitorPoints + visitorRushing is not 0.
bool IsEntered(const GameRecord& game);

// Queries for a team t that is the game's visitor or home team.
inline bool IsHome(const GameRecord& game, int t) { return game.home == t; }
int OpponentOf(const GameRecord& game, int t);
StatBlock OwnBlock(const GameRecord& game, int t);
StatBlock OpponentBlock(const GameRecord& game, int t);
// spread / 10 for the home team, -spread / 10 for the visitor, in single precision.
float OwnSpread(const GameRecord& game, int t);

// A game seen from one team's side.
struct TeamView {
  int team = 0;
  int opponent = 0;
  bool home = false;
  StatBlock own;
  StatBlock opponentBlock;
  float spread = 0.0f;  // OwnSpread

  friend bool operator==(const TeamView&, const TeamView&) = default;
};

TeamView ViewOf(const GameRecord& game, int t);

// Stores a team's own and its opponent's blocks back in the stored order (the home block
// at offsets 14..20 and the visitor block at 4..10); the rest of the record is kept.
void StoreView(GameRecord& game, int t, const StatBlock& own, const StatBlock& opponent);

}  // namespace gs

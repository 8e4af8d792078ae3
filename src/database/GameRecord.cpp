/*
 * Converts a game between its 24 stored bytes and a GameRecord, and shows it from either team's
 * side. A single table of member pointers drives both decoding and encoding, so the two cannot
 * disagree on the order of the words. The side queries all rest on IsHome: a team that is not the
 * home team is taken to be the visitor, so callers must pass one of the game's two teams.
 */
#include "database/GameRecord.h"

#include <array>
#include <ostream>

#include "core/RecordFile.h"

namespace gs {

namespace {

// The twelve words in stored order.
constexpr std::array<std::int16_t GameRecord::*, 12> kWords = {
    &GameRecord::week,           &GameRecord::visitor,        &GameRecord::visitorPoints,
    &GameRecord::visitorRushing, &GameRecord::visitorPassing, &GameRecord::visitorTurnovers,
    &GameRecord::home,           &GameRecord::homePoints,     &GameRecord::homeRushing,
    &GameRecord::homePassing,    &GameRecord::homeTurnovers,  &GameRecord::spread,
};

}  // namespace

// Word i lies at bytes 2i and 2i + 1: home is word 6, so it comes from bytes 12 and 13. Values are
// taken as they are, with no range check.
GameRecord DecodeGame(const unsigned char (&bytes)[kGameRecordLength]) {
  GameRecord game;
  for (std::size_t i = 0; i < kWords.size(); ++i) game.*kWords[i] = GetInt16(bytes + 2 * i);
  return game;
}

void EncodeGame(const GameRecord& game, unsigned char (&bytes)[kGameRecordLength]) {
  for (std::size_t i = 0; i < kWords.size(); ++i) PutInt16(bytes + 2 * i, game.*kWords[i]);
}

StatBlock VisitorBlock(const GameRecord& game) {
  return {game.visitorPoints, game.visitorRushing, game.visitorPassing, game.visitorTurnovers};
}

StatBlock HomeBlock(const GameRecord& game) {
  return {game.homePoints, game.homeRushing, game.homePassing, game.homeTurnovers};
}

void SetVisitorBlock(GameRecord& game, const StatBlock& block) {
  game.visitorPoints = block.points;
  game.visitorRushing = block.rushing;
  game.visitorPassing = block.passing;
  game.visitorTurnovers = block.turnovers;
}

void SetHomeBlock(GameRecord& game, const StatBlock& block) {
  game.homePoints = block.points;
  game.homeRushing = block.rushing;
  game.homePassing = block.passing;
  game.homeTurnovers = block.turnovers;
}

// The sum is formed in int, so three 16-bit values cannot overflow it. Rushing yards let a
// scoreless tie count: 0 + 0 + 112 is not 0.
bool IsEntered(const GameRecord& game) {
  return game.homePoints + game.visitorPoints + game.visitorRushing != 0;
}

// Taking t from the sum of both numbers leaves the other one: visitor 12 and home 45 give 12 for t
// = 45. For a team not in the game the result means nothing.
int OpponentOf(const GameRecord& game, int t) { return game.visitor + game.home - t; }

StatBlock OwnBlock(const GameRecord& game, int t) {
  return IsHome(game, t) ? HomeBlock(game) : VisitorBlock(game);
}

StatBlock OpponentBlock(const GameRecord& game, int t) {
  return IsHome(game, t) ? VisitorBlock(game) : HomeBlock(game);
}

// A stored -35 is -3.5 for the home team and 3.5 for the visitor. The no-line code is converted
// like any other value, to 100.0 or -100.0, so test it with IsNoLine on the stored number.
float OwnSpread(const GameRecord& game, int t) {
  float spread = static_cast<float>(game.spread) / 10.0f;
  return IsHome(game, t) ? spread : -spread;
}

// The values are positional and must follow the field order of TeamView.
TeamView ViewOf(const GameRecord& game, int t) {
  return {t,
          OpponentOf(game, t),
          IsHome(game, t),
          OwnBlock(game, t),
          OpponentBlock(game, t),
          OwnSpread(game, t)};
}

// The reverse of OwnBlock and OpponentBlock. game.home must already be set, because it decides
// which side receives which block.
void StoreView(GameRecord& game, int t, const StatBlock& own, const StatBlock& opponent) {
  if (IsHome(game, t)) {
    SetHomeBlock(game, own);
    SetVisitorBlock(game, opponent);
  } else {
    SetVisitorBlock(game, own);
    SetHomeBlock(game, opponent);
  }
}

std::ostream& operator<<(std::ostream& out, const StatBlock& block) {
  return out << '{' << block.points << ' ' << block.rushing << ' ' << block.passing << ' '
             << block.turnovers << '}';
}

std::ostream& operator<<(std::ostream& out, const GameRecord& game) {
  return out << "{week " << game.week << ", visitor " << game.visitor << ' ' << VisitorBlock(game)
             << ", home " << game.home << ' ' << HomeBlock(game) << ", spread " << game.spread
             << '}';
}

}  // namespace gs

// Test helpers: raw byte images of the season's game and team files, written byte by byte
// from the documented offsets so that the tests do not lean on the code they check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/GameRecord.h"
#include "support/Screen.h"

namespace gs::test {

using Bytes = std::vector<unsigned char>;

inline void Put16(Bytes& bytes, std::size_t offset, int value) {
  auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  bytes.at(offset) = static_cast<unsigned char>(u & 0xFF);
  bytes.at(offset + 1) = static_cast<unsigned char>(u >> 8);
}

inline int Get16(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

inline void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    bytes.at(offset + i) = static_cast<unsigned char>(text[i]);
}

// The twelve words of a game at a byte offset, in stored order.
inline void PutGame(Bytes& bytes, std::size_t offset, std::initializer_list<int> words) {
  std::size_t i = 0;
  for (int w : words) Put16(bytes, offset + 2 * i++, w);
}

inline void PutGame(Bytes& bytes, std::size_t offset, const GameRecord& g) {
  PutGame(
      bytes, offset,
      {g.week, g.visitor, g.visitorPoints, g.visitorRushing, g.visitorPassing, g.visitorTurnovers,
       g.home, g.homePoints, g.homeRushing, g.homePassing, g.homeTurnovers, g.spread});
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
  const std::string text = ReadFile(path);
  return Bytes(text.begin(), text.end());
}

// A game as stored: the schedule words given, both teams' blocks 0 (not yet played).
inline GameRecord MakeGame(int week, int visitor, int home, int spread = 0) {
  GameRecord g;
  g.week = static_cast<std::int16_t>(week);
  g.visitor = static_cast<std::int16_t>(visitor);
  g.home = static_cast<std::int16_t>(home);
  g.spread = static_cast<std::int16_t>(spread);
  return g;
}

// A game with both blocks given as {points, rushing, passing, turnovers}.
inline GameRecord MakeGame(int week, int visitor, StatBlock visitorBlock, int home,
                           StatBlock homeBlock, int spread = 0) {
  GameRecord g = MakeGame(week, visitor, home, spread);
  SetVisitorBlock(g, visitorBlock);
  SetHomeBlock(g, homeBlock);
  return g;
}

// Byte offsets of the layouts.
inline constexpr std::size_t kScheduleSize = 22560;
inline std::size_t CurrentSlotOffset(int slot) {
  return 432 + 24 * static_cast<std::size_t>(slot - 1);
}
inline std::size_t PreviousSlotOffset(int slot) {
  return 264 + 24 * static_cast<std::size_t>(slot - 1);
}
inline std::size_t IndexOffset(int t) { return 2 * static_cast<std::size_t>(t - 1); }
inline std::size_t HomeAdvantageOffset(int t) { return 162 + 2 * static_cast<std::size_t>(t - 1); }
inline std::size_t CurrentWeekDateOffset(int w) {
  return 324 + 6 * static_cast<std::size_t>(w - 1);
}
inline std::size_t PreviousWeekDateOffset(int w) {
  return 162 + 6 * static_cast<std::size_t>(w - 1);
}
inline std::size_t BowlNameOffset(int b) { return 21936 + 12 * static_cast<std::size_t>(b - 1); }
inline std::size_t BowlGameOffset(int b) { return 22152 + 24 * static_cast<std::size_t>(b - 1); }

// An index in which every team has `games` games, team 1 starting at slot 1.
inline void PutUniformIndex(Bytes& bytes, int games) {
  for (int t = 1; t <= 81; ++t) Put16(bytes, IndexOffset(t), 1 + (t - 1) * games);
}

}  // namespace gs::test

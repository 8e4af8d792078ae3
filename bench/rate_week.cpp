// Rates every game of each week of a season from its files, as the Picks command and the
// backtest do (the totals read from SCHED96C.DAT and STATS95C.DAT, the rating, both picks),
// and reports the cost per game, the share of it spent in the kernel, and the bytes read
// per game against the fewest the walk of the totals needs.
//   rate_week SEASON_FOLDER [repetitions]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "analysis/GameAnalysis.h"
#include "analysis/WeekGames.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"

namespace {

using namespace gs;

// Bytes this process has read through read and pread so far.
long long BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// The fewest bytes the totals of one game need: the home team's home-field word, each
// team's current-season records from its last slot down to the one that makes it full,
// and for a team still short the previous season's two index words and the records taken.
long long MinimumBytes(GameDatabase& db, const TeamIndex& index, const TotalsRules& rules, int home,
                       int visitor) {
  long long bytes = rules.week < db.Facts().BowlWeek() ? 2 : 0;
  bool topUp = false;
  int games[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    const int t = side == 0 ? home : visitor;
    const SlotRange range = TeamSlots(index, t, db.Layout(Season::CurrentSeason));
    for (int slot = range.first + range.count - 1; slot >= range.first; --slot) {
      bytes += 24;
      if (db.ReadGame(Season::CurrentSeason, slot).week < rules.week) ++games[side];
      if (games[side] >= rules.previousGamesUsed) break;
    }
    topUp = topUp || games[side] < rules.previousGamesUsed;
  }
  if (!rules.useLastYearStats || !topUp) return bytes;
  for (int side = 0; side < 2; ++side) {
    if (games[side] >= rules.previousGamesUsed) continue;
    const int t = side == 0 ? home : visitor;
    const int count = db.ReadTeamSlots(Season::PreviousSeason, t).count;
    bytes += 4 + 24LL * std::min(count, rules.previousGamesUsed - games[side]);
  }
  return bytes;
}

// CPU seconds this process has spent in the kernel so far.
double SystemSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: rate_week SEASON_FOLDER [repetitions]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const int repetitions = argc > 2 ? std::atoi(argv[2]) : 200;
  const SeasonFound found = FindSeason(dir);
  if (!found.Found()) {
    std::fprintf(stderr, "rate_week: %s\n", found.message.c_str());
    return 2;
  }
  const SeasonFacts& facts = found.facts;
  const TeamIndex index = LoadTeamIndex(dir / FileNamesOf(facts).schedule, facts);
  const TeamDirectory teams = LoadTeamDirectory(dir / FileNamesOf(facts).teams, facts);

  std::printf("%-5s %5s %14s %14s %8s %14s %14s\n", "week", "games", "us/game pass", "us/game held",
              "kernel", "bytes/game", "minimum/game");
  long long allGames = 0, allBytes = 0, allMinimum = 0;
  double allPass = 0, allHeld = 0, allKernel = 0;
  for (int week = 1; week <= facts.BowlWeek(); ++week) {
    // The week's list and the walk that finds the fewest bytes read the files once too, so
    // that a count of the system calls of a run shows those of the rating.
    GameDatabase db(dir, facts);
    db.OpenForReading(Season::CurrentSeason);
    db.OpenForReading(Season::PreviousSeason);
    const std::vector<WeekGame> games = WeekGameList(db, index, teams, week);
    std::vector<WeekGame> rated;
    for (const WeekGame& g : games)
      if (!g.noTeams) rated.push_back(g);
    if (rated.empty()) continue;
    // The rules the program uses in the week: last year's stats up to week 6, 11 games.
    const TotalsRules rules{week, 11, week < 7};

    long long minimum = 0;
    for (const WeekGame& g : rated) minimum += MinimumBytes(db, index, rules, g.home, g.visitor);

    // One pass over the week as a command makes it: both files opened and read once, every
    // game rated, the files closed ...
    int sink = 0;
    const long long before = BytesRead();
    const double kernelBefore = SystemSeconds();
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < repetitions; ++r) {
      GameDatabase pass(dir, facts);
      pass.OpenForReading(Season::CurrentSeason);
      if (rules.useLastYearStats) pass.OpenForReading(Season::PreviousSeason);
      for (const WeekGame& g : rated)
        sink +=
            AnalyseGame(pass, index, rules, g.home, g.visitor, -3.5f, 45.5f).rating.predictedTotal;
    }
    const double passTime =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double kernel = (SystemSeconds() - kernelBefore) * 1e6;
    const long long read = (BytesRead() - before) / repetitions;

    // ... and the rating alone, with the files already read.
    start = std::chrono::steady_clock::now();
    for (int r = 0; r < repetitions; ++r)
      for (const WeekGame& g : rated)
        sink +=
            AnalyseGame(db, index, rules, g.home, g.visitor, -3.5f, 45.5f).rating.predictedTotal;
    const double held =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    db.Close();

    const double n = static_cast<double>(rated.size());
    std::printf("%-5d %5zu %14.2f %14.2f %7.0f%% %14.1f %14.1f%s\n", week, rated.size(),
                passTime / repetitions / n, held / repetitions / n, 100 * kernel / passTime,
                read / n, minimum / n, sink == 42 ? " " : "");
    allGames += static_cast<long long>(rated.size());
    allBytes += read;
    allMinimum += minimum;
    allPass += passTime / repetitions;
    allHeld += held / repetitions;
    allKernel += kernel / repetitions;
  }
  const double n = static_cast<double>(allGames);
  std::printf("%-5s %5lld %14.2f %14.2f %7.0f%% %14.1f %14.1f\n", "all", allGames, allPass / n,
              allHeld / n, 100 * allKernel / allPass, allBytes / n, allMinimum / n);
  return 0;
}

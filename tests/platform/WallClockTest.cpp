/*
 * Checks the arithmetic that turns a time of day into 18.2-per-second ticks and a target tick back
 * into a wait. TicksOfNanos and NanosOfDay are tested directly. The TickClock cases then pair a
 * starting time of day with a steady-clock reading and pass later readings in explicitly, so no
 * test sleeps or reads a real clock.
 */
#include <gtest/gtest.h>

#include "platform/WallClock.h"

namespace gs {
namespace {

constexpr std::int64_t kSecond = kNanosPerSecond;

TEST(WallClock, TicksSinceMidnight) {
  struct Case {
    int hour, minute, second;
    std::int64_t nanos, ticks;
  };
  // One second is 1572480 / 86400 = 18.2 ticks, and partial ticks are dropped: ten seconds give
  // exactly 182, and the last nanosecond of the day still gives 1572479.
  const Case cases[] = {
      {0, 0, 0, 0, 0},          {0, 0, 0, 54'945'054, 0},  // just short of the first tick
      {0, 0, 0, 54'945'055, 1}, {0, 0, 10, 0, 182},
      {12, 0, 0, 0, 786240},    {23, 59, 59, 999'999'999, 1572479},  // the day has 1572480 ticks
  };
  for (const Case& c : cases)
    EXPECT_EQ(TicksOfNanos(NanosOfDay(c.hour, c.minute, c.second, c.nanos)), c.ticks)
        << c.hour << ':' << c.minute << ':' << c.second << '.' << c.nanos;
}

TEST(WallClock, CountsOnFromTheTimeOfDayAtStartPastMidnight) {
  const std::int64_t steadyStart = 5000 * kSecond;
  // Ten seconds before midnight is 86390 * 18.2 = 1572298. The count must keep growing past
  // 1572480, because a wrap to 0 would put later readings before earlier ones.
  const TickClock clock(NanosOfDay(23, 59, 50, 0), steadyStart);
  EXPECT_EQ(clock.TicksAt(steadyStart), 1572298);
  EXPECT_EQ(clock.TicksAt(steadyStart + 10 * kSecond), 1572480);  // midnight: no wrap
  EXPECT_EQ(clock.TicksAt(steadyStart + 20 * kSecond), 1572662);
}

TEST(WallClock, MillisecondsUntilATick) {
  const std::int64_t steadyStart = 77 * kSecond;
  const TickClock clock(NanosOfDay(12, 0, 0, 0), steadyStart);  // tick 786240 exactly
  struct Case {
    std::int64_t tick;
    std::int64_t elapsedNanos;
    int ms;
  };
  const Case cases[] = {
      {786240, 0, 0},                                     // reached
      {786000, 0, 0},                                     // long past
      {786241, 0, 55},                                    // 54.945 ms, rounded up
      {786241, 54'945'055, 0},                            // reached by then
      {786241, 50'000'000, 5}, {786240 + 182, 0, 10000},  // ten seconds
      {786240 + 18, 0, 990},                              // 989.01 ms, rounded up
  };
  for (const Case& c : cases)
    EXPECT_EQ(clock.MillisecondsUntil(c.tick, steadyStart + c.elapsedNanos), c.ms)
        << "tick " << c.tick << " after " << c.elapsedNanos << " ns";
}

TEST(WallClock, WaitingUntilTheReturnedTimeReachesTheTick) {
  const TickClock clock(NanosOfDay(8, 30, 0, 123'456'789), 0);
  for (std::int64_t ahead = 1; ahead < 400; ++ahead) {
    const std::int64_t tick = clock.TicksAt(0) + ahead;
    const int ms = clock.MillisecondsUntil(tick, 0);
    EXPECT_GE(clock.TicksAt(std::int64_t{ms} * 1'000'000), tick) << ahead;
    // The wait must also be the shortest one: a millisecond less leaves the tick unreached. As
    // ahead starts at 1, ms is at least 1 and ms - 1 never goes negative.
    EXPECT_LT(clock.TicksAt(std::int64_t{ms - 1} * 1'000'000), tick) << ahead;
  }
}

TEST(WallClock, AFarDeadlineWaitsAtMostADayAtATime) {
  const TickClock clock(0, 0);
  // The result is an int, so a distant tick is capped at 86400000 ms; a caller has to ask again
  // after such a wait.
  EXPECT_EQ(clock.MillisecondsUntil(INT64_MAX, 0), 24 * 3600 * 1000);
}

}  // namespace
}  // namespace gs

#include "platform/WallClock.h"

namespace gs {
namespace {
constexpr std::int64_t kTickNumerator = 182;
constexpr std::int64_t kTickDenominator = 10 * kNanosPerSecond;
// Waits beyond this are cut to it; the caller simply waits again.
constexpr std::int64_t kLongestWaitMs = 24LL * 3600 * 1000;
}  // namespace

std::int64_t TicksOfNanos(std::int64_t nanoseconds) {
  return nanoseconds * kTickNumerator / kTickDenominator;
}

std::int64_t NanosOfDay(int hour, int minute, int second, std::int64_t nanoseconds) {
  return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kNanosPerSecond +
         nanoseconds;
}

std::int64_t TickClock::TicksAt(std::int64_t steadyNanos) const {
  return TicksOfNanos(startOfDay_ + (steadyNanos - startSteady_));
}

int TickClock::MillisecondsUntil(std::int64_t tick, std::int64_t steadyNanos) const {
  const std::int64_t now = TicksAt(steadyNanos);
  if (tick <= now) return 0;
  // The first nanosecond of the day at which the count shows tick.
  const std::int64_t ticksAhead = tick - now;
  if (ticksAhead > kLongestWaitMs / 54) return static_cast<int>(kLongestWaitMs);
  const std::int64_t target = (tick * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
  const std::int64_t remaining = target - (startOfDay_ + (steadyNanos - startSteady_));
  const std::int64_t ms = (remaining + 999'999) / 1'000'000;
  return static_cast<int>(ms < 1 ? 1 : ms);
}

}  // namespace gs

// The clock of the terminal backend: ticks of 1/18.2 second since local midnight, carried
// forward by a steady clock so that deadlines computed from them stay valid (the count
// keeps growing past the next midnight). Pure arithmetic; the backend feeds it times.
#pragma once

#include <cstdint>

namespace gs {

inline constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// 18.2 ticks a second: ticks = nanoseconds x 182 / 10^10.
std::int64_t TicksOfNanos(std::int64_t nanoseconds);

// Nanoseconds since midnight of a local wall-clock time.
std::int64_t NanosOfDay(int hour, int minute, int second, std::int64_t nanoseconds);

class TickClock {
 public:
  // nanosOfDayAtStart: the local time of day when steadyNanosAtStart was read.
  TickClock(std::int64_t nanosOfDayAtStart, std::int64_t steadyNanosAtStart)
      : startOfDay_(nanosOfDayAtStart), startSteady_(steadyNanosAtStart) {}

  std::int64_t TicksAt(std::int64_t steadyNanos) const;

  // Milliseconds to wait from steadyNanos until the count reaches tick, rounded up;
  // 0 once it has.
  int MillisecondsUntil(std::int64_t tick, std::int64_t steadyNanos) const;

 private:
  std::int64_t startOfDay_;
  std::int64_t startSteady_;
};

}  // namespace gs

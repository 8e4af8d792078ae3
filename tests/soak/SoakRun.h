// The soak run: the whole program on the headless backend, on a copy of a season, driven
// through its main loop by a seeded stream of keys and mouse gestures (SoakStream). It
// stops at the first finding:
//   - an exception out of the program, or a start that shows the error box;
//   - no return to the main loop within a bound of events, or a wait for input that never
//     comes (a poll for input repeated without end);
//   - a command, a hot key's window or the exit question that leaves a cell of the screen
//     other than it found it;
//   - a file left open after a command, or the scratch file of the disk test left behind;
//   - a fixed-size data file whose length changed, CONFIG.DAT other than empty or its ten
//     bytes, PICKS96C.DAT or BETS96C.DAT not a whole number of records;
//   - a record that no longer reads back as its layout allows: a problem the data tool's
//     check finds in the season files that it did not find at the start, or a pick or bet
//     whose codes, week, teams or amounts lie outside their ranges.
// When the program ends through the exit sequence (F10 or Ctrl+C and Y), CONFIG.DAT must
// hold the settings and the program is started again on the same folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gs::soak {

struct SoakOptions {
  std::uint32_t seed = 1;
  std::int64_t events = 10000;
  std::filesystem::path season;  // the season copied to run on
  int hangBound = 4000;          // events the program may take without a turn of the loop
  // Called after each command or hot key with the folder run in; tests damage it here to
  // see that the run notices.
  std::function<void(const std::filesystem::path&)> afterAction;
};

struct SoakReport {
  std::int64_t events = 0;            // keys and mouse events read by the program
  std::int64_t turns = 0;             // turns of the main loop
  std::int64_t actions = 0;           // commands and hot keys handled by the main loop
  std::int64_t starts = 0;            // program starts (one, and one after each exit)
  std::int64_t recordChecks = 0;      // full checks of the records, after files were written
  std::int64_t longestAway = 0;       // most events read between two turns of the main loop
  std::vector<std::string> findings;  // empty, or the one that stopped the run
};

SoakReport RunSoak(const SoakOptions& options);

}  // namespace gs::soak

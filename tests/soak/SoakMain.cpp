// gridsage-soak: the soak run from the command line, for the long runs of bench/soak.sh,
// and the stream written as tmux keys for the end-to-end test.
//   gridsage-soak [--events N] [--season FOLDER] [--hang-bound N] SEED...
//   gridsage-soak --tmux [--events N] SEED
// Prints one line of figures per seed and every finding; exits 1 when there was one.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "soak/SoakRun.h"
#include "soak/SoakStream.h"

int main(int argc, char** argv) {
  gs::soak::SoakOptions options;
  options.season = GS_SAMPLE_SEASON;
  bool tmux = false;
  std::vector<std::uint32_t> seeds;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--tmux") {
      tmux = true;
    } else if ((arg == "--events" || arg == "--season" || arg == "--hang-bound") && k + 1 < argc) {
      const std::string value = argv[++k];
      if (arg == "--events") options.events = std::stoll(value);
      if (arg == "--season") options.season = value;
      if (arg == "--hang-bound") options.hangBound = std::stoi(value);
    } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
      seeds.push_back(static_cast<std::uint32_t>(std::stoul(arg)));
    } else {
      std::cerr << "usage: gridsage-soak [--tmux] [--events N] [--season FOLDER] "
                   "[--hang-bound N] SEED...\n";
      return 2;
    }
  }
  if (seeds.empty()) seeds.push_back(1);

  if (tmux) {
    gs::soak::SoakStream stream(seeds.front());
    int held = 0;
    for (std::int64_t written = 0; written < options.events;) {
      for (const gs::soak::SoakEvent& e : stream.NextGesture()) {
        std::cout << gs::soak::TmuxLine(e, held) << "\n";
        ++written;
      }
    }
    return 0;
  }

  int status = 0;
  for (std::uint32_t seed : seeds) {
    options.seed = seed;
    const auto start = std::chrono::steady_clock::now();
    const gs::soak::SoakReport report = gs::soak::RunSoak(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "seed " << seed << ": " << report.events << " events, " << report.turns
              << " turns of the main loop, " << report.actions << " commands and hot keys, "
              << report.starts << " program starts, " << report.recordChecks
              << " record checks, at most " << report.longestAway
              << " events away from the main loop, " << static_cast<long>(seconds) << " s ("
              << static_cast<long>(report.events / std::max(seconds, 1e-9)) << " events/s), "
              << report.findings.size() << " findings\n";
    for (const std::string& f : report.findings) std::cout << f << "\n";
    if (!report.findings.empty()) status = 1;
  }
  return status;
}

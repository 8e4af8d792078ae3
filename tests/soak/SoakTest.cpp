/*
 * Runs the soak on whole seasons and expects no finding, then damages the folder or tightens the
 * hang bound and expects exactly the matching one. The stream is also tested alone, for gestures
 * that stay on the screen and release the buttons, and for its tmux lines. The seeds are fixed, so
 * a failure can be repeated with the seed it names or uses.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/SeasonFacts.h"
#include "core/SeasonFiles.h"
#include "soak/SoakRun.h"
#include "soak/SoakStream.h"

namespace gs::soak {
namespace {

namespace fs = std::filesystem;

SoakOptions Options(std::uint32_t seed, std::int64_t events,
                    const fs::path& season = GS_SAMPLE_SEASON) {
  SoakOptions options;
  options.seed = seed;
  options.events = events;
  options.season = season;
  return options;
}

std::string Findings(const SoakReport& report) {
  std::string all;
  for (const std::string& f : report.findings) all += f + "\n";
  return all;
}

// Ten thousand events of each seed through the main loop on the sample season.
TEST(SoakTest, RandomKeysAndMouseLeaveTheProgramSound) {
  for (std::uint32_t seed : {1U, 2U, 3U}) {
    const SoakReport report = RunSoak(Options(seed, 10000));
    EXPECT_TRUE(report.findings.empty()) << "seed " << seed << ": " << Findings(report);
    // The run ends with the gesture under way when the events are spent.
    EXPECT_GE(report.events, 10000) << "seed " << seed;
    // The margin covers the last gesture: the longest, a drag, has a press, up to eight moves and
    // a release, ten mouse events in all.
    EXPECT_LT(report.events, 10020) << "seed " << seed;
    // The stream reaches the commands and the exit sequence, not only the menu bar.
    EXPECT_GT(report.actions, 500) << "seed " << seed;
    // More than one start means the exit sequence was completed at least once and the program came
    // up again on the same folder.
    EXPECT_GT(report.starts, 1) << "seed " << seed;
    EXPECT_GT(report.recordChecks, 0) << "seed " << seed;
  }
}

// The simulated 2021 season of 130 teams, 16 weeks and 45 postseason games: the larger
// lists, a week 0, neutral sites and the other file names under the same stream.
TEST(SoakTest, TheLargerSeasonStaysSoundToo) {
  for (std::uint32_t seed : {4U, 5U}) {
    const SoakReport report = RunSoak(Options(seed, 10000, GS_LARGE_SEASON));
    EXPECT_TRUE(report.findings.empty()) << "seed " << seed << ": " << Findings(report);
    EXPECT_GT(report.actions, 500) << "seed " << seed;
    EXPECT_GT(report.starts, 1) << "seed " << seed;
    EXPECT_GT(report.recordChecks, 0) << "seed " << seed;
  }
}

TEST(SoakTest, TheSameSeedGivesTheSameRun) {
  // Each run copies the season into its own folder, so the second does not see files written by
  // the first.
  const SoakReport a = RunSoak(Options(7, 3000)), b = RunSoak(Options(7, 3000));
  EXPECT_EQ(a.turns, b.turns);
  EXPECT_EQ(a.actions, b.actions);
  EXPECT_EQ(a.starts, b.starts);
  EXPECT_EQ(a.longestAway, b.longestAway);
}

// Each kind of damage, done to the folder after a command, is found and stops the run.
TEST(SoakTest, DamageToTheSeasonIsFound) {
  // Creates the file if it is missing, even for an empty text, which is how the scratch file case
  // works. The temporary stream closes at the end of the statement, so the bytes are on file
  // before the checks look.
  auto append = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* finding;
  } cases[] = {
      {"a longer schedule",
       [&](const fs::path& d) { append(d / FileNamesOf(Season1996()).schedule, "x"); },
       "SCHED96C.DAT changed its length"},
      {"a shorter help text",
       [](const fs::path& d) { fs::resize_file(d / kHelpTextFileName, 100); },
       "GSG.TXT changed its length"},
      {"half a pick",
       [&](const fs::path& d) { append(d / FileNamesOf(Season1996()).picks, "0123456789"); },
       "PICKS96C.DAT is 10 bytes long"},
      {"a bet of week 40",
       [&](const fs::path& d) {
         // The first word, 28 00 with the low byte first, is week 40. The length 22 is passed
         // because the text contains zero bytes, at which a plain C string would end.
         append(d / FileNamesOf(Season1996()).bets,
                std::string("\x28\x00\xff\xff\x00\x00\x01\x00\x00\x00\x02\x00"
                            "\x00\x00\xff\xff\x1e\x00\x64\x00\x64\x00",
                            22));
       },
       "BETS96C.DAT record 1: week 40"},
      {"the scratch file left", [&](const fs::path& d) { append(d / "LIKE-WOW.MAN", ""); },
       "scratch file"},
      {"a spread of 200 points",
       [](const fs::path& d) {
         // Opening for both reading and writing keeps the content, so the length stays the same
         // and only the check of the records can notice the change.
         std::fstream f(d / FileNamesOf(Season1996()).schedule,
                        std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(162 + 22);  // the spread of the first team's first game
         // The bytes are 0x07D0, or 2000, low byte first.
         f.write("\xd0\x07", 2);
       },
       "the data tool's check"},
  };
  for (const Case& c : cases) {
    SoakOptions options = Options(1, 5000);
    options.afterAction = c.damage;
    const SoakReport report = RunSoak(options);
    // Exactly one, since the first finding ends the run although the hook would repeat the damage
    // after every action.
    ASSERT_EQ(report.findings.size(), 1u) << c.name;
    EXPECT_NE(report.findings[0].find(c.finding), std::string::npos)
        << c.name << ": " << report.findings[0];
    EXPECT_LT(report.events, 5000) << c.name;
  }
}

TEST(SoakTest, AProgramThatNeverReturnsToItsMenuIsFound) {
  SoakOptions options = Options(1, 5000);
  // Nothing really hangs here: the bound is so low that ordinary use of a window, four events
  // without a turn, already exceeds it.
  options.hangBound = 3;
  const SoakReport report = RunSoak(options);
  ASSERT_EQ(report.findings.size(), 1u);
  EXPECT_NE(report.findings[0].find("no return to the main loop within 3 events"),
            std::string::npos)
      << report.findings[0];
}

TEST(SoakStreamTest, GesturesEndWithTheButtonsReleasedAndStayOnTheScreen) {
  SoakStream stream(5);
  int keys = 0, mouse = 0, pauses = 0;
  for (int g = 0; g < 5000; ++g) {
    const std::vector<SoakEvent> gesture = stream.NextGesture();
    ASSERT_FALSE(gesture.empty());
    for (const SoakEvent& e : gesture) {
      if (e.kind == SoakEvent::Kind::Mouse) {
        ++mouse;
        EXPECT_TRUE(e.row >= 1 && e.row <= 25 && e.column >= 1 && e.column <= 80);
      } else if (e.kind == SoakEvent::Kind::Key) {
        ++keys;
        EXPECT_FALSE(e.key.empty());
        EXPECT_FALSE(e.tmux.empty());
      } else {
        ++pauses;
      }
    }
    // Only the last event has to show the buttons released; within a drag they stay held.
    const SoakEvent& last = gesture.back();
    if (last.kind == SoakEvent::Kind::Mouse) {
      EXPECT_EQ(last.buttons, 0);
    }
  }
  // The limits lie well below what the weights give. Single keys are 600 of 1000 gestures, so
  // about 3000 of these 5000 before counting keys in longer gestures; lone pauses are 30 of 1000,
  // about 150.
  EXPECT_GT(keys, 3000);
  EXPECT_GT(mouse, 1000);
  EXPECT_GT(pauses, 50);
}

TEST(SoakStreamTest, TmuxLines) {
  SoakEvent key;
  key.tmux = "F10";
  SoakEvent press;
  press.kind = SoakEvent::Kind::Mouse;
  press.row = 2;
  press.column = 5;
  press.buttons = 1;
  SoakEvent drag = press;
  drag.row = 3;
  SoakEvent release = drag;
  release.buttons = 0;
  SoakEvent right = release;
  right.buttons = 2;
  SoakEvent pause;
  pause.kind = SoakEvent::Kind::Pause;
  pause.waits = 12;
  // Carried through all the calls below, so their order matters: the same event gives another code
  // when different buttons were held before it.
  int held = 0;
  EXPECT_EQ(TmuxLine(key, held), "key F10");
  // Left pressed is code 0, so 32 + 0 = 0x20, then column 32 + 5 = 0x25 and row 32 + 2 = 0x22.
  EXPECT_EQ(TmuxLine(press, held), "mouse 1b5b4d202522");
  // The button was already held, so this is a move: 32 + 32 + 0 = 0x40.
  EXPECT_EQ(TmuxLine(drag, held), "mouse 1b5b4d402523");
  EXPECT_EQ(TmuxLine(release, held), "mouse 1b5b4d232523");
  EXPECT_EQ(TmuxLine(right, held), "mouse 1b5b4d222523");
  // Twelve waits are cut to the limit of 5.
  EXPECT_EQ(TmuxLine(pause, held), "pause 5");
}

}  // namespace
}  // namespace gs::soak

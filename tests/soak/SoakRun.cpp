/*
 * Starts the program again and again on a temporary copy of a season and checks it from two sides.
 * When the program waits with nothing queued, SoakTerminal fetches a gesture from Soak, queues it,
 * and reports the events the program then reads. The main loop calls Turn, BeforeAction and
 * AfterAction, which reset the hang count and compare screen, descriptors and files around an
 * action. Soak keeps the stream, counters and file stamps across starts, while terminal, console
 * and App are built anew. Spent events and findings both throw Stop, caught for good in Soak::Run,
 * which removes the folder and returns the report.
 */
#include "soak/SoakRun.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "app/App.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "database/BetRecord.h"
#include "database/PickRecord.h"
#include "database/Settings.h"
#include "database/TeamDirectory.h"
#include "datatool/Check.h"
#include "platform/HeadlessTerminal.h"
#include "soak/SoakStream.h"

namespace gs::soak {

namespace {

namespace fs = std::filesystem;

// Polls for input without a wait in between, more than any screen makes while it works.
constexpr int kBusyPolls = 1000000;
constexpr const char* kScratchFile = "LIKE-WOW.MAN";
// Where data entry shows the time of day.
constexpr int kClockRow = 24, kClockColumn = 70;
// The command lines of the program's starts, in turn.
constexpr const char* kCommandLines[] = {"", "/M", "", "/B"};

// Deliberately unrelated to std::exception: the handler in RunProgramOnce that turns exceptions
// into findings must not take it for one.
struct Stop {};  // ends the run: the events are spent, or a finding was made

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const Console& con) {
  Cells cells;
  cells.reserve(kCells);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      cells.emplace_back(con.ScreenChar(r, c), con.ScreenAttr(r, c));
  return cells;
}

// Takes a row counted from 1. Code 0 shows as a blank and anything outside 32 to 126 as '#', so
// different cells can look alike here; CheckScreenKept therefore prints the codes as well.
std::string RowText(const Cells& cells, int row) {
  std::string text;
  for (int c = 0; c < kColumns; ++c) {
    const int ch = cells[static_cast<std::size_t>((row - 1) * kColumns + c)].first;
    text += ch >= 32 && ch < 127 ? static_cast<char>(ch) : ch == 0 ? ' ' : '#';
  }
  return text;
}

std::string Describe(const SoakEvent& e) {
  std::ostringstream out;
  switch (e.kind) {
    case SoakEvent::Kind::Key:
      out << "key " << e.tmux;
      break;
    case SoakEvent::Kind::Mouse:
      out << "mouse " << e.row << "," << e.column << " buttons " << e.buttons;
      break;
    case SoakEvent::Kind::Pause:
      out << "pause " << e.waits;
      break;
  }
  return out.str();
}

// A key text or a menu item's text, readable.
std::string KeyName(const std::string& key) {
  // An extended key is a zero byte followed by its code: F2, code 60, becomes "the extended key
  // 60", while Esc alone becomes "the key 27".
  if (key.size() == 2 && key[0] == '\0')
    return "the extended key " + std::to_string(static_cast<unsigned char>(key[1]));
  if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 32)
    return "the key " + std::to_string(static_cast<unsigned char>(key[0]));
  return "\"" + key + "\"";
}

// Counts the entries of /proc/self/fd. The handle that reads the folder is counted too, but
// equally in every call, so comparing two results stays valid. If the folder can't be opened the
// result is 0.
int OpenDescriptors() {
  int count = 0;
  std::error_code error;
  for (auto it = fs::directory_iterator("/proc/self/fd", error);
       !error && it != fs::directory_iterator(); it.increment(error))
    ++count;
  return count;
}

// A file that can't be opened gives an empty string, so a ledger not yet written has no records to
// check.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Returns the first field out of range as text, or nothing for a sound record. The signature has
// to match the function pointer CheckLedger takes, as does that of BetFault.
std::optional<std::string> PickFault(const SeasonFacts& facts, const PickRecord& p) {
  if (!InRange(p.week, 1, facts.BowlWeek())) return "week " + std::to_string(p.week);
  const int side = static_cast<int>(p.side);
  if (!InRange(side, -1, 1)) return "side " + std::to_string(side);
  if (!facts.IsKnown(p.team) || !facts.IsKnown(p.otherTeam) || p.team == p.otherTeam)
    return "teams " + std::to_string(p.team) + " and " + std::to_string(p.otherTeam);
  if (p.reserved != 0) return "reserved word " + std::to_string(p.reserved);
  if (p.lastYear != 0 && p.lastYear != -1) return "last year's flag " + std::to_string(p.lastYear);
  if (!kPreviousGamesUsedRange.Holds(p.previousGames))
    return "previous games " + std::to_string(p.previousGames);
  if (p.teamScore < 0 || p.otherScore < 0) return "a negative score";
  return std::nullopt;
}

std::optional<std::string> BetFault(const SeasonFacts& facts, const BetRecord& b) {
  if (!InRange(b.week, 1, facts.BowlWeek())) return "week " + std::to_string(b.week);
  if (!InRange(static_cast<int>(b.type), -1, 2))
    return "type " + std::to_string(static_cast<int>(b.type));
  if (!InRange(static_cast<int>(b.result), -1, 2))
    return "result " + std::to_string(static_cast<int>(b.result));
  if (!InRange(static_cast<int>(b.side), -1, 1))
    return "side " + std::to_string(static_cast<int>(b.side));
  if (!facts.IsKnown(b.team) || !facts.IsKnown(b.otherTeam) || b.team == b.otherTeam)
    return "teams " + std::to_string(b.team) + " and " + std::to_string(b.otherTeam);
  if (!InRange(b.amount, 0, kMaxBetAmount)) return "amount " + std::to_string(b.amount);
  if (!kVigorishRange.Holds(b.vig)) return "vigorish " + std::to_string(b.vig);
  if (b.teamScore < 0 || b.otherScore < 0) return "a negative score";
  return std::nullopt;
}

class Soak;

// The headless backend fed from the stream whenever the program waits and nothing is
// queued; it counts the events the program reads and watches for a program that no
// longer returns to its main loop or polls without end.
class SoakTerminal : public HeadlessTerminal {
 public:
  explicit SoakTerminal(Soak& soak) : soak_(soak) {}
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadline) override;
  std::optional<InputEvent> PollInput() override;

 private:
  void Feed();
  void Count();
  Soak& soak_;
  int emptyPolls_ = 0;
  int heldButtons_ = 0;
};

class Soak : public LoopWatch {
 public:
  // Only a reference to the options is kept, so they have to outlive this object.
  explicit Soak(const SoakOptions& options) : options_(options), stream_(options.seed) {}

  SoakReport Run() {
    std::string pattern = (fs::temp_directory_path() / "gridsage-soak-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the pattern is a modifiable string. The
    // season goes one level below the new folder, so removing the parent at the end takes
    // everything.
    if (::mkdtemp(pattern.data()) == nullptr) {
      report_.findings.push_back("no temporary folder");
      return report_;
    }
    folder_ = fs::path(pattern) / "season";
    fs::copy(options_.season, folder_, fs::copy_options::recursive);
    facts_ = FindSeason(folder_).facts;
    // Lengths and known errors are taken before the first start, so what the season already
    // contains is the measure and not a finding.
    for (const std::string& name : BuiltSeasonFiles(facts_))
      sizes_[name] = fs::file_size(folder_ / name);
    baselineErrors_ = DataToolErrors();
    try {
      // The loop has no end condition of its own; a normal exit of the program simply leads to the
      // next start.
      for (;;) RunProgramOnce();
    } catch (const Stop&) {}
    std::error_code ignored;
    fs::remove_all(folder_.parent_path(), ignored);
    return report_;
  }

  // The terminal's side.
  std::vector<SoakEvent> NextGesture() {
    // The limit is tested only between gestures, so one begun at event 9999 of 10000 is still
    // delivered whole and the count can end a little above the limit.
    if (report_.events >= options_.events) throw Stop{};
    std::vector<SoakEvent> gesture = stream_.NextGesture();
    for (const SoakEvent& e : gesture) {
      // Noted when queued, not when read: the list in a finding may end with events the program
      // had not yet taken.
      recent_.push_back(Describe(e));
      if (recent_.size() > 40) recent_.pop_front();
    }
    return gesture;
  }
  void EventRead() {
    ++report_.events;
    // Counts across windows and nested input loops until Turn sets it back to 0. With a bound of
    // 3, the fourth event without a turn is the finding.
    ++sinceTurn_;
    report_.longestAway = std::max(report_.longestAway, sinceTurn_);
    if (sinceTurn_ > options_.hangBound)
      Finding("no return to the main loop within " + std::to_string(options_.hangBound) +
              " events");
  }
  // Never returns, so checks written after a call can rely on the condition having held. The
  // screen is added only while con_ is set; seed and event number allow the run to be repeated.
  [[noreturn]] void Finding(const std::string& what) {
    std::ostringstream out;
    out << what << " (seed " << options_.seed << ", event " << report_.events << ")\n";
    out << "the last events:";
    for (const std::string& e : recent_) out << " [" << e << "]";
    if (con_ != nullptr) {
      out << "\nthe screen:\n";
      const Cells cells = CellsOf(*con_);
      for (int r = 1; r <= kRows; ++r) out << RowText(cells, r) << "\n";
    }
    report_.findings.push_back(out.str());
    throw Stop{};
  }

  // LoopWatch.
  void Turn() override {
    ++report_.turns;
    sinceTurn_ = 0;
  }
  void BeforeAction(const std::string& what) override {
    action_ = what;
    before_ = CellsOf(*con_);
    // Taken at the first action of each start and then kept, so a file leaked by any later action
    // still shows against it. Zero means not yet taken.
    if (descriptors_ == 0) descriptors_ = OpenDescriptors();
  }
  void AfterAction(bool screenKept) override {
    ++report_.actions;
    // Runs ahead of the checks, so damage done by the hook is seen in the same action.
    if (options_.afterAction) options_.afterAction(folder_);
    if (screenKept) CheckScreenKept();
    if (OpenDescriptors() > descriptors_) Finding("a file was left open");
    CheckFiles();
  }

 private:
  void RunProgramOnce() {
    SoakTerminal term(*this);
    Console con(term);
    App app(con, folder_);
    app.SetLoopWatch(this);
    con_ = &con;
    descriptors_ = 0;
    // Indexed before the count goes up: starts 0 to 3 use "", "/M", "" and "/B", and start 4
    // begins again with "".
    const char* commandLine = kCommandLines[report_.starts % std::size(kCommandLines)];
    ++report_.starts;
    int status = 0;
    try {
      status = app.Run(commandLine);
    } catch (const Stop&) {
      // The console is a local that is destroyed as Stop passes on, so the pointer to it is
      // cleared first.
      con_ = nullptr;
      throw;
    } catch (const std::exception& e) {
      // con_ is still set and the console still alive here, so the finding includes the screen at
      // the time of the exception.
      Finding(std::string("an exception left the program: ") + e.what());
    }
    if (status != 0) Finding("the program ended with status " + std::to_string(status));
    con_ = nullptr;
    // Stricter than CheckFiles, which also accepts an empty file while the program runs.
    if (fs::file_size(folder_ / kConfigFileName) != kSettingsBytes)
      Finding("CONFIG.DAT does not hold the settings after the exit sequence");
    // The exit sequence can write after the last action was checked, so the files are looked at
    // once more.
    CheckFiles();
  }

  void CheckScreenKept() {
    Cells after = CellsOf(*con_);
    // Data entry's time of day is stopped by blanking its cells, as the program is meant
    // to: those cells may hold blanks, in any attribute, instead of what was there.
    bool clockBlanked = true;
    // Every cell from the clock's first column to the edge must be blank; a clock only partly
    // changed still counts as a difference. With 80 columns, row 24, column 70 is cell 23 * 80 +
    // 69 = 1909.
    for (int c = kClockColumn; c <= kColumns; ++c)
      clockBlanked &=
          after[static_cast<std::size_t>((kClockRow - 1) * kColumns + c - 1)].first == ' ';
    if (clockBlanked)
      for (int c = kClockColumn; c <= kColumns; ++c) {
        const auto k = static_cast<std::size_t>((kClockRow - 1) * kColumns + c - 1);
        // Copying the old cells over the blanks takes them out of the comparison below, attributes
        // included.
        after[k] = before_[k];
      }
    if (after == before_) return;
    std::ostringstream out;
    out << "a cell of the screen was not put back by " << KeyName(action_);
    for (int r = 1; r <= kRows; ++r) {
      const std::string was = RowText(before_, r), is = RowText(after, r);
      bool differs = false;
      // Compares cells and not the row texts, because a change of attribute alone leaves both
      // texts equal.
      for (int c = 0; c < kColumns; ++c)
        differs |= before_[static_cast<std::size_t>((r - 1) * kColumns + c)] !=
                   after[static_cast<std::size_t>((r - 1) * kColumns + c)];
      if (differs) out << "\nrow " << r << " was [" << was << "]\n       is [" << is << "]";
    }
    int shown = 0;
    // Lists at most eight cells, as character/attribute. The index is turned back into a position:
    // 1909 gives row 24, column 70 on 80 columns.
    for (std::size_t k = 0; k < after.size() && shown < 8; ++k) {
      if (after[k] == before_[k]) continue;
      ++shown;
      out << "\ncell " << k / kColumns + 1 << "," << k % kColumns + 1 << " was " << before_[k].first
          << "/" << before_[k].second << ", is " << after[k].first << "/" << after[k].second;
    }
    Finding(out.str());
  }

  void CheckFiles() {
    if (fs::exists(folder_ / kScratchFile)) Finding("the disk test's scratch file was left");
    for (const auto& [name, size] : sizes_)
      if (fs::file_size(folder_ / name) != size) Finding(name + " changed its length");
    // An empty set allows any length and a record length of 0 skips the test for whole records, so
    // each call uses just one of the two rules.
    CheckLength(kConfigFileName, {0, kSettingsBytes}, 0);
    CheckLength(FileNamesOf(facts_).picks, {}, kPickRecordLength);
    CheckLength(FileNamesOf(facts_).bets, {}, kBetRecordLength);
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> stamps;
    for (const auto& entry : fs::directory_iterator(folder_))
      stamps[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    // Reading all records is the costly part, so it is done only when a name, size or write time
    // differs from the last check. stamps_ starts empty, which makes the first call check them.
    if (stamps == stamps_) return;
    stamps_ = stamps;
    CheckRecords();
  }

  void CheckLength(const std::string& name, std::set<std::uintmax_t> allowed, std::size_t record) {
    const fs::path path = folder_ / name;
    // A file that does not exist passes.
    if (!fs::exists(path)) return;
    const std::uintmax_t size = fs::file_size(path);
    if ((!allowed.empty() && !allowed.count(size)) || (record != 0 && size % record != 0))
      Finding(std::string(name) + " is " + std::to_string(size) + " bytes long");
  }

  void CheckRecords() {
    ++report_.recordChecks;
    // Errors are compared by their text, so one already present at the start is passed over and a
    // new wording is reported.
    for (const std::string& error : DataToolErrors())
      if (!baselineErrors_.count(error)) Finding("the data tool's check: " + error);
    CheckLedger<PickRecord>(FileNamesOf(facts_).picks, PickFault);
    CheckLedger<BetRecord>(FileNamesOf(facts_).bets, BetFault);
  }

  template <typename Record>
  void CheckLedger(const std::string& name,
                   std::optional<std::string> (*fault)(const SeasonFacts&, const Record&)) {
    const std::string bytes = Bytes(folder_ / name);
    // Stops before an incomplete record at the end, so Decode is not given fewer bytes than it
    // needs; CheckFiles has tested the length by then.
    for (std::size_t at = 0; at + Record::kLength <= bytes.size(); at += Record::kLength) {
      const Record record =
          Record::Decode(reinterpret_cast<const unsigned char*>(bytes.data() + at));
      if (std::optional<std::string> what = fault(facts_, record))
        Finding(name + " record " + std::to_string(at / Record::kLength + 1) + ": " + *what);
    }
  }

  std::set<std::string> DataToolErrors() const {
    Diagnostics diagnostics;
    datatool::CheckDataFiles(folder_, diagnostics);
    std::set<std::string> errors;
    for (const Problem& p : diagnostics.problems())
      if (p.severity == Problem::Severity::Error) errors.insert(p.Text());
    return errors;
  }

  const SoakOptions& options_;
  SoakStream stream_;
  SoakReport report_;
  fs::path folder_;
  SeasonFacts facts_;
  Console* con_ = nullptr;
  Cells before_;
  std::string action_;
  std::deque<std::string> recent_;
  std::int64_t sinceTurn_ = 0;
  int descriptors_ = 0;
  std::map<std::string, std::uintmax_t> sizes_;
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> stamps_;
  std::set<std::string> baselineErrors_;
};

std::optional<InputEvent> SoakTerminal::WaitInput(std::optional<std::int64_t> deadline) {
  // A wait shows that the program is not spinning, so the count of empty polls starts over. Feed
  // may throw Stop from here, through the running program.
  emptyPolls_ = 0;
  if (ScriptEmpty()) Feed();
  std::optional<InputEvent> event = HeadlessTerminal::WaitInput(deadline);
  if (event) soak_.EventRead();
  return event;
}

std::optional<InputEvent> SoakTerminal::PollInput() {
  // Polling never feeds the stream. A program that only polls therefore keeps getting nothing,
  // until the count passes kBusyPolls.
  std::optional<InputEvent> event = HeadlessTerminal::PollInput();
  if (event) {
    emptyPolls_ = 0;
    soak_.EventRead();
  } else if (++emptyPolls_ > kBusyPolls) {
    soak_.Finding("the program polls for input without ever waiting");
  }
  return event;
}

void SoakTerminal::Feed() {
  for (const SoakEvent& e : soak_.NextGesture()) {
    switch (e.kind) {
      case SoakEvent::Kind::Key:
        if (e.alt) Alt(e.altLetter);
        else Press(e.key);
        break;
      case SoakEvent::Kind::Pause:
        Idle(e.waits);
        break;
      case SoakEvent::Kind::Mouse: {
        // The stream gives the buttons held after an event, the terminal wants the change. From 1
        // held to 0, released is 1 and button 1 goes up; from 0 to 2, pressed is 2 and button 2
        // goes down. No change means a move.
        const int pressed = e.buttons & ~heldButtons_, released = heldButtons_ & ~e.buttons;
        if (pressed) MouseDown(e.row, e.column, pressed & 1 ? 1 : 2);
        else if (released) MouseUp(e.row, e.column, released & 1 ? 1 : 2);
        else MouseMove(e.row, e.column);
        heldButtons_ = e.buttons;
        break;
      }
    }
  }
}

}  // namespace

SoakReport RunSoak(const SoakOptions& options) { return Soak(options).Run(); }

}  // namespace gs::soak

#include "app/App.h"

#include <algorithm>
#include <array>

#include "analysis/WholeEntry.h"
#include "app/MainLoop.h"
#include "app/NoSeason.h"
#include "console/Keys.h"
#include "core/HelpTopics.h"
#include "core/OpeningImage.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "core/StagedFiles.h"
#include "database/GameDatabase.h"
#include "tools/HelpViewer.h"

namespace gs {

namespace {

constexpr int kNoteRow = 24;
constexpr std::string_view kErrorPrefix = "ERROR:  ";
constexpr std::string_view kSettingsNotSaved =
    "Settings not saved: CONFIG.DAT cannot be written; the old file is kept.";

constexpr std::string_view kSettingsReadOnly = "Settings not saved: the season was open read-only.";
constexpr int kLockBoxTop = 15, kInUseWidth = 70;

constexpr std::array<int, 7> kColourDefaults = {48, 49, 48, 52, 31, 64, 30};
constexpr std::array<int, 7> kMonochromeDefaults = {112, 112, 112, 120, 15, 80, 7};

bool IsColourAdapter(int code) {
  constexpr int kColour[] = {3, 5, 6, 7, 8, 9, 11};
  for (int c : kColour)
    if (c == code) return true;
  return false;
}

}  // namespace

// files_ is built from workDir before the body moves it into season_, so the path is still intact
// when files_ needs it.
App::App(Console& con, std::filesystem::path workDir) : screen_(con), files_(workDir) {
  season_.workDir = std::move(workDir);
  con.SetHotKeys(this);
}

// The console was given a pointer to this object, which must not outlive it.
App::~App() { screen_.con.SetHotKeys(nullptr); }

bool App::Startup(const std::string& commandLine) {
  Console& con = screen_.con;
  const bool monoSwitch = commandLine.find("/B") != std::string::npos;
  const bool schemeSwitch = commandLine.find("/M") != std::string::npos;

  screen_.HelpTopic = topic::kUsingGridsage;
  season_.settings = Settings{};
  screen_.scheme.MousePresent = con.MouseReset();
  screen_.scheme.adapter = con.VideoAdapter();
  screen_.ColorDisplay = IsColourAdapter(screen_.scheme.adapter) && !monoSwitch ? -1 : 0;
  FillColorSlots(screen_.scheme, screen_.ColorDisplay ? kColourDefaults : kMonochromeDefaults);

  const CalendarDate today = con.terminal().Today();
  season_.calendar.WeekDate[0] = YymmddOf(today.year, today.month, today.day);

  std::string message;
  Files& files = files_;
  if (!files.DiskWritable()) message = "Disk Is Write Protected.  Please Correct ...";
  // The season is this program's to write from here on, or open read-only beside another
  // writer. An import killed while it put its new files in place is finished (or undone)
  // before anything is read, so that the season is the whole old set or the whole new one.
  if (message.empty() && !TakeSeasonLock()) return false;
  if (message.empty() && !season_.readOnly) RecoverStagedFiles(season_.workDir);
  const SeasonFound found = FindSeason(season_.workDir);
  season_.facts = found.facts;
  if (!message.empty()) {
    // the disk's message stands
  } else if (found.outcome == SeasonFound::Outcome::TwoSeasons) {
    message = "Files Of Two Seasons: < " + found.ownFile + " > And < " + found.otherFile + " >";
  } else if (found.outcome == SeasonFound::Outcome::BadFacts) {
    message = found.message;
  } else {
    for (const std::string& name : StartupFiles(season_.facts))
      if (!files.FileExists(name)) {
        message = "File < " + name + " > Is Not Found On Disk!";
        break;
      }
    const std::string misfit = MisfitScheduleFile(season_.workDir, season_.facts);
    if (message.empty() && !misfit.empty())
      message = "File < " + misfit + " > Does Not Fit < " + kSeasonFactsFileName + " >";
  }
  if (!message.empty()) {
    seasonLock_.Release();
    con.Locate(16, 15);
    screen_.scheme.FrameAttr = 112;
    // The box is 52 wide for the missing files; the message of a season that cannot be
    // opened may need a wider one (the box centres itself).
    const int width = std::clamp(static_cast<int>(kErrorPrefix.size() + message.size()), 52, 74);
    con.DoubleBox(1, width, screen_.scheme);
    con.PrintDirect(std::string(kErrorPrefix) + message, screen_.scheme.FrameAttr);
    con.Locate(24, 1);
    con.terminal().KeepRowsOnExit(16, 19);
    con.Present();
    return false;
  }

  // A result whose grading a kill cut short is entered again, grading and all.
  if (!season_.readOnly) FinishRecordedEntries(season_.workDir, season_.facts);

  LoadSharedTables();
  ApplySettingsFile();
  if (schemeSwitch) season_.settings.SchemeNumber = 1;
  settingsAtStart_ = season_.settings;
  SetColorScheme(screen_.scheme, season_.settings.SchemeNumber);

  PaintOpeningScreen();
  con.Locate(2, 26);
  con.DoubleBox(1, 32, screen_.scheme);
  con.Locate(3, 23);
  con.PrintDirect(" Gridsage (tm) " + std::to_string(season_.facts.year) + " ",
                  screen_.scheme.TextAttr);

  season_.calendar.CurrentWeek = WeekOfDate(season_.calendar, season_.facts);
  season_.noPreviousSeason = season_.facts.hasFactsFile && !HasPreviousSeasonGames();
  season_.UseLastYearStats =
      LastYearStatsAtStart(season_.facts, season_.calendar.CurrentWeek) && !season_.noPreviousSeason
          ? -1
          : 0;

  con.MouseTextPointer(-2, -2);
  con.MouseMoveTo(1, 1);
  con.MouseShow();
  helpIndex_ = LoadHelpIndex(files);
  con.ClearRegion(2, 22, 4, 57, 0);
  return true;
}

// One writer per season folder: the lock is held from here to the end of the run. When
// another writer holds it, the user is told who and chooses to read only or to leave.
bool App::TakeSeasonLock() {
  seasonLock_ = SeasonLock::Take(season_.workDir, "gridsage");
  if (seasonLock_.taken()) return true;
  Console& con = screen_.con;
  const std::string lines[] = {
      seasonLock_.busy() ? "This Season Is In Use By" : "The Season's Lock Cannot Be Taken:",
      (seasonLock_.busy() ? seasonLock_.holder() : std::string(kSeasonLockFileName))
          .substr(0, kInUseWidth),
      "Open It Read-Only (Y) Or Leave (N)?"};
  con.Locate(kLockBoxTop, 1);
  con.DoubleBox(3, kInUseWidth, screen_.scheme);
  for (int k = 0; k < 3; ++k)
    con.PrintAt(lines[k], kLockBoxTop + 1 + k, 42 - kInUseWidth / 2, screen_.scheme.TextAttr);
  for (;;) {
    const std::string key = con.InKey();
    if (key == "Y" || key == "y") break;
    if (key == "N" || key == "n" || key == kEscKey) {
      con.Locate(24, 1);
      con.terminal().KeepRowsOnExit(kLockBoxTop, kLockBoxTop + 4);
      con.Present();
      return false;
    }
  }
  con.DoubleBox(0, 0, screen_.scheme);
  season_.readOnly = true;
  season_.holder = seasonLock_.holder();
  return true;
}

bool App::HasPreviousSeasonGames() const {
  const GameDatabase db(season_.workDir, season_.facts);
  return db.ReadTeamIndexEntry(Season::PreviousSeason, season_.facts.trackedTeams + 1) > 1;
}

void App::LoadSharedTables() {
  const auto& dir = season_.workDir;
  const SeasonFacts& facts = season_.facts;
  const SeasonFileNames names = FileNamesOf(facts);
  season_.teams = LoadTeamDirectory(dir / names.teams, facts);
  const auto dates = LoadWeekDates(dir / names.schedule, Season::CurrentSeason, facts);
  for (int w = 1; w <= facts.weeks; ++w)
    season_.calendar.WeekDate[static_cast<std::size_t>(w)] = dates[static_cast<std::size_t>(w)];
  season_.calendar.WeekDate[static_cast<std::size_t>(facts.BowlWeek())] = 0;
  season_.teamIndex = LoadTeamIndex(dir / names.schedule, facts);
}

void App::ApplySettingsFile() {
  // Only read here, so that a read-only file's settings load too; a missing file is
  // created empty.
  const std::filesystem::path path = season_.workDir / kConfigFileName;
  RecordFile config;
  if (!config.Open(path, RecordFile::Mode::ReadOnly)) {
    if (!season_.readOnly) config.Open(path, RecordFile::Mode::CreateReadWrite);
  } else if (config.Size() > 0) {
    ReadSettings(config, season_.settings);
    KeepSettingsInRange(season_.settings);
  }
}

void App::PaintOpeningScreen() {
  Console& con = screen_.con;
  const std::optional<std::string> image =
      ReadFileStart(season_.workDir / kOpeningScreenFileName, kOpeningImageLength);
  con.ShowImageCells(OpeningCellBytes(image.value_or("")));
  con.PaintRegion(6, 1, 23, 80, screen_.scheme.DesktopAttr);
  con.PaintRegion(25, 1, 25, 80, screen_.scheme.BarAttr);
}

void App::ShowHelp() {
  // The gs:: prefix is needed because the member of the same name hides the free function.
  gs::ShowHelp(screen_.con, files_, screen_.scheme, helpIndex_, screen_.HelpTopic);
}

void App::ExitProgram() {
  Console& con = screen_.con;
  con.MouseHide();
  PaintOpeningScreen();
  // Read-only, CONFIG.DAT is the other writer's to save; settings changed here are lost, and
  // the user is told.
  const bool readOnly = season_.readOnly;
  const bool saved =
      readOnly || SaveSettingsFile(season_.workDir / kConfigFileName, season_.settings);
  con.ShowClock(24, 70, 0, 0);
  files_.CloseAll();
  const bool lost = readOnly && !(season_.settings == settingsAtStart_);
  if (!saved || lost) {
    // The one line stays on the terminal after the program has ended.
    const std::string_view note = saved ? kSettingsReadOnly : kSettingsNotSaved;
    con.PrintAt(std::string(note) + std::string(80 - note.size(), ' '), kNoteRow, 1,
                screen_.scheme.AlertAttr);
    con.terminal().KeepRowsOnExit(kNoteRow, kNoteRow);
    con.Present();  // the rows kept are those last shown
  }
  con.Locate(23, 1);
  // The season lock goes once the unwinding has closed every file (Run, or the App's end).
  throw ProgramExit{saved ? 0 : 1};
}

int App::Run(const std::string& commandLine) {
  // The run is over however it ends, an exception unwinding through here included: the
  // season is let go of then, as the end of the process would.
  struct LetGo {
    SeasonLock& lock;
    ~LetGo() { lock.Release(); }
  } letGo{seasonLock_};
  if (!Startup(commandLine)) return 1;
  try {
    RunMainLoop(*this);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

}  // namespace gs

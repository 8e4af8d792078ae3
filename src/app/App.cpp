#include "app/App.h"

#include <algorithm>
#include <array>

#include "app/MainLoop.h"
#include "app/NoSeason.h"
#include "core/OpeningImage.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "core/StagedFiles.h"
#include "tools/HelpViewer.h"

namespace gs {

namespace {

constexpr int kNoteRow = 24;
constexpr std::string_view kErrorPrefix = "ERROR:  ";
constexpr std::string_view kSettingsNotSaved =
    "Settings not saved: CONFIG.DAT cannot be written; the old file is kept.";

constexpr std::array<int, 7> kColourDefaults = {48, 49, 48, 52, 31, 64, 30};
constexpr std::array<int, 7> kMonochromeDefaults = {112, 112, 112, 120, 15, 80, 7};

bool IsColourAdapter(int code) {
  constexpr int kColour[] = {3, 5, 6, 7, 8, 9, 11};
  for (int c : kColour)
    if (c == code) return true;
  return false;
}

}  // namespace

App::App(Console& con, std::filesystem::path workDir) : screen_(con), files_(workDir) {
  season_.workDir = std::move(workDir);
  con.SetHotKeys(this);
}

App::~App() { screen_.con.SetHotKeys(nullptr); }

bool App::Startup(const std::string& commandLine) {
  Console& con = screen_.con;
  const bool monoSwitch = commandLine.find("/B") != std::string::npos;
  const bool schemeSwitch = commandLine.find("/M") != std::string::npos;

  screen_.HelpTopic = 10;
  season_.settings = Settings{};
  screen_.scheme.MousePresent = con.MouseReset();
  screen_.scheme.adapter = con.VideoAdapter();
  screen_.ColorDisplay = IsColourAdapter(screen_.scheme.adapter) && !monoSwitch ? -1 : 0;
  FillColorSlots(screen_.scheme, screen_.ColorDisplay ? kColourDefaults : kMonochromeDefaults);

  const CalendarDate today = con.terminal().Today();
  season_.calendar.WeekDate[0] = YymmddOf(today.year, today.month, today.day);

  con.Locate(16, 15);
  std::string message;
  Files& files = files_;
  if (!files.DiskWritable()) message = "Disk Is Write Protected.  Please Correct ...";
  // An import killed while it put its new files in place is finished (or undone) before
  // anything is read, so that the season is the whole old set or the whole new one.
  RecoverStagedFiles(season_.workDir);
  const SeasonFound found = FindSeason(season_.workDir);
  season_.facts = found.facts;
  if (found.outcome == SeasonFound::Outcome::TwoSeasons) {
    message = "Files Of Two Seasons: < " + found.ownFile + " > And < " + found.otherFile + " >";
  } else if (found.outcome == SeasonFound::Outcome::BadFacts) {
    message = found.message;
  } else {
    for (const std::string& name : StartupFiles(season_.facts))
      if (!files.FileExists(name)) {
        message = "File < " + name + " > Is Not Found On Disk!";
        break;
      }
  }
  if (!message.empty()) {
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

  LoadSharedTables();
  ApplySettingsFile();
  if (schemeSwitch) season_.settings.SchemeNumber = 1;
  SetColorScheme(screen_.scheme, season_.settings.SchemeNumber);

  PaintOpeningScreen();
  con.Locate(2, 26);
  con.DoubleBox(1, 32, screen_.scheme);
  con.Locate(3, 23);
  con.PrintDirect(" Gridsage (tm) " + std::to_string(season_.facts.year) + " ",
                  screen_.scheme.TextAttr);

  season_.calendar.CurrentWeek = WeekOfDate(season_.calendar, season_.facts);
  season_.UseLastYearStats = LastYearStatsAtStart(season_.calendar.CurrentWeek) ? -1 : 0;

  con.MouseTextPointer(-2, -2);
  con.MouseMoveTo(1, 1);
  con.MouseShow();
  helpIndex_ = LoadHelpIndex(files);
  con.ClearRegion(2, 22, 4, 57, 0);
  return true;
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
    config.Open(path, RecordFile::Mode::CreateReadWrite);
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
  gs::ShowHelp(screen_.con, files_, screen_.scheme, helpIndex_, screen_.HelpTopic);
}

void App::ExitProgram() {
  Console& con = screen_.con;
  con.MouseHide();
  PaintOpeningScreen();
  const bool saved = SaveSettingsFile(season_.workDir / kConfigFileName, season_.settings);
  con.ShowClock(24, 70, 0, 0);
  files_.CloseAll();
  if (!saved) {
    // The one line stays on the terminal after the program has ended.
    con.PrintAt(std::string(kSettingsNotSaved) + std::string(80 - kSettingsNotSaved.size(), ' '),
                kNoteRow, 1, screen_.scheme.AlertAttr);
    con.terminal().KeepRowsOnExit(kNoteRow, kNoteRow);
    con.Present();  // the rows kept are those last shown
  }
  con.Locate(23, 1);
  throw ProgramExit{saved ? 0 : 1};
}

int App::Run(const std::string& commandLine) {
  if (!Startup(commandLine)) return 1;
  try {
    RunMainLoop(*this);
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}

}  // namespace gs

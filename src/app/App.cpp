#include "app/App.h"

#include <array>

#include "app/MainLoop.h"
#include "core/SeasonFiles.h"
#include "tools/HelpViewer.h"

namespace gs {

namespace {

const char* const kRequiredFiles[] = {kScheduleFileName, kStatsFileName, kHelpIndexFileName,
                                      kOpeningScreenFileName, kTeamsFileName};

constexpr std::array<int, 7> kColourDefaults = {48, 49, 48, 52, 31, 64, 30};
constexpr std::array<int, 7> kMonochromeDefaults = {112, 112, 112, 112, 15, 80, 7};

bool IsColourAdapter(int code) {
  constexpr int kColour[] = {3, 5, 6, 7, 8, 9, 11};
  for (int c : kColour)
    if (c == code) return true;
  return false;
}

// A setting outside what the settings commands can produce would reach the analysis and
// the pick lists as nonsense; such a value falls back to its default.
void SanitizeSettings(Settings& s) {
  const Settings defaults;
  if (s.Vigorish < 0 || s.Vigorish > 1000) s.Vigorish = defaults.Vigorish;
  if (s.PreviousGamesUsed < 1 || s.PreviousGamesUsed > 11)
    s.PreviousGamesUsed = defaults.PreviousGamesUsed;
  if (s.AutoVig != 0) s.AutoVig = -1;
  if (s.DeleteImportFile != 0) s.DeleteImportFile = -1;
}

}  // namespace

App::App(Console& con) : s_(con) { con.SetHotKeys(this); }

App::~App() { s_.con.SetHotKeys(nullptr); }

bool App::Startup(const std::string& commandLine) {
  Console& con = s_.con;
  const bool monoSwitch = commandLine.find("/B") != std::string::npos;
  const bool schemeSwitch = commandLine.find("/M") != std::string::npos;

  s_.HelpTopic = 10;
  s_.settings = Settings{};
  s_.scheme.MousePresent = con.MouseReset();
  s_.scheme.adapter = con.VideoAdapter();
  s_.ColorDisplay = IsColourAdapter(s_.scheme.adapter) && !monoSwitch ? -1 : 0;
  FillColorSlots(s_.scheme, s_.ColorDisplay ? kColourDefaults : kMonochromeDefaults);

  const CalendarDate today = con.terminal().Today();
  s_.calendar.WeekDate[0] = YymmddOf(today.year, today.month, today.day);

  con.Locate(16, 15);
  std::string message;
  Files& files = con.files();
  if (!files.DiskWritable(std::string(1, static_cast<char>(files.CurrentDrive())) + ":"))
    message = "Disk Is Write Protected.  Please Correct ...";
  for (const char* name : kRequiredFiles)
    if (!files.FileExists(name)) {
      message = std::string("File < ") + name + " > Is Not Found On Disk!";
      break;
    }
  if (!message.empty()) {
    s_.scheme.FrameAttr = 112;
    con.DoubleBox(1, 52, s_.scheme);
    con.PrintDirect("ERROR:  " + message, s_.scheme.FrameAttr);
    con.Locate(24, 1);
    con.terminal().KeepRowsOnExit(16, 19);
    con.Present();
    return false;
  }

  LoadSharedTables();
  ApplySettingsFile();
  if (schemeSwitch) s_.settings.SchemeNumber = 1;
  SetColorScheme(s_.scheme, s_.settings.SchemeNumber);

  PaintOpeningScreen();
  con.Locate(2, 26);
  con.DoubleBox(1, 32, s_.scheme);
  con.Locate(3, 23);
  con.PrintDirect(" Gridsage (tm) 1996 ", s_.scheme.TextAttr);

  s_.calendar.CurrentWeek = WeekOfDate(s_.calendar);
  s_.UseLastYearStats = s_.calendar.CurrentWeek < 7 ? -1 : 0;

  con.MouseTextPointer(-2, -2);
  con.MouseMoveTo(1, 1);
  con.MouseShow();
  helpIndex_ = LoadHelpIndex(files);
  con.ClearRegion(2, 22, 4, 57, 0);
  return true;
}

void App::LoadSharedTables() {
  const auto& dir = s_.con.files().workDir();
  s_.teams = LoadTeamDirectory(dir / kTeamsFileName);
  const auto dates = LoadWeekDates(dir / kScheduleFileName);
  for (int w = 1; w <= 15; ++w)
    s_.calendar.WeekDate[static_cast<std::size_t>(w)] = dates[static_cast<std::size_t>(w)];
  s_.calendar.WeekDate[BowlWeek] = 0;
  s_.teamIndex = LoadTeamIndex(dir / kScheduleFileName);
}

void App::ApplySettingsFile() {
  config_.Open(s_.con.files().workDir() / kConfigFileName, RecordFile::Mode::CreateReadWrite);
  if (config_.Size() > 0) {
    ReadSettings(config_, s_.settings);
    SanitizeSettings(s_.settings);
  }
}

void App::PaintOpeningScreen() {
  Console& con = s_.con;
  con.LoadScreenImage(kOpeningScreenFileName);
  con.PaintRegion(6, 1, 23, 80, s_.scheme.DesktopAttr);
  con.PaintRegion(25, 1, 25, 80, s_.scheme.BarAttr);
}

void App::ShowHelp() { gs::ShowHelp(s_.con, s_.scheme, helpIndex_, s_.HelpTopic); }

void App::ExitProgram() {
  Console& con = s_.con;
  con.MouseHide();
  PaintOpeningScreen();
  if (config_.IsOpen()) WriteSettings(config_, s_.settings);
  con.ShowClock(24, 70, 0, 0);
  config_.Close();
  con.files().CloseAll();
  con.Locate(23, 1);
  throw ProgramExit{0};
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

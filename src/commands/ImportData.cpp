#include "commands/ImportData.h"

#include <algorithm>
#include <sstream>

#include "commands/Commands.h"
#include "commands/ReadOnlyNotice.h"
#include "console/Keys.h"
#include "core/Cp437.h"
#include "core/Diagnostics.h"
#include "imports/ResultsImport.h"
#include "imports/SeasonRead.h"

namespace gs {

namespace {

// The window: its frame, the title row, the body rows and the row of the key hints.
constexpr int kTop = 3, kLeft = 3, kBottom = 21, kRight = 76;
constexpr int kTitleRow = kTop + 1, kFirstBodyRow = kTop + 3, kHintRow = kBottom - 1;
constexpr int kBodyRows = kHintRow - kFirstBodyRow - 1;
constexpr int kTextColumn = kLeft + 2;
constexpr std::size_t kTextWidth = kRight - kLeft - 3;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void AddProblems(const Diagnostics& diagnostics, std::vector<std::string>& lines) {
  for (const Problem& p : diagnostics.problems()) lines.push_back(p.Text());
}

std::vector<std::string> NoFileLines(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path where = std::filesystem::absolute(folder, error);
  return {std::string("There is no ") + kImportFileName + " in the season folder",
          (error ? folder : where).lexically_normal().string(), "",
          "Put the results to import there as a CSV file named " + std::string(kImportFileName),
          "and choose Import Data again; F1 tells the columns it takes."};
}

// What became of the file after a clean import.
std::string FileFateLine(bool deleteFile, bool deleted) {
  const std::string name = kImportFileName;
  if (!deleteFile) return name + " is kept (Delete Import File is off).";
  return deleted ? name + " has been deleted." : name + " could not be deleted.";
}

}  // namespace

ImportDataResult ImportDataFile(const std::filesystem::path& folder, bool deleteFile) {
  ImportDataResult result;
  const std::filesystem::path file = folder / kImportFileName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    result.lines = NoFileLines(folder);
    return result;
  }
  Diagnostics diagnostics;
  std::ostringstream entered;
  std::unique_ptr<ImportSeason> season = ReadImportSeason(folder, diagnostics);
  const ResultsImportOutcome outcome =
      season ? ImportResults(*season, file, folder, {}, entered, diagnostics)
             : ResultsImportOutcome::Failed;
  if (outcome == ResultsImportOutcome::Imported && !diagnostics.HasErrors()) {
    result.outcome = ImportDataResult::Outcome::Imported;
    result.lines.push_back("Imported from " + std::string(kImportFileName) + ":");
    for (const std::string& line : SplitLines(entered.str())) result.lines.push_back(line);
    AddProblems(diagnostics, result.lines);
    if (deleteFile) result.fileDeleted = std::filesystem::remove(file, error) && !error;
    result.lines.push_back("");
    result.lines.push_back(FileFateLine(deleteFile, result.fileDeleted));
    return result;
  }
  result.outcome = outcome == ResultsImportOutcome::Refused ? ImportDataResult::Outcome::Refused
                                                            : ImportDataResult::Outcome::Failed;
  result.lines.push_back(result.outcome == ImportDataResult::Outcome::Refused ? "Refused:"
                                                                              : "Not imported:");
  AddProblems(diagnostics, result.lines);
  result.lines.push_back("");
  result.lines.push_back(NothingImportedText(diagnostics.ErrorCount()) + "; " + kImportFileName +
                         " is kept.");
  return result;
}

std::vector<std::string> WrapLines(const std::vector<std::string>& utf8Lines, std::size_t width) {
  std::vector<std::string> wrapped;
  for (const std::string& utf8 : utf8Lines) {
    std::string line = Utf8ToCp437(utf8);
    if (line.empty()) wrapped.push_back(line);
    while (!line.empty()) {
      std::size_t cut = line.size() <= width ? line.size() : line.rfind(' ', width);
      if (cut == std::string::npos || cut == 0) cut = std::min(width, line.size());
      wrapped.push_back(line.substr(0, cut));
      line.erase(0, cut);
      if (!line.empty() && line.front() == ' ') line.erase(0, 1);
      if (!line.empty()) line.insert(0, "  ");  // a continued line is indented
    }
  }
  return wrapped;
}

void ShowImportReport(ScreenState& screen, const std::vector<std::string>& utf8Lines) {
  Console& con = screen.con;
  const std::vector<std::string> lines = WrapLines(utf8Lines, kTextWidth);
  const int count = static_cast<int>(lines.size());
  const int lastFirst = std::max(0, count - kBodyRows);
  const int row = con.CursorRow(), column = con.CursorColumn();
  screen.windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  const std::string title = "Import Data";
  con.PrintAt(title, kTitleRow, kLeft + (kRight - kLeft + 1 - static_cast<int>(title.size())) / 2,
              screen.scheme.FrameAttr);
  con.PrintAt("Esc=Close", kHintRow, kTextColumn, screen.scheme.FrameAttr);
  int first = 0;
  for (;;) {
    for (int r = 0; r < kBodyRows; ++r) {
      const int n = first + r;
      std::string text = n < count ? lines[static_cast<std::size_t>(n)] : std::string();
      text.resize(kTextWidth, ' ');
      con.PrintAt(text, kFirstBodyRow + r, kTextColumn, screen.scheme.FrameAttr);
    }
    const std::string more = lastFirst == 0 ? std::string(22, ' ') : "PgUp PgDn \x18\x19 = Scroll";
    con.PrintAt(more, kHintRow, kRight - 1 - static_cast<int>(more.size()),
                screen.scheme.FrameAttr);
    const std::string key = screen.windows.ReadKeyOrRightButton();
    struct Move {
      int code, to;
    };
    const Move moves[] = {
        {Key::Up, first - 1},           {Key::Down, first + 1}, {Key::PgUp, first - kBodyRows},
        {Key::PgDn, first + kBodyRows}, {Key::Home, 0},         {Key::End, lastFirst}};
    const Move* move = std::find_if(std::begin(moves), std::end(moves),
                                    [&](const Move& m) { return IsExtended(key, m.code); });
    if (move == std::end(moves)) break;  // any other key closes the window
    first = std::clamp(move->to, 0, lastFirst);
  }
  screen.windows.CloseWindow(kTop, kLeft, kBottom, kRight);
  con.Locate(row, column);
}

void ImportDataCommand(ScreenState& screen, SeasonState& season) {
  screen.HelpTopic = 150;
  if (RefusedAsReadOnly(screen, season)) return;
  const ImportDataResult result =
      ImportDataFile(season.workDir, season.settings.DeleteImportFile != 0);
  ShowImportReport(screen, result.lines);
}

}  // namespace gs

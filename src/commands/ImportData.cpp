/*
 * Runs one import from end to end: finds either the single CSV file or the folder of exports,
 * hands it to the matching importer, turns the outcome into lines of text and shows them in a
 * scrolling window. ImportDataFile does no drawing of its own and returns the lines;
 * ImportDataCommand wraps it and passes a progress callback that may open the same window first.
 * Each importer prints into a string stream and records its problems in one Diagnostics object,
 * and Report merges both. Source files are deleted only there, once the outcome is known to be
 * Imported.
 */
#include "commands/ImportData.h"

#include <algorithm>
#include <sstream>

#include "commands/Commands.h"
#include "commands/ReadOnlyNotice.h"
#include "console/Keys.h"
#include "core/Cp437.h"
#include "core/Diagnostics.h"
#include "core/HelpTopics.h"
#include "imports/ResultsImport.h"
#include "imports/SeasonRead.h"
#include "imports/SeasonUpdate.h"

namespace gs {

namespace {

// The window: its frame, the title row, the body rows and the row of the key hints.
constexpr int kTop = 3, kLeft = 3, kBottom = 21, kRight = 76;
constexpr int kTitleRow = kTop + 1, kFirstBodyRow = kTop + 3, kHintRow = kBottom - 1;
// Rows 6 to 18, thirteen in all: the hint row is 20, and the extra 1 taken off leaves row 19 free
// above it. ShowImportReport also uses this number as its page size.
constexpr int kBodyRows = kHintRow - kFirstBodyRow - 1;
constexpr int kTextColumn = kLeft + 2;
// Seventy characters, columns 5 to 74, which leaves column 75 free before the frame's right edge
// at 76.
constexpr std::size_t kTextWidth = kRight - kLeft - 3;

// getline drops the line ends and gives no extra empty line after a final newline, so a printed
// text ending in one adds no blank row.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void AddProblems(const Diagnostics& diagnostics, std::vector<std::string>& lines) {
  for (const Problem& p : diagnostics.problems()) lines.push_back(p.Text());
  if (diagnostics.OmittedCount() > 0)
    lines.push_back(OmittedProblemsText(diagnostics.OmittedCount()));
}

std::vector<std::string> NoFileLines(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path where = std::filesystem::absolute(folder, error);
  return {
      std::string("There is no ") + kImportFileName + " in the season folder",
      (error ? folder : where).lexically_normal().string(),
      "",
      "Put the results to import there as a CSV file named " + std::string(kImportFileName) + ",",
      std::string("or the public data exports as CSV files in a folder ") + kImportFolderName +
          " there,",
      "and choose Import Data again; F1 tells the columns it takes."};
}

// The CSV files of the folder IMPORT beside the data files, by name.
std::vector<std::filesystem::path> ExportFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // A missing folder sets error and yields an end iterator, so the loop is skipped and the list
  // stays empty, which ImportDataFile treats as no exports.
  for (const auto& entry : std::filesystem::directory_iterator(folder / kImportFolderName, error)) {
    std::string extension = entry.path().extension().string();
    // Only A to Z are folded, whatever the locale, so .CSV and .Csv match as well.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (extension == ".csv" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting by path gives the update its files in a repeatable
  // order.
  std::sort(files.begin(), files.end());
  return files;
}

// An import's report: what it entered, its problems, and what became of the files it read
// (deleted after a clean import when Delete Import File is on, kept otherwise).
ImportDataResult Report(ImportDataResult::Outcome outcome, const std::string& source,
                        const std::string& printed, const Diagnostics& diagnostics, bool deleteFile,
                        const std::vector<std::filesystem::path>& files) {
  ImportDataResult result;
  result.outcome = outcome;
  const std::string kept = source == kImportFileName ? source + " is kept" : "its files are kept";
  if (outcome == ImportDataResult::Outcome::Imported) {
    result.lines.push_back("Imported from " + source + ":");
    for (const std::string& line : SplitLines(printed)) result.lines.push_back(line);
    AddProblems(diagnostics, result.lines);
    result.lines.push_back("");
    if (!deleteFile) {
      result.lines.push_back(kept + " (Delete Import File is off).");
      return result;
    }
    std::error_code error;
    result.fileDeleted = true;
    // remove stands first in the condition, so the remaining files are still tried after one has
    // failed. It returns false without an error for a file already gone, which also counts as not
    // deleted.
    for (const std::filesystem::path& f : files)
      result.fileDeleted = std::filesystem::remove(f, error) && !error && result.fileDeleted;
    if (source == kImportFileName) {
      result.lines.push_back(
          source + (result.fileDeleted ? " has been deleted." : " could not be deleted."));
    } else {
      result.lines.push_back(std::string("Its files ") + (result.fileDeleted
                                                              ? "have been deleted."
                                                              : "could not all be deleted."));
    }
    return result;
  }
  result.lines.push_back(outcome == ImportDataResult::Outcome::Refused ? "Refused:"
                                                                       : "Not imported:");
  AddProblems(diagnostics, result.lines);
  // For the single file the printed text is left out when nothing was imported; for the exports it
  // follows the problems.
  if (source != kImportFileName) {
    for (const std::string& line : SplitLines(printed)) result.lines.push_back(line);
  }
  result.lines.push_back("");
  result.lines.push_back(NothingImportedText(diagnostics.ErrorCount()) + "; " + kept + ".");
  return result;
}

}  // namespace

ImportDataResult ImportDataFile(const std::filesystem::path& folder, bool deleteFile,
                                const ImportProgress& progress) {
  const std::filesystem::path file = folder / kImportFileName;
  std::error_code error;
  const bool single = std::filesystem::is_regular_file(file, error);
  const std::vector<std::filesystem::path> exports = ExportFiles(folder);
  if (!single && exports.empty()) {
    ImportDataResult result;
    result.lines = NoFileLines(folder);
    return result;
  }
  Diagnostics diagnostics;
  // Checked before the season is read, so the conflict costs no work, and with no files handed to
  // Report nothing can be deleted.
  if (single && !exports.empty()) {
    diagnostics.Error(kImportFileName, 0, 0,
                      std::string("and the folder ") + kImportFolderName +
                          " are both there: import one of them at a time");
    return Report(ImportDataResult::Outcome::Failed, kImportFileName, "", diagnostics, false, {});
  }
  std::ostringstream printed;
  // A null result skips either importer and is reported as Failed, with the problems gathered so
  // far.
  std::unique_ptr<ImportSeason> season = ReadImportSeason(folder, diagnostics);
  using Outcome = ImportDataResult::Outcome;
  if (single) {
    ResultsImportOptions options;
    options.progress = progress;
    const ResultsImportOutcome outcome =
        season ? ImportResults(*season, file, folder, options, printed, diagnostics)
               : ResultsImportOutcome::Failed;
    // Imported counts only when no error was recorded; otherwise the result is shown as Failed and
    // the file is kept.
    const Outcome shown = outcome == ResultsImportOutcome::Imported && !diagnostics.HasErrors()
                              ? Outcome::Imported
                          : outcome == ResultsImportOutcome::Refused ? Outcome::Refused
                                                                     : Outcome::Failed;
    return Report(shown, kImportFileName, printed.str(), diagnostics, deleteFile, {file});
  }
  const UpdateOutcome outcome =
      season ? UpdateSeason(*season, exports, folder, {}, printed, diagnostics)
             : UpdateOutcome::Failed;
  const Outcome shown = outcome == UpdateOutcome::Updated   ? Outcome::Imported
                        : outcome == UpdateOutcome::Refused ? Outcome::Refused
                                                            : Outcome::Failed;
  return Report(shown, std::string(kImportFolderName) + "/", printed.str(), diagnostics, deleteFile,
                exports);
}

std::vector<std::string> WrapLines(const std::vector<std::string>& utf8Lines, std::size_t width) {
  std::vector<std::string> wrapped;
  for (const std::string& utf8 : utf8Lines) {
    // Converting first makes one byte one screen cell, so width counts characters and a cut cannot
    // split a UTF-8 sequence.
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

namespace {

// The window's frame and title.
void OpenImportWindow(ScreenState& screen) {
  screen.windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  const std::string title = "Import Data";
  screen.con.PrintAt(title, kTitleRow,
                     kLeft + (kRight - kLeft + 1 - static_cast<int>(title.size())) / 2,
                     screen.scheme.FrameAttr);
}

}  // namespace

void ShowImportReport(ScreenState& screen, const std::vector<std::string>& utf8Lines) {
  Console& con = screen.con;
  const std::vector<std::string> lines = WrapLines(utf8Lines, kTextWidth);
  const int count = static_cast<int>(lines.size());
  const int lastFirst = std::max(0, count - kBodyRows);
  const int row = con.CursorRow(), column = con.CursorColumn();
  OpenImportWindow(screen);
  con.PrintAt("Esc=Close", kHintRow, kTextColumn, screen.scheme.FrameAttr);
  int first = 0;
  for (;;) {
    for (int r = 0; r < kBodyRows; ++r) {
      const int n = first + r;
      std::string text = n < count ? lines[static_cast<std::size_t>(n)] : std::string();
      // Padding to the full width wipes the text left by the previous scroll position, also on
      // rows past the last line.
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
    // Targets may lie out of range; the clamp below settles them. With lastFirst 7, PgDn from 5
    // aims at 18 and lands on 7, while PgUp aims at -8 and lands on 0.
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
  screen.HelpTopic = topic::kImportData;
  // Comes before anything is read, so a read-only season leaves both the data and the import files
  // untouched.
  if (RefusedAsReadOnly(screen, season)) return;
  // A long import shows how far it has come, and the program keeps taking its input
  // meanwhile: keys wait in the queue, a request to end the program (a signal, a closed
  // terminal) ends it through the exit sequence, the import then written not at all.
  bool windowOpen = false;
  int shown = -1;
  const auto progress = [&](int percent) {
    // Opened by the first progress call, so an import that never reports progress, such as the
    // folder update, opens no window here.
    if (!windowOpen) {
      OpenImportWindow(screen);
      windowOpen = true;
    }
    if (percent != shown) {
      std::string text =
          "Reading " + std::string(kImportFileName) + ": " + std::to_string(percent) + "%";
      text.resize(kTextWidth, ' ');
      screen.con.PrintAt(text, kFirstBodyRow, kTextColumn, screen.scheme.FrameAttr);
      shown = percent;
    }
    screen.con.TakeInput();
    return true;
  };
  const ImportDataResult result =
      ImportDataFile(season.workDir, season.settings.DeleteImportFile != 0, progress);
  // Must close before the report opens its window at the same place, or that window would bring
  // the progress text back when it closes.
  if (windowOpen) screen.windows.CloseWindow(kTop, kLeft, kBottom, kRight);
  ShowImportReport(screen, result.lines);
}

}  // namespace gs

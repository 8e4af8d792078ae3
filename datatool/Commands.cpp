#include "datatool/Commands.h"

#include <algorithm>
#include <ostream>

#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "datatool/Check.h"
#include "datatool/DataFilesRead.h"
#include "datatool/FileIo.h"
#include "datatool/GradingCheck.h"
#include "datatool/LedgerCheck.h"
#include "datatool/OutputFiles.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SeasonTexts.h"
#include "datatool/SeasonWriter.h"
#include "datatool/Sources.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

namespace {

int Finish(const Diagnostics& diagnostics, std::ostream& err) {
  diagnostics.Print(err);
  return diagnostics.HasErrors() ? 1 : 0;
}

// The first file of a season found in directory (of any year), or empty.
std::string SeasonFileIn(const std::filesystem::path& directory) {
  const std::vector<SeasonFileYear> years = SeasonFileYears(directory);
  if (!years.empty()) return years.front().name;
  for (const char* name :
       {kSeasonFactsFileName, kHelpTextFileName, kHelpIndexFileName, kOpeningScreenFileName}) {
    std::error_code error;
    if (std::filesystem::exists(directory / name, error)) return name;
  }
  return {};
}

// A season replaced by --force must have the same files as the new one: of the same year,
// with GSG_SEAS.DAT or without it as the new one, and no other year's files beside them,
// so that no file of the old season stays behind to make the folder hold two.
std::string ReplacementProblem(const std::filesystem::path& out, const SeasonFacts& facts) {
  const SeasonFound held = FindSeason(out);
  if (held.outcome == SeasonFound::Outcome::TwoSeasons ||
      held.outcome == SeasonFound::Outcome::BadFacts)
    return held.message;
  if (held.facts.year != facts.year || held.facts.hasFactsFile != facts.hasFactsFile) {
    return "holds a season of " + std::to_string(held.facts.year) +
           (held.facts.hasFactsFile ? " with " : " without ") + kSeasonFactsFileName +
           "; build --force replaces only a season of the same year and kind, so build into "
           "another folder";
  }
  return {};
}

void AddErrors(const Diagnostics& from, Diagnostics& to) {
  for (const Problem& p : from.problems())
    if (p.severity == Problem::Severity::Error) to.Add(p);
  to.AddOmitted(from.OmittedErrorCount(), Problem::Severity::Error);
}

// The errors of from, as warnings whose message starts with prefix; those already told
// (among the errors of told) are not repeated.
void AddAsWarnings(const Diagnostics& from, const std::string& prefix, Diagnostics& to,
                   const Diagnostics& told = Diagnostics{}) {
  auto wasTold = [&told](const Problem& p) {
    return std::any_of(told.problems().begin(), told.problems().end(),
                       [&p](const Problem& q) { return q.Text() == p.Text(); });
  };
  for (Problem p : from.problems()) {
    if (p.severity != Problem::Severity::Error || wasTold(p)) continue;
    p.severity = Problem::Severity::Warning;
    p.message = prefix + p.message;
    to.Add(p);
  }
  to.AddOmitted(from.OmittedErrorCount(), Problem::Severity::Warning);
}

// The rows of freshly dumped sources that build would refuse, as warnings.
void NameRowsBuildRefuses(const std::filesystem::path& sources, Diagnostics& diagnostics) {
  Diagnostics again;
  if (std::optional<SeasonData> data = ReadSources(sources, again)) ValidateSeason(*data, again);
  AddAsWarnings(again, "suspect row: ", diagnostics);
}

}  // namespace

int BuildCommand(const std::filesystem::path& source, const std::filesystem::path& out,
                 std::ostream& err, bool force,
                 const std::vector<std::pair<std::string, std::string>>& moreSideFiles) {
  Diagnostics diagnostics;
  // A run killed in OUT is finished or undone first, whatever becomes of this one.
  std::optional<SeasonLock> lock = LockSeasonFolder(out, "build", diagnostics);
  if (!lock) return Finish(diagnostics, err);
  RecoverStagedFiles(out);
  std::optional<SeasonData> data = ReadSources(source, diagnostics);
  if (data) ValidateSeason(*data, diagnostics);
  if (!data || diagnostics.HasErrors()) return Finish(diagnostics, err);
  if (!lock->taken()) {  // OUT is made only for sound sources
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (!(lock = LockSeasonFolder(out, "build", diagnostics))) return Finish(diagnostics, err);
  }
  if (const std::string held = SeasonFileIn(out); !held.empty()) {
    const std::string problem = force ? ReplacementProblem(out, data->facts) : std::string();
    if (!force) {
      diagnostics.Error(out.string(), 0, 0,
                        "already holds a season (" + held + "); build --force replaces it");
    } else if (!problem.empty()) {
      diagnostics.Error(out.string(), 0, 0, problem);
    }
    if (diagnostics.HasErrors()) return Finish(diagnostics, err);
  }

  const DataImages images = BuildImages(*data);
  // The side files: the over/under lines, and the alias table when the sources have one.
  std::vector<std::pair<std::string, std::string>> sideFiles = {
      {kTotalsFile, TotalsText(data->totals, *data)}};
  if (data->aliases) sideFiles.emplace_back(kAliasesFile, *data->aliases);
  sideFiles.insert(sideFiles.end(), moreSideFiles.begin(), moreSideFiles.end());
  std::vector<OutputFile> outputs;
  for (const auto& [name, bytes] : NamedImages(images))
    outputs.push_back(
        {name, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())});
  for (const auto& [name, text] : sideFiles) outputs.push_back({name, text});
  // The files are checked as the program will read them before they replace anything.
  WriteOutputFiles(out, outputs, diagnostics, [&diagnostics](const std::filesystem::path& staged) {
    Diagnostics check;
    CheckDataFiles(staged, check);
    for (const Problem& p : check.problems()) {
      if (p.severity == Problem::Severity::Error)
        diagnostics.ErrorAt(p.file, p.record, "built wrongly: " + p.message);
    }
    return !check.HasErrors();
  });
  return Finish(diagnostics, err);
}

int DumpCommand(const std::filesystem::path& directory, const std::filesystem::path& out,
                std::ostream& err, bool force) {
  RecoverStagedFiles(directory);
  Diagnostics diagnostics;
  Diagnostics check;
  CheckDataFiles(directory, check);
  AddErrors(check, diagnostics);
  const bool damaged = check.HasErrors();
  if (damaged && !force) {
    diagnostics.Error(directory.string(), 0, 0,
                      "nothing was written: the data files are damaged; dump --force writes "
                      "what can be read");
    return Finish(diagnostics, err);
  }
  // Of a damaged season what can be read is written: the lines of TOTALS.CSV that match
  // no game of it are left out, and named. A missing file is already among its problems.
  Diagnostics reading;
  std::optional<SeasonData> data =
      ReadDataFiles(directory, reading, damaged ? FaultyTotals::LeaveOut : FaultyTotals::RefuseAll);
  if (!damaged) AddErrors(reading, diagnostics);
  if (!data) {
    diagnostics.Error(directory.string(), 0, 0,
                      "nothing was written: the data files cannot be read");
  } else if (damaged) {
    AddAsWarnings(reading, "left out: ", diagnostics, check);
  }
  if (data && WriteSources(*data, out, SourceSet::All, diagnostics) && damaged) {
    NameRowsBuildRefuses(out, diagnostics);
    diagnostics.Error(out.string(), 0, 0,
                      "written from damaged data files: build refuses the suspect rows until "
                      "they are mended");
  }
  return Finish(diagnostics, err);
}

int CheckCommand(const std::filesystem::path& directory, std::ostream& report) {
  // A run killed while it moved its files into place is finished (or undone) first, so
  // that the season checked is the one the next run of any command would read.
  RecoverStagedFiles(directory);
  Diagnostics diagnostics;
  CheckDataFiles(directory, diagnostics);
  // The side files name the teams and games of the data files, so they are read with them
  // once those are sound.
  if (!diagnostics.HasErrors()) ReadDataFiles(directory, diagnostics);
  // The grading is checked against sound game files, its damaged records left out.
  const bool gamesSound = !diagnostics.HasErrors();
  const SeasonFacts facts = FindSeason(directory).facts;
  CheckLedgers(directory, facts, diagnostics);
  if (gamesSound) CheckGrading(directory, facts, diagnostics);
  return Finish(diagnostics, report);
}

int SampleCommand(const std::filesystem::path& source, const SampleOptions& options,
                  std::ostream& err, const std::optional<SampleSize>& size) {
  Diagnostics diagnostics;
  std::vector<SourceText> texts;
  SeasonData data = GenerateSample(options, size);
  if (options.weeksPlayed > data.facts.weeks) {
    diagnostics.ErrorAt("--weeks-played", {},
                        std::to_string(options.weeksPlayed) + " is more than the season's " +
                            std::to_string(data.facts.weeks) + " weeks");
    return Finish(diagnostics, err);
  }
  // The help and the opening screen tell of the sample's own year and size.
  for (const auto& [name, text] :
       {std::pair{kHelpSource, HelpSourceOf(data.facts)},
        std::pair{kOpeningSource,
                  OpeningSourceOf(data.facts.year, SimulatedSeasonNote(data.facts.year))}}) {
    std::error_code error;
    if (!std::filesystem::exists(source / name, error)) texts.push_back({name, text});
  }
  WriteSources(data, source, SourceSet::Tables, diagnostics, texts);
  return Finish(diagnostics, err);
}

}  // namespace gs::datatool

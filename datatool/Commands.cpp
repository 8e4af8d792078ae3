#include "datatool/Commands.h"

#include <ostream>

#include "datatool/Check.h"
#include "datatool/DataFilesRead.h"
#include "datatool/FileIo.h"
#include "datatool/SeasonBuild.h"
#include "datatool/Sources.h"
#include "datatool/TeamMatcher.h"
#include "datatool/TotalsFile.h"

namespace gs::datatool {

namespace {

int Finish(const Diagnostics& diagnostics, std::ostream& err) {
  diagnostics.Print(err);
  return diagnostics.HasErrors() ? 1 : 0;
}

}  // namespace

int BuildCommand(const std::filesystem::path& source, const std::filesystem::path& out,
                 std::ostream& err) {
  Diagnostics diagnostics;
  std::optional<SeasonData> data = ReadSources(source, diagnostics);
  if (data) ValidateSeason(*data, diagnostics);
  if (!data || diagnostics.HasErrors()) return Finish(diagnostics, err);

  const DataImages images = BuildImages(*data);
  // The side files: the over/under lines, and the alias table when the sources have one.
  std::vector<std::pair<std::string, std::string>> sideFiles = {
      {kTotalsFile, TotalsText(data->totals, *data)}};
  if (std::filesystem::exists(source / kAliasesSource)) {
    TeamMatcher matcher(*data);
    if (!matcher.LoadAliases(source / kAliasesSource, diagnostics)) return Finish(diagnostics, err);
    sideFiles.emplace_back(kAliasesFile, ReadWholeFile(source / kAliasesSource).value_or(""));
  }
  StagedFiles staged(out);
  for (const auto& [name, bytes] : NamedImages(images)) {
    if (!staged.Write(name, *bytes)) {
      diagnostics.Error(name, 0, 0, "cannot be written in " + out.string());
      return Finish(diagnostics, err);
    }
  }
  for (const auto& [name, text] : sideFiles) {
    if (!staged.Write(name, text)) {
      diagnostics.Error(name, 0, 0, "cannot be written in " + out.string());
      return Finish(diagnostics, err);
    }
  }
  // The files are checked as the program will read them before they replace anything.
  Diagnostics check;
  CheckDataFiles(staged.staging(), check);
  for (const Problem& p : check.problems()) {
    if (p.severity == Problem::Severity::Error)
      diagnostics.ErrorAt(p.file, p.record, "built wrongly: " + p.message);
  }
  if (!diagnostics.HasErrors() && !staged.Commit()) {
    diagnostics.Error(out.string(), 0, 0, "the files cannot be moved into place");
  }
  return Finish(diagnostics, err);
}

int DumpCommand(const std::filesystem::path& directory, const std::filesystem::path& out,
                std::ostream& err) {
  Diagnostics diagnostics;
  std::optional<SeasonData> data = ReadDataFiles(directory, diagnostics);
  if (data) WriteSources(*data, out, SourceSet::All, diagnostics);
  return Finish(diagnostics, err);
}

int CheckCommand(const std::filesystem::path& directory, std::ostream& report) {
  Diagnostics diagnostics;
  CheckDataFiles(directory, diagnostics);
  return Finish(diagnostics, report);
}

int SampleCommand(const std::filesystem::path& source, const SampleOptions& options,
                  std::ostream& err) {
  Diagnostics diagnostics;
  WriteSources(GenerateSample(options), source, SourceSet::Tables, diagnostics);
  return Finish(diagnostics, err);
}

}  // namespace gs::datatool

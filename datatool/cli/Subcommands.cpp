/*
 * Holds the tables that the tool and its import command are built from, and hands them out as
 * spans. The arrays are static, so the spans stay valid for the whole run.
 */
#include "datatool/cli/Subcommands.h"

namespace gs::datatool {

namespace {

constexpr Subcommand kTool[] = {
    {"build", SetUpBuild},   {"dump", SetUpDump},     {"check", SetUpCheck},
    {"sample", SetUpSample}, {"import", SetUpImport}, {"backtest", SetUpBacktest},
    {"export", SetUpExport}, {"season", SetUpSeason}, {"update", SetUpUpdate},
    {"picks", SetUpPicks},   {"clv", SetUpClv},
};

// These rows are added under import by SetUpImport, not to the tool itself.
constexpr Subcommand kImport[] = {
    {"results", SetUpImportResults},
    {"lines", SetUpImportLines},
};

}  // namespace

std::span<const Subcommand> ToolSubcommands() { return kTool; }
std::span<const Subcommand> ImportSubcommands() { return kImport; }

}  // namespace gs::datatool

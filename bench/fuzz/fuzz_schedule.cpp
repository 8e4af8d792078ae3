// Fuzzes every reader of SCHED96C.DAT: the input replaces the file in a well-formed season.
// Besides, the writes the program makes into it, aimed by the input's first bytes, must
// stay inside the file: none may grow or shrink it.
#include <filesystem>

#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"

namespace {

void WriteSome(std::string_view bytes) {
  const std::filesystem::path file = gs::fuzz::SeasonFolder() / gs::fuzz::FuzzFileNames().schedule;
  const auto before = std::filesystem::file_size(file);
  auto aim = [&](std::size_t i) {
    return i < bytes.size() ? static_cast<int>(static_cast<signed char>(bytes[i])) : 0;
  };
  gs::GameDatabase db(gs::fuzz::SeasonFolder(), gs::fuzz::FuzzFacts());
  gs::GameRecord game;
  game.week = 1;
  db.WriteGame(aim(0) * 8, game);
  db.WriteHomeAdvantage(aim(1), 5);
  db.WriteBowlGame(aim(2), game);
  db.WriteGameSpread(aim(3), aim(4), aim(5), 1000);
  gs::fuzz::Require(std::filesystem::file_size(file) == before, "a write changed the file's size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = gs::fuzz::InputText(data, size);
  gs::fuzz::RunSeasonFileInput(gs::fuzz::FuzzFileNames().schedule, bytes, gs::fuzz::ReadGameFiles,
                               true);
  WriteSome(bytes);
  return 0;
}

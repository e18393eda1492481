#pragma once
// A fixture for several whole runs of the built game on one save of the test's own, each run
// named: its script, analytics, trace and dumps are kept under that name, and the save carries
// over from one run to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/store.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp::testing {

// Level 1 won with three stars in 30 seconds, as a returning player's save has it: the title's
// start button opens the map.
inline void give_level_one_won(const std::filesystem::path& data_dir) {
  SaveStore store(data_dir);
  store.open();
  const GameState g;
  store.write_real(kLevelSection, "star1", 3);
  store.write_real(kLevelSection, "time1", 30);
  store.write_string(kLevelSection, "check1", level_digest(g.HASH_PASSWORD, 1, 3, 30));
  ASSERT_TRUE(store.close());
}

class NamedRuns : public ::testing::Test {
 protected:
  using Json = nlohmann::json;

  void SetUp() override { std::filesystem::create_directories(data_dir()); }

  std::filesystem::path data_dir() const { return dir / "data"; }

  // One run with `options` (such as "--level 2") and the script's lines; dumps at the frames.
  void run(const std::string& name, const std::string& options, const std::string& script,
           int frames, const std::vector<int>& dumps) {
    std::ofstream(dir / (name + ".txt")) << script;
    std::string args = "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
                       " --data-dir " +
                       data_dir().string() + " " + options + " --frames " +
                       std::to_string(frames) + " --input " + (dir / (name + ".txt")).string() +
                       " --analytics " + (dir / (name + ".jsonl")).string() + " --trace " +
                       (dir / (name + ".trace")).string();
    for (int f : dumps)
      args += " --dump-state-at " + std::to_string(f) + ":" + (dir / dump_name(name, f)).string();
    const auto r = run_game(args);
    ASSERT_EQ(r.exit_code, 0) << r.output;
  }

  Json dump(const std::string& name, int frame) const {
    return Json::parse(read_file(dir / dump_name(name, frame)));
  }
  std::string events(const std::string& name) const { return read_file(dir / (name + ".jsonl")); }
  std::string trace(const std::string& name) const { return read_file(dir / (name + ".trace")); }
  std::string save() const { return read_file(data_dir() / "data.ini"); }

  void give_stars() { give_level_one_won(data_dir()); }

  pp::testing::TempDir temp;
  const std::filesystem::path& dir = temp.path();

 private:
  static std::string dump_name(const std::string& name, int f) {
    return name + "_" + std::to_string(f) + ".json";
  }
};

}  // namespace pp::testing

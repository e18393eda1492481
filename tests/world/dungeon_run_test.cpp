// A whole run of the built game on level 9: the bird flies over the block world, into a
// dungeon and out again, and the scene's darkness, the ceiling and the gates' blocks follow.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::first_object;
using pp::testing::read_file;
using pp::testing::run_game;

TEST(DungeonRun, LevelNineFliesIntoADungeonAndOutAgain) {
  pp::testing::TempDir dir;
  constexpr int kEvery = 50, kFrames = 2000;
  std::string dumps;
  for (int f = kEvery; f < kFrames; f += kEvery)
    dumps += " --dump-state-at " + std::to_string(f) + ":" +
             (dir.path() / (std::to_string(f) + ".json")).string();
  // Seed 3 enters its first dungeon after about 1400 frames.
  const auto r = run_game(
      "--headless --no-draw --seed 3 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 9 --frames " + std::to_string(kFrames) + dumps);
  ASSERT_EQ(r.exit_code, 0) << r.output;

  int inside_at = -1, out_again_at = -1;
  for (int f = kEvery; f < kFrames; f += kEvery) {
    const Json d = Json::parse(read_file(dir.path() / (std::to_string(f) + ".json")));
    const double dark = d.at("state").at("dungeon_percent").get<double>();
    EXPECT_GE(dark, 0);
    EXPECT_LE(dark, 1);
    EXPECT_EQ(d.at("state").at("force"), 164);
    ASSERT_NE(first_object(d, "o_minecraft_map"), nullptr) << f;
    const Json* ceiling = first_object(d, "o_minecraft_dungeoun_ceil");
    ASSERT_NE(ceiling, nullptr) << f;
    if (f == kEvery) {
      // Under the title every new tile is ground: the level starts outside.
      EXPECT_EQ(dark, 0);
      EXPECT_EQ(ceiling->at("fields").at("mine_state"), "ground");
    }
    if (inside_at < 0 && dark == 1) {
      inside_at = f;
      // Inside, the ceiling has closed over the view and the gates hang columns from it.
      EXPECT_NE(ceiling->at("fields").at("mine_state2"), "ground") << f;
      EXPECT_GT(d.at("entities").value("o_minecraft_pipe_block", 0), 40) << f;
    }
    if (inside_at > 0 && out_again_at < 0 && dark == 0) out_again_at = f;
    // No pipe on this level: the gates build blocks.
    EXPECT_EQ(first_object(d, "o_pipe_up"), nullptr) << f;
  }
  EXPECT_GT(inside_at, 0) << "never inside a dungeon";
  EXPECT_GT(out_again_at, inside_at) << "never out again";
}

}  // namespace

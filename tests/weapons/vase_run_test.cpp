// A whole run of the built game: level 12, whose belt opens with vases, by a player who has
// used the bomb before. At frame 250 a vase rides at about (580, 515) in the 1136 x 640
// window; tapped, it breaks and leaves a bomb on its slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::first_object;
using pp::testing::read_file;
using pp::testing::run_game;

const Json* broken_vase(const Json& dump) {
  for (const Json& o : dump.at("objects"))
    if (o.at("kind") == "o_vase" && o.at("fields").at("broken") == 1) return &o;
  return nullptr;
}

TEST(VaseRun, AVaseTappedOnTheBeltLeavesABombOnItsSlot) {
  pp::testing::TempDir dir;
  fs::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "data" / "data.ini") << "[stats]\nbomb=1\n";
  std::ofstream(dir.path() / "vase.txt") << "250 down 580 515\n"
                                            "251 up 580 515\n";
  const fs::path tapped = dir.path() / "tapped.json", opened = dir.path() / "opened.json";
  const fs::path trace = dir.path() / "trace.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 12 --frames 253 --input " +
      (dir.path() / "vase.txt").string() + " --dump-state-at 250:" + tapped.string() +
      " --dump-state-at 252:" + opened.string() + " --trace " + trace.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json d1 = Json::parse(read_file(tapped));
  const Json* vase = broken_vase(d1);
  ASSERT_NE(vase, nullptr);
  EXPECT_EQ(d1.at("entities").at("o_vase_par"), 5);
  EXPECT_EQ(d1.at("entities").at("o_vase_smoke"), 1);
  EXPECT_EQ(first_object(d1, "o_bomb_hud"), nullptr);

  const Json d2 = Json::parse(read_file(opened));
  EXPECT_EQ(broken_vase(d2), nullptr);
  const Json* bomb = first_object(d2, "o_bomb_hud");
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->at("fields").at("my_slot"), vase->at("fields").at("my_slot"));
  EXPECT_NE(read_file(trace).find(R"("kind": "sound", "name": "snd_vasebreak")"),
            std::string::npos);
}

}  // namespace

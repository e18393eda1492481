// A whole run of the built game: level 2, whose belt starts with a sleeping slingshot bird. At
// frame 151 it rides at about (1020, 512) in the 1136 x 640 window; carried up to (556, 120)
// and let go there, on the target's height, it hovers across the upper pipes and cuts one.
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

TEST(AbirdRun, ASlingshotBirdFromTheBeltCutsAPipe) {
  pp::testing::TempDir dir;
  std::ofstream(dir.path() / "abird.txt") << "151 down 1020 515\n"
                                             "153 move 800 400\n"
                                             "156 move 560 120\n"
                                             "160 move 556 120\n"
                                             "163 up 556 120\n";
  const fs::path held = dir.path() / "held.json", after = dir.path() / "after.json";
  const fs::path trace = dir.path() / "trace.jsonl", events = dir.path() / "events.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 2 --frames 231 --input " +
      (dir.path() / "abird.txt").string() + " --dump-state-at 160:" + held.string() +
      " --dump-state " + after.string() + " --trace " + trace.string() + " --analytics " +
      events.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  // Held: the sleeping bird follows the finger, and the scene aims.
  const Json d1 = Json::parse(read_file(held));
  ASSERT_NE(first_object(d1, "o_abird"), nullptr);
  EXPECT_EQ(first_object(d1, "o_abird_ruvo"), nullptr);
  EXPECT_EQ(first_object(d1, "OP")->at("fields").at("celzas"), 0);

  // Launched on the target's height: a good release, and a pipe cut by the hovering bird.
  const Json d2 = Json::parse(read_file(after));
  EXPECT_EQ(first_object(d2, "o_abird"), nullptr);
  const Json* bird = first_object(d2, "o_abird_ruvo");
  ASSERT_NE(bird, nullptr);
  EXPECT_LT(bird->at("fields").at("elet").get<double>(), 100);
  EXPECT_NE(first_object(d2, "o_pipe_down2"), nullptr);
  const Json& state = d2.at("state");
  EXPECT_EQ(state.at("stat_abird"), 1);
  EXPECT_EQ(state.at("first_angry_ruvo"), 0);
  EXPECT_EQ(state.at("abird_miss"), 0);
  EXPECT_EQ(state.at("tut_first_abird_num"), 1);
  EXPECT_EQ(first_object(d2, "OP")->at("fields").at("celzas"), 1);

  const std::string t = read_file(trace);
  EXPECT_NE(t.find(R"({"frame": 151, "kind": "sound", "name": "snd_weaponselect")"),
            std::string::npos);
  EXPECT_NE(t.find(R"({"frame": 164, "kind": "sound", "name": "snd_jetbird2")"), std::string::npos);
  const std::string e = read_file(events);
  EXPECT_NE(e.find(R"({"frame": 163, "name": "first angry bird"})"), std::string::npos);
  EXPECT_NE(e.find(R"({"frame": 163, "name": "angry_ruvo", "params": {"success": 1}})"),
            std::string::npos);
}

}  // namespace

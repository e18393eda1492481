// A whole run of the built game: level 2, whose belt brings rocks early, a rock taken from the
// belt and swiped up at the bird. At frame 250 the first rock rides at about (679, 507) in the
// 1136 x 640 window, the bird at about (552, 240).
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
using pp::testing::read_file;
using pp::testing::run_game;
using pp::testing::first_object;

TEST(RockRun, ARockSwipedFromTheBeltHitsTheBird) {
  pp::testing::TempDir dir;
  std::ofstream(dir.path() / "rock.txt") << "250 down 679 507\n"
                                            "252 move 670 450\n"
                                            "253 move 660 380\n"
                                            "254 move 650 300\n"
                                            "256 up 650 300\n";
  const fs::path flying = dir.path() / "flying.json", after = dir.path() / "after.json";
  const fs::path trace = dir.path() / "trace.jsonl", events = dir.path() / "events.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 2 --frames 264 --input " +
      (dir.path() / "rock.txt").string() + " --dump-state-at 255:" + flying.string() +
      " --dump-state " + after.string() + " --trace " + trace.string() + " --analytics " +
      events.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json d1 = Json::parse(read_file(flying));
  const Json* rock = first_object(d1, "o_rock");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->at("fields").at("loves"), 1);

  // The rock is gone into the bird: its hit number, the hearts it took, the counters.
  const Json d2 = Json::parse(read_file(after));
  EXPECT_EQ(first_object(d2, "o_rock"), nullptr);
  const Json* number = first_object(d2, "o_szam_sebzes");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at("fields").at("number"), 25);  // 0.025 hearts, shown x 1000
  const Json& state = d2.at("state");
  EXPECT_NEAR(state.at("heart").get<double>(), state.at("max_heart").get<double>() - 0.025, 1e-9);
  EXPECT_EQ(state.at("rock_number"), 1);
  EXPECT_EQ(state.at("rock_talalt"), 1);
  EXPECT_EQ(state.at("stat_rock"), 1);
  EXPECT_EQ(state.at("first_stone"), 0);

  const std::string t = read_file(trace);
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_rockwish)"), std::string::npos);
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_rocksmack)"), std::string::npos);
  EXPECT_NE(read_file(events).find(R"("name": "first stone")"), std::string::npos);
}

}  // namespace

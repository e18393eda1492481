// A whole run of the built game: level 3, a tomato taken from the belt and swiped up toward
// the bird. At frame 401 the first tomato item rides at about (945, 508) in the 1136 x 640
// window, the bird at about (549, 259).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

TEST(TomatoRun, ATomatoSwipedAtTheBirdBlindsItIntoThePipes) {
  pp::testing::TempDir dir;
  std::ofstream(dir.path() / "tomato.txt") << "401 down 945 508\n"
                                              "402 move 905 483\n"
                                              "403 move 865 458\n"
                                              "404 move 825 433\n"
                                              "405 up 825 433\n";
  const fs::path splat = dir.path() / "splat.json", after = dir.path() / "after.json";
  const fs::path events = dir.path() / "events.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 3 --frames 560 --input " +
      (dir.path() / "tomato.txt").string() + " --dump-state-at 430:" + splat.string() +
      " --dump-state " + after.string() + " --analytics " + events.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json d1 = Json::parse(read_file(splat));
  EXPECT_EQ(d1.at("entities").value("o_tomato_exp", 0), 1);
  EXPECT_EQ(d1.at("entities").value("o_tomato", 0), 0);
  EXPECT_GT(d1.at("state").at("TOMATO_EXP_ttl").get<double>(), 100);
  EXPECT_EQ(d1.at("state").at("stat_tomato"), 1);
  EXPECT_EQ(d1.at("state").at("first_tomato"), 0);

  // The tomato itself does no harm; the pipes the bird then steers into do.
  const Json d2 = Json::parse(read_file(after));
  EXPECT_LT(d2.at("state").at("heart").get<double>(), d1.at("state").at("heart").get<double>());
  EXPECT_NE(read_file(events).find(R"({"frame": 403, "name": "first tomato"})"), std::string::npos);
}

}  // namespace

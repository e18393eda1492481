// A whole run of the built game: level 5, whose belt brings its plant item as the 92nd item.
// At frame 1160 the item rides at about (572, 516) in the 1136 x 640 window; the plant then
// rises under the view's centre, and a finger held at (568, 600), near its grab circle, keeps
// it shooting at the middle of the view, where the bird flies.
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

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PlantRun, APlantTakenFromTheBeltShootsTheBirdAndGivesTheBeltBack) {
  pp::testing::TempDir dir;
  std::ofstream(dir.path() / "plant.txt") << "1160 down 572 520\n"
                                             "1161 up 572 520\n"
                                             "1190 down 568 600\n"
                                             "1230 up 568 600\n";
  const fs::path risen = dir.path() / "risen.json", after = dir.path() / "after.json";
  const fs::path trace = dir.path() / "trace.jsonl";
  const auto r = run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir.path() / "data").string() + " --level 5 --frames 1470 --input " +
      (dir.path() / "plant.txt").string() + " --dump-state-at 1240:" + risen.string() +
      " --dump-state " + after.string() + " --trace " + trace.string());
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json d1 = Json::parse(read_file(risen));
  const Json* plant = first_object(d1, "o_plant");
  ASSERT_NE(plant, nullptr);
  EXPECT_LT(plant->at("fields").at("ttl").get<double>(), 210);
  EXPECT_EQ(d1.at("state").at("plant_active"), 1);
  EXPECT_EQ(d1.at("state").at("stat_zombies"), 1);
  const Json* item = first_object(d1, "o_plant_hud");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->at("fields").at("mehet"), 0);
  const Json& s1 = d1.at("state");
  EXPECT_LT(s1.at("heart").get<double>(), s1.at("max_heart").get<double>() - 0.07);

  // Seven seconds on, the plant has sunk and the belt is back.
  const Json d2 = Json::parse(read_file(after));
  EXPECT_EQ(first_object(d2, "o_plant"), nullptr);
  EXPECT_EQ(first_object(d2, "o_plant_crosshair"), nullptr);
  EXPECT_EQ(d2.at("state").at("plant_active"), 0);

  const std::string t = read_file(trace);
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_plantselect")"), std::string::npos);
  EXPECT_EQ(count_of(t, R"("kind": "sound", "name": "snd_plantshoot")"), 4);  // 40 frames held
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_brickpunch")"), std::string::npos);
  EXPECT_EQ(count_of(t, R"("kind": "sound", "name": "snd_plantdown")"), 1);
}

}  // namespace

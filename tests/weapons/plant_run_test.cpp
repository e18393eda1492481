// A whole run of the built game: level 5, whose belt brings its plant item as the 92nd item.
// At frame 1182 the item rides at about (572, 516) in the 1136 x 640 window; the plant then
// rises under the view's centre, and a finger held at (568, 600), near its grab circle, keeps
// it shooting at the middle of the view, where the bird flies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/level_run.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PlantRun, APlantTakenFromTheBeltShootsTheBirdAndGivesTheBeltBack) {
  const pp::testing::LevelRun run(5, 1492,
                                  "1182 down 572 520\n"
                                  "1183 up 572 520\n"
                                  "1212 down 568 600\n"
                                  "1252 up 568 600\n",
                                  {1262});
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json d1 = run.dump_at(1262);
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
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_plant"), nullptr);
  EXPECT_EQ(first_object(d2, "o_plant_crosshair"), nullptr);
  EXPECT_EQ(d2.at("state").at("plant_active"), 0);

  const std::string t = run.trace();
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_plantselect")"), std::string::npos);
  EXPECT_EQ(count_of(t, R"("kind": "sound", "name": "snd_plantshoot")"), 4);  // 40 frames held
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_brickpunch")"), std::string::npos);
  EXPECT_EQ(count_of(t, R"("kind": "sound", "name": "snd_plantdown")"), 1);
}

}  // namespace

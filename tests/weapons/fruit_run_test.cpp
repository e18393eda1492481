// A whole run of the built game on level 6, the fruit level: one straight stroke, drawn across
// the screen as the second volley rises, cuts all of its fruits and passes the bird; the
// finger lifted, the combo of fruits and bird hurts the bird. The 1136 x 640 window shows a
// 1705 x 960 view. The stroke is fixed and the volley random: with another seed, or after a
// change that draws random numbers in another order, pick a seed whose volley lies along the
// stroke again (three or more fruits cut, the bird too).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/dump_objects.h"
#include "support/level_run.h"
#include "support/seen_tutorials.h"

namespace {

using Json = nlohmann::json;
using pp::testing::first_object;
using pp::testing::read_file;

TEST(FruitRun, AStrokeThroughAVolleyAndTheBirdHurtsItByTheCombo) {
  const pp::testing::LevelRun run(6, 262,
                                  "249 down 200 400\n"
                                  "250 move 333 373\n"
                                  "251 move 466 346\n"
                                  "252 move 600 320\n"
                                  "253 move 733 293\n"
                                  "254 move 866 266\n"
                                  "255 up 866 266\n",
                                  {248, 254}, 15, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  // The fruit level: one phase, the backdrop, no belt items; the second volley is up.
  const Json d0 = run.dump_at(248);
  EXPECT_EQ(d0.at("entities").at("o_fruit_foreground"), 1);
  EXPECT_EQ(d0.at("entities").at("o_fruit_background"), 1);
  const int fruits = d0.at("entities").at("o_fruit_fruit");
  EXPECT_GE(fruits, 3);
  EXPECT_FALSE(d0.at("entities").contains("o_ninja_hud"));
  EXPECT_EQ(d0.at("state").at("stat_fruit"), 1);
  EXPECT_EQ(d0.at("state").at("fruit_ninja_map"), 1);

  // Mid-stroke: every fruit cut in two, one valid combo of the fruits and the bird.
  const Json d1 = run.dump_at(254);
  EXPECT_FALSE(d1.at("entities").contains("o_fruit_fruit"));
  EXPECT_EQ(d1.at("entities").at("o_fruit_darab"), 2 * fruits);
  const Json* combo = first_object(d1, "o_fruit_combo");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->at("fields").at("szam"), fruits + 1);
  EXPECT_EQ(combo->at("fields").at("valid"), 1);
  EXPECT_EQ(first_object(d1, "o_ruvo")->at("fields").at("kileng_ido"), 0);

  // Lifted: the combo ends, and damage_fruit (0.05 hearts) for each cut comes off the bird.
  const Json d2 = run.end();
  EXPECT_EQ(first_object(d2, "o_fruit_combo"), nullptr);
  EXPECT_EQ(first_object(d2, "o_missed"), nullptr);
  const Json& state = d2.at("state");
  const double lost = 0.05 * (fruits + 1);
  EXPECT_NEAR(state.at("heart").get<double>(), state.at("max_heart").get<double>() - lost, 1e-9);
  EXPECT_EQ(first_object(d2, "o_szam_sebzes")->at("fields").at("number"), 50 * (fruits + 1));

  const std::string t = run.trace();
  EXPECT_NE(t.find(R"("kind": "sound", "name": "snd_fruitcut)"), std::string::npos);
  EXPECT_NE(t.find(R"("name": "snd_brickpunch", "priority": 50)"), std::string::npos);
  EXPECT_NE(t.find(R"("name": "snd_ninjaswoosh)"), std::string::npos);
}

}  // namespace

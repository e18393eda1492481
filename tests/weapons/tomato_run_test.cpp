// A whole run of the built game: level 3, a tomato taken from the belt and swiped up toward
// the bird. At frame 423 the first tomato item rides at about (945, 508) in the 1136 x 640
// window, the bird at about (549, 259).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/level_run.h"
#include "support/seen_tutorials.h"

namespace {

using Json = nlohmann::json;

TEST(TomatoRun, ATomatoSwipedAtTheBirdBlindsItIntoThePipes) {
  const pp::testing::LevelRun run(3, 582,
                                  "423 down 945 508\n"
                                  "424 move 905 483\n"
                                  "425 move 865 458\n"
                                  "426 move 825 433\n"
                                  "427 up 825 433\n",
                                  {452}, 1, pp::testing::seen_tutorials_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json d1 = run.dump_at(452);
  EXPECT_EQ(d1.at("entities").value("o_tomato_exp", 0), 1);
  EXPECT_EQ(d1.at("entities").value("o_tomato", 0), 0);
  EXPECT_GT(d1.at("state").at("TOMATO_EXP_ttl").get<double>(), 100);
  EXPECT_EQ(d1.at("state").at("stat_tomato"), 1);
  EXPECT_EQ(d1.at("state").at("first_tomato"), 0);

  // The tomato itself does no harm; the pipes the bird then steers into do.
  const Json d2 = run.end();
  EXPECT_LT(d2.at("state").at("heart").get<double>(), d1.at("state").at("heart").get<double>());
  EXPECT_NE(run.analytics().find(R"({"frame": 425, "name": "first tomato"})"), std::string::npos);
}

}  // namespace

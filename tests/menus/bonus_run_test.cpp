// Whole runs of the built game on the bonus level (--level 0) from a save whose player has
// earned the bomb (not yet announced) and the slingshot bird: STOP pressed as the machine
// spins (frame 110, at the button's place in the 1136 x 640 window), then the bird defeated
// (debug key D) or the clock cut short (S). With seed 3 the map opens at frame 583 after the
// win and at 625 after the loss.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/dump_objects.h"
#include "support/level_run.h"

namespace pp {
namespace {

using Json = nlohmann::json;
using testing::first_object;

std::string earned_save() {
  GameState g;
  g.bonus_bomb = "menu";
  g.bonus_abird = "ready";
  return "[bonus_weapons]\nbomb=\"menu\"\nabird=\"ready\"\ntnt=\"waiting\"\nfruit=\"waiting\"\n"
         "plant=\"waiting\"\nhash=\"" +
         bonus_weapons_digest(g) + "\"\n";
}

constexpr const char* kStop = "110 down 568 535\n111 up 568 535\n";

// The "bonus_level" event of a report, or null.
Json bonus_event(const std::string& analytics) {
  size_t at = analytics.find("\"name\": \"bonus_level\"");
  if (at == std::string::npos) return nullptr;
  const size_t start = analytics.rfind('\n', at) + 1;
  return Json::parse(analytics.substr(start, analytics.find('\n', at) - start));
}

TEST(BonusRun, AWinGivesOneStarThatFliesToTheCounter) {
  const testing::LevelRun run(0, 900, std::string(kStop) + "430 key d\n", {300, 585, 679, 680}, 3,
                              earned_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  const Json playing = run.dump_at(300);
  EXPECT_FALSE(playing.at("entities").contains("o_bonus_level")) << "the game has begun";
  const int64_t type = playing.at("state").at("bonus_type_id");
  EXPECT_TRUE(type / 100 == 0 || type / 100 == 1) << "an earned weapon: " << type;

  const Json event = bonus_event(run.analytics());
  ASSERT_FALSE(event.is_null()) << run.analytics();
  EXPECT_EQ(event.at("frame"), 583);
  EXPECT_EQ(event.at("params").at("win"), 1);
  EXPECT_EQ(event.at("params").at("type"), type);

  // The flight holds the counter's new star back until it arrives, 95 frames after it rose.
  for (const auto& [frame, held] : {std::pair{585, 1}, {679, 1}, {680, 0}}) {
    SCOPED_TRACE(frame);
    const Json d = run.dump_at(frame);
    ASSERT_NE(first_object(d, "o_bonus_win_animation"), nullptr);
    EXPECT_EQ(first_object(d, "o_menu_lvl_select")->at("fields").at("starcount_anim_minus"), held);
  }
  const Json end = run.end();
  EXPECT_EQ(first_object(end, "o_bonus_win_animation"), nullptr);
  EXPECT_EQ(end.at("state").at("bonus_stars"), 1);
  EXPECT_EQ(first_object(end, "o_menu_lvl_select")->at("fields").at("lvl_select_lock"), 0);
  EXPECT_NE(run.trace().find(R"("name": "snd_lvlselect_bonusstar")"), std::string::npos);
}

TEST(BonusRun, ALossEmptiesThePrizeStarAndOpensTheMapWithTheLockBack) {
  const testing::LevelRun run(0, 720, std::string(kStop) + "430 key s\n", {560, 580, 600}, 3,
                              earned_save());
  ASSERT_TRUE(run.ok()) << run.result().output;

  // The clock passes -1.5 s at frame 565: the star drains over the next 30 frames.
  const auto drain = [&](int frame) {
    return first_object(run.dump_at(frame), "o_bigstar")
        ->at("fields")
        .at("loose_szam")
        .get<double>();
  };
  EXPECT_EQ(drain(560), 1);
  EXPECT_GT(drain(580), 0);
  EXPECT_LT(drain(580), 1);
  EXPECT_EQ(drain(600), 0);
  EXPECT_EQ(first_object(run.dump_at(580), "o_menu_loose"), nullptr) << "no lose menu";

  const Json event = bonus_event(run.analytics());
  ASSERT_FALSE(event.is_null()) << run.analytics();
  EXPECT_EQ(event.at("frame"), 625);
  EXPECT_EQ(event.at("params").at("win"), 0);
  EXPECT_EQ(event.at("params").at("lvltime"), 9);

  const Json end = run.end();
  EXPECT_EQ(end.at("state").at("bonus_stars"), 0);
  const Json* map = first_object(end, "o_menu_lvl_select");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->at("fields").at("from_bonus_loose"), 1);
  EXPECT_LT(map->at("fields").at("lock_plus_y").get<double>(), 0.01) << "the lock slid back";
  EXPECT_EQ(map->at("fields").at("bonus_enable"), 0) << "the timer restarted";
  EXPECT_NE(run.trace().find(R"("name": "snd_lvlselect_bonuslock")"), std::string::npos);
}

}  // namespace
}  // namespace pp

// A whole run of the built game: a returning player taps start on the title, the level-select
// map opens on the weakest level and a swipe scrolls it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/engine/store.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::read_file;
using testing::run_game;

// Finds the map's entry in a state dump, or null when none is listed. The pointer reaches into
// `dump`, so the parsed Json has to outlive it.
const Json* map_of(const Json& dump) {
  for (const Json& o : dump.at("objects"))
    if (o.at("kind") == "o_menu_lvl_select") return &o;
  return nullptr;
}

TEST(LevelSelectRun, AReturningPlayersStartTapOpensTheMapAndASwipeScrollsIt) {
  testing::TempDir temp;
  const fs::path& dir = temp.path();
  fs::create_directories(dir / "data");
  {
    // Levels 1 to 3 won with 3, 2 and 3 stars: 8 stars open levels 1 to 5.
    SaveStore store(dir / "data");
    store.open();
    const GameState g;
    const int stars[] = {3, 2, 3};
    for (int level = 1; level <= 3; ++level) {
      const std::string n = std::to_string(level);
      store.write_real(kLevelSection, "star" + n, stars[level - 1]);
      store.write_real(kLevelSection, "time" + n, 30);
      store.write_string(kLevelSection, "check" + n,
                         level_digest(g.HASH_PASSWORD, level, stars[level - 1], 30));
    }
    ASSERT_TRUE(store.close());
  }
  // The phone's window is 1080 x 2340 for a view 640 wide: 1.6875 window pixels per view
  // pixel. The start button sits on the view's middle at GROUND_Y + 49 = 733; it answers once
  // the splash has gone (frame 153).
  std::ofstream(dir / "run.txt") << "190 down 540 1237\n"
                                    "191 up 540 1237\n"
                                    "# the map opens at frame 206; swipe the pages leftwards\n"
                                    "250 down 800 1200\n"
                                    "251 move 700 1200\n"
                                    "252 move 580 1200\n"
                                    "253 move 460 1200\n"
                                    "254 move 340 1200\n"
                                    "255 up 340 1200\n";
  const std::string args =
      "--headless --no-draw --device phone --seed 1 --now 2026-12-23T10:00:00 "
      "--assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
      (dir / "data").string() + " --frames 350 --input " + (dir / "run.txt").string() +
      " --analytics " + (dir / "events.jsonl").string() +
      " --dump-state-at 249:" + (dir / "open.json").string() + " --dump-state " +
      (dir / "end.json").string();
  const auto r = run_game(args);
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const Json open = Json::parse(read_file(dir / "open.json"));
  const Json* map = map_of(open);
  ASSERT_NE(map, nullptr) << "no map by frame 249";
  EXPECT_FALSE(open.at("entities").contains("o_menu"));
  EXPECT_FALSE(open.at("entities").contains("OP"));
  EXPECT_EQ(open.at("entities").at("o_menu_lvl_select_level"), 33);
  EXPECT_EQ(open.at("state").at("lvl_select_view"), 4);  // the weakest level
  EXPECT_EQ(map->at("fields").at("starcount"), 8);

  const Json end = Json::parse(read_file(dir / "end.json"));
  const Json* after = map_of(end);
  ASSERT_NE(after, nullptr);
  const int64_t target = after->at("fields").at("lvl_select_view_cel");
  EXPECT_GT(target, 4);
  EXPECT_NEAR(end.at("state").at("lvl_select_view").get<double>(), static_cast<double>(target),
              0.01);

  int swipes = 0;
  std::istringstream events(read_file(dir / "events.jsonl"));
  for (std::string line; std::getline(events, line);) {
    const Json e = Json::parse(line);
    if (e.at("name") != "swipe") continue;
    ++swipes;
    EXPECT_EQ(e.at("params").at("from"), 4);
    EXPECT_EQ(e.at("params").at("to"), target);
  }
  EXPECT_EQ(swipes, 1);
}

}  // namespace
}  // namespace pp

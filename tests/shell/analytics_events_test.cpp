#include "shell/analytics_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/fakes.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

TEST(AnalyticsCatalogue, AllowsANameOnlyWithItsOwnParametersInOrder) {
  struct Case {
    const char* name;
    Analytics::Params params;
    bool allowed;
  };
  const Case cases[] = {
      {"first bomb", {}, true},
      {"fly", {{"heal", 1}}, true},
      {"performance", {{"start_number", 0}}, true},
      {"performance", {{"corrected_up_to", 1}}, true},
      {"performance", {{"level", 1}}, false},                // not one of its four parameters
      {"level_start", {{"count", 1}, {"level", 1}}, false},  // out of order
      {"level_start", {{"level", 1}}, false},                // one missing
      {"first bomb", {{"level", 1}}, false},                 // none expected
      {"first_bomb", {}, false},                             // not the catalogue's spelling
      {"my_user_id", {}, false},                             // sent as a value only
  };
  for (const Case& c : cases) EXPECT_EQ(catalogue_allows(c.name, c.params), c.allowed) << c.name;
  EXPECT_TRUE(catalogue_allows_value("my_user_id"));
  EXPECT_FALSE(catalogue_allows_value("game_start"));
}

TEST(AnalyticsCatalogue, SendersPassTheCatalogueNamesAndTheirValues) {
  testing::TestGame t;
  send_event<"swipe", "0=swipe 1=button", "from", "to", "difference">(t.ctx, 1, 3, 4, 1);
  send_event(t.ctx, "tnt hit");
  send_event_value<"my_user_id">(t.ctx, 42);
  ASSERT_EQ(t.analytics.events.size(), 3u);
  EXPECT_EQ(t.analytics.events[0].name, "swipe");
  EXPECT_EQ(
      t.analytics.events[0].params,
      (Analytics::Params{{"0=swipe 1=button", 1}, {"from", 3}, {"to", 4}, {"difference", 1}}));
  EXPECT_EQ(t.analytics.events[1].name, "tnt hit");
  EXPECT_TRUE(t.analytics.events[1].params.empty());
  EXPECT_EQ(t.analytics.events[2].value, 42);
}

// The game's own player from a fresh save through six levels, their tutorials and the map
// between them, with a reward video standing by and a person swiping the map once while the
// first weapon's banner is up (the player then finds its level by the arrows): every event
// sent is one of the catalogue's, with exactly its parameters.
TEST(AnalyticsCatalogueRun, APlayThroughFromAFreshSaveSendsOnlyCatalogueEvents) {
  testing::TempDir temp;
  const fs::path& dir = temp.path();
  testing::write_file(dir / "in.txt",
                      "0 ad_video\n0 ad_frames 60\n0 ad_reward 1\n"
                      "1300 down 900 320\n1302 move 700 320\n1304 move 500 320\n1306 up 500 320\n");
  const testing::GameRun run = testing::run_game(
      "--headless --no-draw --seed 3 --now 2026-12-23T10:00:00 --frames 6700 --autoplay "
      "--assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
      (dir / "data").string() + " --input " + (dir / "in.txt").string() + " --analytics " +
      (dir / "a.jsonl").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::istringstream in(testing::read_file(dir / "a.jsonl"));
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    const Json l = Json::parse(line);
    const std::string name = l.at("name");
    seen.insert(name);
    if (l.contains("value")) {
      EXPECT_TRUE(catalogue_allows_value(name)) << line;
      continue;
    }
    Analytics::Params params;
    if (l.contains("params"))
      for (const auto& [key, value] : l.at("params").items()) params.emplace_back(key, value);
    EXPECT_TRUE(catalogue_allows(name, params)) << line;
  }
  for (const char* name :
       {"game_start", "start button", "level_start", "level_completed", "performance",
        "notification_push", "adreel_ad_show(request)", "adreel_ad_rate", "swipe"})
    EXPECT_TRUE(seen.count(name)) << name;
}

}  // namespace
}  // namespace pp

// The game's own player from a save whose tutorials are seen, with the advertising stand-in
// told by the script to have a reward video loaded that stays up 60 frames and earns two
// rewards: the first return to the map after the interval shows it, counts it and gives two
// bonus stars; a later request, with nothing loaded, is rated a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/seen_tutorials.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<Json> lines(const fs::path& file) {
  std::vector<Json> out;
  std::istringstream in(pp::testing::read_file(file));
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

std::vector<Json> named(const std::vector<Json>& report,
                        const std::string& key,
                        const std::string& value) {
  std::vector<Json> out;
  for (const Json& l : report)
    if (l.value(key, "") == value) out.push_back(l);
  return out;
}

TEST(AdvertRun, AScriptedRewardVideoIsShownCountedAndPaysTwoBonusStars) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  pp::testing::write_file(dir / "in.txt", "0 ad_video\n0 ad_frames 60\n0 ad_reward 2\n");
  fs::create_directories(dir / "data");
  pp::testing::write_file(dir / "data" / "data.ini", pp::testing::seen_tutorials_save());
  const pp::testing::GameRun run = pp::testing::run_game(
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --frames 5600 --autoplay "
      "--assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
      (dir / "data").string() + " --input " + (dir / "in.txt").string() + " --analytics " +
      (dir / "a.jsonl").string() + " --trace " + (dir / "t.jsonl").string() + " --dump-state " +
      (dir / "end.json").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::vector<Json> a = lines(dir / "a.jsonl"), t = lines(dir / "t.jsonl");

  const auto requests = named(a, "name", "adreel_ad_show(request)");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_GT(requests[0].at("params").at("seconds_from_last_ad(request)").get<double>(), 70)
      << "none in the run's first 70 seconds (this seed's group)";
  const auto shown = named(a, "name", "adreel_ad_show(show)");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].at("frame"), requests[0].at("frame").get<int64_t>() + 15);
  EXPECT_EQ(shown[0].at("params").at("video"), 1);
  EXPECT_EQ(shown[0].at("params").at("ad_number"), 1);
  const auto rates = named(a, "name", "adreel_ad_rate");
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_EQ(rates[0].at("params").at("success"), 1);
  EXPECT_EQ(rates[1].at("params").at("success"), 0) << "the second found nothing loaded";

  const auto shows = named(t, "kind", "ad_show");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0].at("type"), "reward");
  EXPECT_EQ(shows[1].at("type"), "interstitial");
  EXPECT_EQ(shows[1].at("loaded"), false);
  const auto collected = named(t, "kind", "ad_rewards");
  ASSERT_FALSE(collected.empty());
  EXPECT_EQ(collected[0].at("count"), 2);

  const Json end = Json::parse(pp::testing::read_file(dir / "end.json"));
  EXPECT_EQ(end.at("state").at("bonus_stars"), 2);
  EXPECT_EQ(end.at("state").at("ads_show_number_all"), 2);
}

}  // namespace

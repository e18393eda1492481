// The game state's one field list against the dump the built program writes: every field
// appears under its name, once, and nothing else does.
#include "shell/game_state.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

// The names a FieldVisitor is handed, in order.
class FieldNames final : public FieldVisitor {
 public:
  void flag(std::string_view name, bool) override { add(name); }
  void count(std::string_view name, int64_t) override { add(name); }
  void number(std::string_view name, double) override { add(name); }
  void text(std::string_view name, const std::string&, bool) override { add(name); }
  void entity(std::string_view name, const EntityRef&) override { add(name); }
  void asset(std::string_view name, AssetKind, int) override { add(name); }
  void numbers(std::string_view name, std::span<const double>) override { add(name); }
  void counts(std::string_view name, std::span<const int64_t>) override { add(name); }

  std::vector<std::string> names;

 private:
  void add(std::string_view name) { names.emplace_back(name); }
};

// The keys of the dump's "state" object in file order, repeated ones included (a parsed
// object would keep only one of them).
std::vector<std::string> state_keys(const std::string& text) {
  std::vector<std::string> keys;
  std::string top;
  [[maybe_unused]] const nlohmann::json doc = nlohmann::json::parse(
      text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event != nlohmann::json::parse_event_t::key) return true;
        if (depth == 1) top = parsed.get<std::string>();
        if (depth == 2 && top == "state") keys.push_back(parsed.get<std::string>());
        return true;
      });
  return keys;
}

// The dump of a short headless run, made once for the suite.
class GameStateDump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::TempDir dir;
    const auto file = dir.path() / "state.json";
    const testing::GameRun run =
        testing::run_game("--headless --frames 3 --seed 1 --data-dir '" + dir.path().string() +
                          "' --dump-state '" + file.string() + "'");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::ifstream in(file);
    text_ = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string text_;
};
std::string GameStateDump::text_;

TEST_F(GameStateDump, ShowsEveryFieldOnceUnderItsNameAndNothingElse) {
  FieldNames declared;
  GameState{}.show_fields(declared);
  ASSERT_EQ(declared.names.size(), static_cast<size_t>(GameState::kFieldCount));
  EXPECT_EQ(std::set<std::string>(declared.names.begin(), declared.names.end()).size(),
            declared.names.size())
      << "a field is declared twice";
  EXPECT_EQ(state_keys(text_), declared.names);
}

TEST_F(GameStateDump, FlagsAndCountsAreWholeNumbers) {
  const nlohmann::json state = nlohmann::json::parse(text_).at("state");
  EXPECT_EQ(state.at("sound"), 1);               // a flag
  EXPECT_EQ(state.at("level"), -999);            // a count
  EXPECT_EQ(state.at("snd_music_volume"), 0.6);  // a number
  EXPECT_TRUE(state.at("my_user_id").is_number_integer());
  EXPECT_EQ(state.at("level_play_number_data").size(), static_cast<size_t>(kPlayCountLevels));
  EXPECT_EQ(state.at("HASH_PASSWORD"), "(hidden)");
}

// A level start gives the level run its first values again and keeps what runs on across
// levels: the clock the menus set, warnings in flight, the theme's darkening, the records.
TEST(GameStateLevelStart, ResetsTheLevelRunAndKeepsTheRest) {
  GameState s;
  s.frame_number = 900;
  s.heart = 0.5;
  s.flash_alpha = 1;
  s.kamera_shake_dist = 30;
  s.time_used_in_level = 40;
  s.pipe_str_offset = 7;
  s.str_offset = 5;
  s.bonus_string = "bbb";
  s.plant_active = true;
  s.doles_x = 3;
  s.GROUND_Y = 1;
  s.timeleft = 33;
  s.fly_warning_ido = 4;
  s.pipepass = 2;
  s.dungeon_percent = 0.5;
  s.slot_speed = -7;
  s.stat_rock = 12;
  s.level = 3;

  s.start_level();

  const GameState first;
  EXPECT_EQ(s.frame_number, 0);
  EXPECT_EQ(s.heart, first.heart);
  EXPECT_EQ(s.flash_alpha, 0);
  EXPECT_EQ(s.kamera_shake_dist, 0);
  EXPECT_EQ(s.time_used_in_level, 0);
  EXPECT_EQ(s.pipe_str_offset, 0);
  EXPECT_EQ(s.str_offset, 0);
  EXPECT_EQ(s.bonus_string, "");
  EXPECT_FALSE(s.plant_active);
  EXPECT_EQ(s.doles_x, 0);
  EXPECT_EQ(s.doles, first.doles);
  EXPECT_EQ(s.GROUND_Y, first.GROUND_Y);

  EXPECT_EQ(s.timeleft, 33);
  EXPECT_EQ(s.fly_warning_ido, 4);
  EXPECT_EQ(s.pipepass, 2);
  EXPECT_EQ(s.dungeon_percent, 0.5);
  EXPECT_EQ(s.slot_speed, -7);
  EXPECT_EQ(s.stat_rock, 12);
  EXPECT_EQ(s.level, 3);
}

}  // namespace
}  // namespace pp

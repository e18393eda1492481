// The first loop played by the game's own player (--autoplay) from a fresh save, with no
// script and no debug key: the title's start, level 1 won with bombs, the map's star
// presentation and the unlock of level 2, level 2 started from its page. Its recording,
// replayed without the player, plays the same game to the byte. And a person's finger still
// counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

const Json* page(const Json& d, int64_t level) {
  for (const Json& o : d.at("objects"))
    if (o.at("kind") == "o_menu_lvl_select_level" && o.at("fields").at("level") == level &&
        o.at("fields").at("background") == 0)
      return &o;
  return nullptr;
}

bool has(const Json& d, const std::string& kind) {
  for (const Json& o : d.at("objects"))
    if (o.at("kind") == kind) return true;
  return false;
}

// The report's lines, parsed, in order.
std::vector<Json> lines(const fs::path& file) {
  std::vector<Json> out;
  std::istringstream in(read_file(file));
  for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
  return out;
}

// The frame of the first line with this name (and kind, for the trace) after a frame, or -1.
int64_t first(const std::vector<Json>& report,
              const std::string& name,
              const char* kind = nullptr,
              int64_t after = -1) {
  for (const Json& l : report)
    if (l.value("name", "") == name && (kind == nullptr || l.value("kind", "") == kind) &&
        l.at("frame").get<int64_t>() > after)
      return l.at("frame").get<int64_t>();
  return -1;
}

TEST(FirstLoopAutoplayRun, TheGamesPlayerWinsLevelOneAndStartsLevelTwoFromTheMap) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string common =
      "--headless --no-draw --seed 1 --now 2026-12-23T10:00:00 --frames 1810 "
      "--assets " POBBIN_TEST_ASSET_DIR;
  auto dump_at = [&](int frame) {
    return " --dump-state-at " + std::to_string(frame) + ":" +
           (dir / (std::to_string(frame) + ".json")).string();
  };
  const int kTitle = 20, kStars = 1000, kUnlocked = 1200, kIntro2 = 1540, kPlay2 = 1809;
  const pp::testing::GameRun run = run_game(
      common + " --autoplay --data-dir " + (dir / "data").string() + " --record " +
      (dir / "play.txt").string() + " --analytics " + (dir / "a.jsonl").string() + " --trace " +
      (dir / "t.jsonl").string() + " --dump-state " + (dir / "end.json").string() +
      dump_at(kTitle) + dump_at(kStars) + dump_at(kUnlocked) + dump_at(kIntro2) + dump_at(kPlay2));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  auto dump = [&](int frame) {
    return Json::parse(read_file(dir / (std::to_string(frame) + ".json")));
  };

  {
    SCOPED_TRACE("the title waits for its start");
    const Json d = dump(kTitle);
    EXPECT_TRUE(has(d, "o_menu"));
    EXPECT_EQ(d.at("state").at("menu_autostart"), 0);
  }
  {
    SCOPED_TRACE("the map presents level 1's stars; level 2 is still locked and opens now");
    const Json d = dump(kStars);
    ASSERT_NE(page(d, 1), nullptr);
    ASSERT_NE(page(d, 2), nullptr);
    EXPECT_EQ(page(d, 1)->at("fields").at("stars_move"), 1);
    EXPECT_EQ(page(d, 1)->at("fields").at("stars"), 3);
    EXPECT_EQ(page(d, 2)->at("fields").at("locked"), 1);
    EXPECT_EQ(page(d, 2)->at("fields").at("unlocking"), 1);
  }
  {
    SCOPED_TRACE("level 2 is open");
    const Json d = dump(kUnlocked);
    ASSERT_NE(page(d, 2), nullptr);
    EXPECT_EQ(page(d, 2)->at("fields").at("locked"), 0);
  }
  {
    SCOPED_TRACE("level 2's intro");
    const Json d = dump(kIntro2);
    EXPECT_EQ(d.at("state").at("level"), 2);
    EXPECT_TRUE(has(d, "o_menu"));
  }
  {
    SCOPED_TRACE("level 2 in play");
    const Json d = dump(kPlay2);
    EXPECT_EQ(d.at("state").at("level"), 2);
    EXPECT_FALSE(has(d, "o_menu"));
    EXPECT_TRUE(has(d, "o_gate"));
  }

  // Analytics: the start, bombs, the win with its stars, then level 2 and no loss.
  const std::vector<Json> a = lines(dir / "a.jsonl");
  const int64_t start = first(a, "start button"), bomb = first(a, "first bomb");
  const int64_t won = first(a, "level_completed");
  ASSERT_GE(start, 0);
  ASSERT_GE(bomb, 0);
  ASSERT_GE(won, 0);
  EXPECT_LT(start, bomb);
  EXPECT_LT(bomb, won);
  int starts = 0;
  for (const Json& l : a) {
    if (l.at("name") == "level_completed") {
      EXPECT_EQ(l.at("params").at("lvlnum"), 1);
      EXPECT_EQ(l.at("params").at("stars"), 3);
    }
    if (l.at("name") == "level_start") {
      ++starts;
      EXPECT_EQ(l.at("params").at("level"), starts) << "level 1, then level 2";
    }
    EXPECT_NE(l.at("name"), "level_failed");
  }
  EXPECT_EQ(starts, 2);

  // The trace: three stars fall, level 2's lock opens, then its play button sounds.
  const std::vector<Json> t = lines(dir / "t.jsonl");
  int stars = 0;
  for (const Json& l : t)
    stars += l.value("kind", "") == "sound" && l.value("name", "") == "snd_stars";
  EXPECT_EQ(stars, 3);
  const int64_t unlocked = first(t, "snd_lvlselect_unlocking", "sound");
  EXPECT_LT(won, unlocked);
  EXPECT_GT(first(t, "snd_startbutton", "sound", unlocked), unlocked);

  // Only the pointer played: no key, no debug key.
  std::istringstream script(read_file(dir / "play.txt"));
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string frame, type;
    words >> frame >> type;
    EXPECT_TRUE(type == "down" || type == "move" || type == "up") << line;
  }

  // The recording without the player plays the same game.
  const pp::testing::GameRun replay =
      run_game(common + " --data-dir " + (dir / "data2").string() + " --input " +
               (dir / "play.txt").string() + " --dump-state " + (dir / "replay.json").string());
  ASSERT_EQ(replay.exit_code, 0) << replay.output;
  EXPECT_EQ(read_file(dir / "replay.json"), read_file(dir / "end.json"));
}

// A person's finger held down on the title keeps the player's taps out; once it is lifted the
// player starts the game.
TEST(FirstLoopAutoplayRun, APersonsFingerWinsOverThePlayer) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  std::ofstream(dir / "person.txt") << "10 down 100 100\n200 up 100 100\n";
  const pp::testing::GameRun run = run_game(
      "--headless --no-draw --autoplay --seed 1 --frames 300 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string() + " --input " + (dir / "person.txt").string() + " --analytics " +
      (dir / "a.jsonl").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const int64_t start = first(lines(dir / "a.jsonl"), "start button");
  EXPECT_GT(start, 200) << "not while the person's finger is down";
  EXPECT_GE(start, 0) << "the player starts once it is up";
}

}  // namespace

// The whole game from a fresh save: the player takes the levels in turn until all twelve are
// open and won with three stars, every weapon on the way; the save file keeps the records.
TEST(WholeGameAutoplayRun, FromAFreshSaveEveryLevelIsWonAndSaved) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const pp::testing::GameRun run = run_game(
      "--headless --no-draw --autoplay --seed 1 --frames 60000 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string() + " --analytics " + (dir / "a.jsonl").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string save = read_file(dir / "data" / "data.ini");
  for (int level = 1; level <= 12; ++level)
    EXPECT_NE(save.find("\nstar" + std::to_string(level) + "=3\n"), std::string::npos)
        << "level " << level;
  for (const char* weapon : {"rock", "bomb", "tomato", "tnt", "fruit", "abird", "zombies"})
    EXPECT_TRUE(std::regex_search(save, std::regex(std::string("\n") + weapon + "=[1-9]")))
        << weapon << " never used";
  // Every tutorial on its level, the slingshot one twice in this A/B group, and the five bonus
  // weapons they award.
  const std::vector<Json> a = lines(dir / "a.jsonl");
  std::vector<int64_t> tutorial_levels;
  for (const Json& l : a)
    if (l.at("name") == "tutorial_time") tutorial_levels.push_back(l.at("params").at("level"));
  EXPECT_EQ(tutorial_levels, (std::vector<int64_t>{1, 2, 3, 4, 6, 7, 8, 10}));
  for (const char* start : {"tutorial(rock) start", "tutorial(angry-bird) start",
                            "tutorial(tomato) start", "tutorial(plants-vs-zombies) start",
                            "tutorial(fruit-ninja) start", "tutorial(fly) start",
                            "tutorial(tnt) start"})
    EXPECT_GE(first(a, start), 0) << start;
  for (const char* weapon : {"bomb", "abird", "tnt", "fruit", "plant"})
    EXPECT_TRUE(std::regex_search(save, std::regex(std::string("\n") + weapon + "=\"(menu|ready)\"")))
        << weapon << " not earned";
}

// The short form of the run above: from a fresh save the player goes through the first three
// tutorials (levels 1 to 3) and earns the bomb and the slingshot bird on the way.
TEST(WholeGameAutoplayRun, FromAFreshSaveThePlayerGoesThroughTheFirstThreeTutorials) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const pp::testing::GameRun run = run_game(
      "--headless --no-draw --autoplay --seed 1 --frames 3500 --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string() + " --analytics " + (dir / "a.jsonl").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::vector<Json> a = lines(dir / "a.jsonl");
  int64_t last = -1;
  for (const char* step : {"tutorial(rock) start", "tutorial(rock) action",
                           "tutorial(bomb) action", "tutorial(angry-bird) start",
                           "tutorial(tomato) start", "tutorial(tomato) action"}) {
    const int64_t at = first(a, step, nullptr, last);
    EXPECT_GT(at, last) << step;
    last = at;
  }
  const std::string save = read_file(dir / "data" / "data.ini");
  // Earned, and announced on the map since.
  EXPECT_NE(save.find("\nbomb=\"ready\"\n"), std::string::npos);
  EXPECT_NE(save.find("\nabird=\"ready\"\n"), std::string::npos);
  for (const char* flag : {"tutorial_rock", "tutorial_abird", "tutorial_tomato"})
    EXPECT_NE(save.find(std::string("\n") + flag + "=0\n"), std::string::npos) << flag;
}

// A save whose bonus lock has opened (an hour after the first visit of the map, the bomb
// earned): from the title the player goes to the bonus page, starts it, stops the slot
// machine and plays the bonus game, then goes on with the next level. Playing a --level
// leaves the bonus level alone.
TEST(WholeGameAutoplayRun, OnceItsLockHasOpenedThePlayerPlaysTheBonusLevel) {
  pp::testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string common =
      "--headless --no-draw --autoplay --seed 1 --assets " POBBIN_TEST_ASSET_DIR " --data-dir ";
  const pp::testing::GameRun visit = run_game(
      common + (dir / "data").string() + " --now 2026-12-23T10:00:00 --frames 1300");
  ASSERT_EQ(visit.exit_code, 0) << visit.output;
  fs::copy(dir / "data", dir / "data_level", fs::copy_options::recursive);

  const std::string later = " --now 2026-12-23T11:00:00 --frames 1700 --analytics ";
  const pp::testing::GameRun run =
      run_game(common + (dir / "data").string() + later + (dir / "a.jsonl").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::vector<Json> a = lines(dir / "a.jsonl");
  std::vector<int64_t> started;
  for (const Json& l : a)
    if (l.at("name") == "level_start") started.push_back(l.at("params").at("level"));
  EXPECT_EQ(started, (std::vector<int64_t>{0, 2})) << "the bonus level, then the next level";
  ASSERT_GE(first(a, "bonus_level"), 0) << "the bonus game never ended";
  for (const Json& l : a) {
    if (l.at("name") == "bonus_level") {
      EXPECT_EQ(l.at("params").at("type"), 0) << "only the bomb is earned";
    }
  }

  const pp::testing::GameRun level_run = run_game(common + (dir / "data_level").string() + later +
                                                  (dir / "b.jsonl").string() + " --level 2");
  ASSERT_EQ(level_run.exit_code, 0) << level_run.output;
  for (const Json& l : lines(dir / "b.jsonl")) {
    EXPECT_NE(l.at("name"), "bonus_level");
    if (l.at("name") == "level_start") {
      EXPECT_EQ(l.at("params").at("level"), 2);
    }
  }
}

/*
 * Runs the start-up object o_init against fake services and checks what it loads from and writes
 * to the save, the values it leaves in GameState, and the events, device calls and advert calls
 * that follow. Most tests use the fixture: they store settings or device facts, then call start(),
 * which resets the state and enters the first room, where o_init is created. The save outlives
 * start(), so calling it twice plays a first and a later launch. What o_init does one frame later
 * needs a run_frame() after start(). Tests that count calls on the store or device build a
 * TestGame of their own for each case.
 */
#include "game/o_init.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "shell/save_file.h"
#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

// Compared as one list, so the order of sending counts as well as the names. It holds for the
// groups that store_groups("HARD") saves, and has no "last_start", as no game was played before
// the first run.
const std::vector<std::string> kFreshStartEvents = {
    "AB - ads_time_120",           "AB - bonus_time_3h",          "AB - bonus_time_first_5m",
    "AB - tutorial_item_effect_true", "AB - skill_hard",          "AB - tnt_fallback_always",
    "AB - dobule_abird_tut_false", "AB - abird_fallback_always",  "my_user_id",
    "game_start",
};

class OInitTest : public ::testing::Test {
 public:  // the case tables reach the fixture
  OInitTest() {
    // The second room is empty: it is there so that leaving the first one shows as room index 1,
    // with nothing else running.
    t.world.set_rooms({{"rm_init", [](World& w) { w.create<o_init>(); }}, {"rm_next", [](World&) {}}});
  }
  // A start of the program: a fresh game state, the first room, its game-start handlers.
  void start() {
    // With the state wiped, values seen after a start come from the save, the device or o_init
    // itself, not from the start before. The save and the list of advert calls are left alone, so
    // a test that compares advert calls has to clear them first.
    t.g = GameState{};
    t.analytics.events.clear();
    t.world.start();
  }
  // Starts with these groups stored, so that the events are known.
  void store_groups(const std::string& skill) {
    // Only the skill group varies, because FirstValuesOfTheRun needs a different heart maximum for
    // each skill; the rest stay fixed so that the event list stays the same.
    for (const auto& [key, group] : std::vector<std::pair<std::string, std::string>>{
             {"AB_TEST_ads", "B"},
             {"AB_TEST_bonus_time", "C"},
             {"AB_TEST_bonus_first_time", "B"},
             {"AB_TEST_tutorial_item_effect", "A"},
             {"AB_TEST_skill", skill},
             {"AB_TEST_tnt_fallback", "A"},
             {"AB_TEST_dobule_abird_tut", "B"},
             {"AB_TEST_abird_fallback", "ALWAYS"}})
      t.save_string(kSection, key, group);
  }

  TestGame t;
};

// ---- Start-up ----

TEST_F(OInitTest, FreshStartReportsAndCountsTheFirstRun) {
  store_groups("HARD");
  start();
  EXPECT_EQ(t.analytics.names(), kFreshStartEvents);
  // A missing value becomes 0, which the range check below then rejects.
  const double id = t.analytics.find("my_user_id").value.value_or(0);
  EXPECT_GE(id, 1000000000000);
  EXPECT_LT(id, 9999999999999);
  // The id travels as a double in both the event and the save. Thirteen digits are well inside the
  // range where a double holds whole numbers exactly, so the equality checks on it are sound.
  EXPECT_EQ(id, std::floor(id));
  EXPECT_EQ(t.analytics.find("game_start").param("number"), 1);

  EXPECT_EQ(t.saved_real(kSection, "my_user_id"), id);
  EXPECT_EQ(t.saved_real(kSection, "number_of_plays"), 1);
  EXPECT_EQ(t.saved_real(kSection, "last_start"), t.clock.now_);
  EXPECT_EQ(t.saved_real(kSection, "last_game_start"), t.clock.now_);
  EXPECT_EQ(t.saved_string(kBonusWeaponsSection, "first"), "no");
  EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(OInitTest, LaterStartKeepsTheIdAndCountsOn) {
  start();
  const int64_t id = t.g.my_user_id;
  t.rng.clock_seed = 12345;  // another start draws other numbers
  start();
  EXPECT_EQ(t.g.my_user_id, id);
  EXPECT_EQ(t.analytics.find("my_user_id").value, static_cast<double>(id));
  // The state keeps the count from before this start, while the event and the save include it: on
  // the second start that is 1 against 2.
  EXPECT_EQ(t.g.play_number, 1);
  EXPECT_EQ(t.analytics.find("game_start").param("number"), 2);
  EXPECT_EQ(t.saved_real(kSection, "number_of_plays"), 2);
  EXPECT_EQ(t.analytics.count("last_start"), 0);  // no game was started from the menu
}

TEST_F(OInitTest, LastStartReportsWholeHoursOnceAGameWasPlayed) {
  struct Case {
    double hours_ago, expected;
  };
  // Hours are rounded to the nearest whole number, so 30.4 gives 30 but 0.6 gives 1. The sign is
  // dropped: a last start 2.2 hours in the future is reported as 2.
  const std::vector<Case> cases = {{30.4, 30}, {0.6, 1}, {-2.2, 2}};  // a clock set back counts too
  for (const auto& c : cases) {
    // A stored game count above zero is what lets the event be sent; without it a later start
    // stays silent, as the test before this one shows.
    t.save_real(kSection, "number_of_jatek", 1);
    // Written again for each case, since the start before it replaced the date with the current
    // time.
    t.save_real(kSection, "last_start", datetime::add_hours(t.clock.now_, -c.hours_ago));
    start();
    ASSERT_EQ(t.analytics.count("last_start"), 1) << c.hours_ago;
    EXPECT_EQ(t.analytics.find("last_start").param("hours"), c.expected) << c.hours_ago;
    EXPECT_EQ(t.saved_real(kSection, "last_start"), t.clock.now_);
  }
}

TEST_F(OInitTest, SettingsAndCountersComeFromTheFile) {
  // Values other than 0 and 1 show how each switch is read: 5 and 2 turn haptic and music on, yet
  // 5 leaves bonus_hand off. The counters all differ within their section, so a key read into the
  // wrong field is noticed.
  t.write_ini(
      "[Section]\nhaptic=5\nsound=0\nmusic=2\nparallax=0\nbonus_hand=5\nbest_level=7\n"
      "temp_actual_level=4\nlvl_select_view=3\nfly_enable=1\nclassic_point_record=12\n"
      "number_of_jatek=9\nads_show_number_all=6\n"
      "[stats]\nruvo=1\nrock=2\nbomb=3\ntomato=4\ntnt=5\nfruit=6\nabird=7\nzombies=8\n");
  start();
  const GameState& g = t.g;
  EXPECT_TRUE(g.haptic);
  EXPECT_FALSE(g.sound);
  EXPECT_TRUE(g.music);
  EXPECT_FALSE(g.parallax);
  EXPECT_FALSE(g.bonus_hand);
  EXPECT_EQ(g.best_level, 7);
  EXPECT_EQ(g.temp_actual_level, 4);
  EXPECT_EQ(g.lvl_select_view, 3);
  EXPECT_TRUE(g.fly_enable);
  EXPECT_EQ(g.classic_point_record, 12);
  EXPECT_EQ(g.jatek_number, 9);
  EXPECT_EQ(g.ads_show_number_all, 6);
  // Listed in the order of the keys in the file, so the entry at index i must hold i + 1: bomb is
  // third, at index 2, and holds 3.
  const std::vector<int64_t> stats = {g.stat_ruvo, g.stat_rock,  g.stat_bomb,  g.stat_tomato,
                                      g.stat_tnt,  g.stat_fruit, g.stat_abird, g.stat_zombies};
  for (size_t i = 0; i < stats.size(); ++i) EXPECT_EQ(stats[i], static_cast<int64_t>(i) + 1) << i;
}

TEST_F(OInitTest, FirstValuesOfTheRun) {
  struct Case {
    std::string skill;
    double hearts;
  };
  for (const auto& c : std::vector<Case>{{"NORMAL", 1}, {"EASY", 0.8}, {"HARD", 1.2}}) {
    SCOPED_TRACE(c.skill);
    store_groups(c.skill);
    // Unusual numbers set before the start, to show that view_x and view_y are copied from the
    // view and are not constants.
    t.view.x = 33;
    t.view.y = 44;
    start();
    const GameState& g = t.g;
    EXPECT_DOUBLE_EQ(g.max_heart, c.hearts);
    // The run begins with full health whatever the skill, so heart has to be set after the skill
    // has scaled max_heart.
    EXPECT_EQ(g.heart, g.max_heart);
    EXPECT_EQ(g.timeleft, 120);
    EXPECT_EQ(g.timeleft_max, 120);
    EXPECT_EQ(g.level, -999);
    EXPECT_EQ(g.music_snd, kNoAsset);
    EXPECT_EQ(g.view_x, 33);
    EXPECT_EQ(g.view_y, 44);
    EXPECT_EQ(g.bonus_plus_time_hour, 3);
    EXPECT_EQ(g.HASH_PASSWORD, "pobbinsalt");
    EXPECT_EQ(g.damage_explosion, 0.05);
    EXPECT_EQ(g.last_ads, t.clock.now_);
    EXPECT_TRUE(g.level_play_number_valid);
    EXPECT_EQ(g.GROUND_Y, 684);
    EXPECT_EQ(g.splash_time, 10);
  }
}

TEST_F(OInitTest, StartUpReadsTheFileOnceAndWritesItOnce) {
  struct Case {
    const char* what;
    std::string file;  // "" for none
  };
  const std::vector<Case> cases = {
      {"fresh folder", ""},
      {"existing file",
       "[Section]\nmy_user_id=1234567890123\nnumber_of_plays=3\n[map]\nlevel_1=2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, so that the load and write counts start from nothing and the fresh
    // folder really has no file.
    TestGame game;
    if (!c.file.empty()) game.write_ini(c.file);
    // Created directly and not through world.start(), so the counts cover the creation of o_init
    // alone.
    game.world.create<o_init>();
    EXPECT_EQ(game.store.loads(), 1);
    EXPECT_EQ(game.store.writes(), 1);
    EXPECT_FALSE(game.store.is_open());
    // This start is counted on top of the stored number: no file gives 1, a stored 3 gives 4. In
    // the same way level_1=2 under [map] lands at index 1, and a missing key leaves 0 there.
    EXPECT_EQ(game.saved_real(kSection, "number_of_plays"), c.file.empty() ? 1 : 4);
    EXPECT_EQ(game.g.level_play_number_data[1], c.file.empty() ? 0 : 2);
  }
}

TEST_F(OInitTest, StartUpSwitchesOffDimmingAndSizesOnlyADesktopWindow) {
  struct Case {
    std::string os;
    int window_size_calls;
  };
  for (const auto& c : std::vector<Case>{{"windows", 1}, {"linux", 1}, {"android", 0}, {"ios", 0}}) {
    // The flags and the call count stay set on a device, so a shared one would let an earlier case
    // hide a call missing from a later one.
    TestGame game;
    game.device.facts_.os = c.os;
    game.device.window_w_ = 800;
    game.world.create<o_init>();
    EXPECT_EQ(game.device.window_size_calls, c.window_size_calls) << c.os;
    EXPECT_TRUE(game.device.dimming_disabled);
    EXPECT_TRUE(game.device.double_tap_click_disabled);
  }
}

TEST_F(OInitTest, LandscapeNeedsAScreenOfFourAndAHalfInches) {
  struct Case {
    std::string os;
    int w, h;
    double dpi;
    bool landscape_enable;
  };
  // The size is the diagonal in pixels over the density: 270 by 360 is 450 pixels, at 100 per inch
  // 4.5 inches, and the limit itself is enough. 240 by 320 is 400 pixels, so 4.0 inches, which is
  // too small on a phone but accepted on a desktop.
  const std::vector<Case> cases = {
      {"android", 270, 360, 100, true},   // 4.5 inches exactly
      {"android", 240, 320, 100, false},  // 4.0
      {"ios", 240, 320, 100, false},     {"ios", 1536, 2048, 264, true},
      {"windows", 240, 320, 100, true},  // a desktop always may
      {"android", 300, 400, 0, true},    // unknown density: taken as 96, 5.2 inches
  };
  for (const auto& c : cases) {
    TestGame game;
    game.device.facts_ = DeviceFacts{};
    game.device.facts_.os = c.os;
    game.device.facts_.display_w = c.w;
    game.device.facts_.display_h = c.h;
    game.device.facts_.dpi_x = game.device.facts_.dpi_y = c.dpi;
    game.world.create<o_init>();
    EXPECT_EQ(game.g.landscape_enable, c.landscape_enable) << c.os << " " << c.w << "x" << c.h;
    EXPECT_EQ(game.g.CALSSIC_ROTATE, !c.landscape_enable);
  }
}

// ---- One frame later ----

TEST_F(OInitTest, NextFrameReportsTheDeviceAndGoesToThePlayRoom) {
  t.device.facts_.os = "ios";
  t.device.facts_.ipad = true;
  t.device.facts_.display_w = 1080;
  t.device.facts_.display_h = 2340;
  t.device.facts_.dpi_x = t.device.facts_.dpi_y = 420;
  t.device.facts_.language = "hu";
  t.device.facts_.region = "GB";
  start();
  // Drops the events of the start itself, so that the list below holds only what the next frame
  // sends.
  t.analytics.events.clear();
  EXPECT_EQ(t.world.room(), 0);
  t.run_frame();
  EXPECT_EQ(t.world.room(), 1);
  EXPECT_EQ(t.analytics.names(),
            (std::vector<std::string>{"landscape_on_start", "language", "region", "phone_size", "ipad"}));
  EXPECT_EQ(t.analytics.events[0].param("landscape"), 0);
  EXPECT_FALSE(t.g.landscape_prev);
  // Letters count from a = 1 and case makes no difference: "hu" is 8 * 100 + 21 = 821 and "GB" is
  // 7 * 100 + 2 = 702.
  EXPECT_EQ(t.analytics.events[1].param("code_to_integer"), 821);
  EXPECT_EQ(t.analytics.events[2].param("code_to_integer"), 702);
  const auto& size = t.analytics.events[3];
  // Sizes are sent in tenths of an inch, rounded: 1080 pixels at 420 per inch are 2.57 inches, so
  // 26.
  EXPECT_EQ(size.param("width"), 26);      // 2.57 inches
  EXPECT_EQ(size.param("height"), 56);     // 5.57
  EXPECT_EQ(size.param("diagonal"), 61);   // 6.14
}

TEST_F(OInitTest, OnlyIosReportsTheDeviceModel) {
  struct Case {
    std::string os;
    bool ipad;
    std::string event;  // "" for none
  };
  // Android with the ipad flag set shows that the flag alone sends nothing; the system has to be
  // ios as well.
  for (const auto& c : std::vector<Case>{{"ios", false, "iphone"}, {"ios", true, "ipad"}, {"android", true, ""}}) {
    t.device.facts_.os = c.os;
    t.device.facts_.ipad = c.ipad;
    start();
    t.run_frame();
    // The sum rules out both events being sent together; the check below then tells which one it
    // was.
    EXPECT_EQ(t.analytics.count("ipad") + t.analytics.count("iphone"), c.event.empty() ? 0 : 1) << c.os;
    if (!c.event.empty()) {
      EXPECT_EQ(t.analytics.count(c.event), 1) << c.os;
    }
  }
}

TEST_F(OInitTest, LandscapeOnStartFollowsTheScreenResizeWillFit) {
  t.device.facts_.os = "windows";
  // A window wider than tall on a desktop, where landscape is allowed at any size, so 1 is
  // reported and landscape_prev is set.
  t.device.window_w_ = 1136;
  t.device.window_h_ = 640;
  start();
  t.run_frame();
  EXPECT_EQ(t.analytics.find("landscape_on_start").param("landscape"), 1);
  EXPECT_TRUE(t.g.landscape_prev);
}

TEST(CodeToInteger, LettersAreBase100Digits) {
  struct Case {
    std::string code;
    double expected;
  };
  // "en" is 5 * 100 + 14 = 514. A single letter fills only the last place, and an empty code gives
  // 0.
  const std::vector<Case> cases = {{"en", 514}, {"hu", 821}, {"gb", 702}, {"GB", 702}, {"", 0}, {"a", 1}, {"zz", 2626}};
  for (const auto& c : cases) EXPECT_EQ(code_to_integer(c.code), c.expected) << c.code;
}

// ---- Game start ----

TEST_F(OInitTest, GameStartStartsTheAdvertsOnPhonesOnly) {
  struct Case {
    std::string os;
    std::vector<std::string> calls;
  };
  // Whole lists are compared, so the service must be started before an advert is asked for. Only
  // ios asks for a video as well.
  const std::vector<Case> cases = {
      {"ios", {"start pobbin-ios-app pobbin-ios-signature", "interstitial level_end", "video level_end_video"}},
      {"android", {"start pobbin-android-app pobbin-android-signature", "interstitial level_end"}},
      {"windows", {}},
  };
  for (const auto& c : cases) {
    t.ads.calls.clear();
    t.device.facts_.os = c.os;
    start();
    EXPECT_EQ(t.ads.calls, c.calls) << c.os;
  }
}

}  // namespace
}  // namespace pp

#include "menus/o_menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/o_foreground.h"
#include "menus/menu_fixture.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_effect.h"
#include "menus/o_music_start.h"
#include "menus/o_temp_continue_from_menu.h"

namespace pp {

namespace {

using testing::MenuFixture;

class MenuTest : public MenuFixture {};

// ---- Waiting or straight into the intro ----

TEST_F(MenuTest, AutostartChoosesBetweenTheWaitingTitleAndTheIntro) {
  struct Case {
    int64_t autostart;
    bool from_lvl_select, rays, flag_from_save, clock_runs;
  };
  for (const Case& c :
       std::vector<Case>{{0, false, true, true, false}, {1000, true, false, false, true}}) {
    SCOPED_TRACE(c.autostart);
    // The save and the memory disagree on purpose: if tut_rock is false after the start, the flags
    // were read from the save, and if it is still true they were not.
    t.save_real(kSection, "tutorial_rock", 0);  // the rock tutorial was seen
    t.g.tut_rock = true;
    start(c.autostart);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->from_lvl_select, c.from_lvl_select);
    EXPECT_EQ(menu()->eltolas_y, static_cast<double>(c.autostart));
    EXPECT_EQ(t.world.exists<o_menu_effect>(), c.rays);
    EXPECT_EQ(t.g.tut_rock, !c.flag_from_save);  // the flags come from the save at rest only
    frames(20);
    // The clock stands at 14 until the intro runs.
    EXPECT_EQ(menu()->ido > 14, c.clock_runs);
    EXPECT_EQ(plays_of("snd_countdown"), c.clock_runs ? 1 : 0);
    t.audio.plays.clear();
  }
}

TEST_F(MenuTest, HoldsTheViewAndTheBirdWhileItShows) {
  t.g.view_x = 50;
  // 128 pixels wider than the 640 of the plain layout, so everything shifts by half of that, the
  // 64 added to the bird's place below.
  t.view.w = 768;  // a tablet: the layout is centred
  start(0);
  t.g.RUVO->x = 999;
  // The menu keeps the view it found at its start, so the frame that follows must bring back 50.
  t.g.view_x = 62;  // the level scrolled
  frame();
  EXPECT_EQ(t.g.view_x, 50);
  EXPECT_EQ(t.g.RUVO->x, 308 + 64);
  EXPECT_EQ(t.g.RUVO->cel_y, t.g.GROUND_Y - 65);
}

// ---- The intro's pacing ----

// Real time of the level's start, and of each timeline entry, whatever the frame rate; each
// entry acts once even when the clock stays on a whole number for several frames.
TEST_F(MenuTest, IntroTimelineKeepsRealTimeUnderFastFramesAndOneStepPerSlowFrame) {
  struct Case {
    const char* name;
    int64_t frame_micros;
    // The clock needs 126 steps from 14 to 140. At 15 frames per second it still takes one step
    // per frame, so the intro lasts 8.4 seconds there instead of 4.2.
    int frames_to_level;  // until the menu is gone
  };
  const std::vector<Case> cases = {
      {"30 fps", 33333, 126},  // 4.2 seconds
      {"60 fps", 16667, 251},  // 4.18 seconds
      {"120 fps", 8333, 503},  // 4.19 seconds
      {"15 fps: one clock step per frame", 66667, 126},
      {"a clock that stands still counts ordinary frames", 0, 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.audio.plays.clear();
    start(1000);
    int frames_run = 0, blinks = 0, last_frame = 0;
    // Remembers the plate's last target, so that the loop notices the frame in which it changes.
    double plate_target = menu()->level_y_cel;
    // The limit of 2000 frames ends the loop should the menu stay.
    while (menu() && frames_run < 2000) {
      last_frame = static_cast<int>(menu()->im_zedidiz);
      frame({}, c.frame_micros);
      ++frames_run;
      // The frame just run may have ended the menu, and the checks below would then read a menu
      // that is gone.
      if (!menu()) break;
      blinks += menu()->im_zedidiz != last_frame;
      EXPECT_GE(t.g.ido_oszto, 1);
      if (menu()->level_y_cel != plate_target) {
        // The clock takes fractions on fast frames, hence the rounding. A target of -12 is the
        // plate coming in; the other change is its leaving.
        plate_target = menu()->level_y_cel;
        // The plate drops in at clock 30 and leaves at 125.
        EXPECT_EQ(std::lround(menu()->ido), plate_target == -12 ? 30 : 125);
      }
    }
    EXPECT_EQ(frames_run, c.frames_to_level);
    EXPECT_EQ(blinks, 11);  // every third clock value from 101 to 134
    EXPECT_EQ(plays_of("snd_countdown"), 1);
    EXPECT_EQ(t.g.ido_oszto, 1);  // back to normal once the menu is gone
    EXPECT_EQ(t.world.count<o_gate>(), 8);
    // The gates of this case are removed so that the next one counts its own eight.
    t.world.destroy_all<o_gate>();
  }
}

TEST_F(MenuTest, SplashHoldsTheIntroClock) {
  start(1000);
  auto splash = t.world.create<o_splash2>();
  frames(10);
  EXPECT_EQ(menu()->ido, 14);
  t.world.destroy(splash.get());
  frame();
  EXPECT_NEAR(menu()->ido, 15, 1e-3);
}

// ---- Tutorials ----

TEST(DueTutorials, OnlyTheFlaggedTutorialOfTheLevel) {
  struct Case {
    int64_t level;
    bool tut_abird2;
    bool dobule_abird_tut;  // the A/B group with the second slingshot tutorial
    std::vector<std::string_view> due;
  };
  const std::vector<Case> cases = {
      {1, true, true, {"o_tutorial_stone_bomb"}},
      {2, true, true, {"o_tutorial_abird"}},
      {2, true, false, {"o_tutorial_abird"}},
      {3, true, true, {"o_tutorial_tomato"}},
      {4, true, true, {"o_tutorial_plants"}},
      {5, true, true, {}},
      {6, true, true, {"o_tutorial_fruit"}},
      {7, true, true, {"o_tutorial_fly"}},
      {8, true, true, {"o_tutorial_abird"}},
      {8, false, true, {}},
      {8, true, false, {}},  // the other group never meets it
      {10, true, true, {"o_tutorial_tnt"}},
      {0, true, true, {}},
      {-999, true, true, {}},
  };
  for (const Case& c : cases) {
    GameState g;
    g.level = c.level;
    g.tut_abird2 = c.tut_abird2;
    g.dobule_abird_tut = c.dobule_abird_tut;
    EXPECT_EQ(due_tutorials(g), c.due) << c.level;
  }
  GameState seen;
  seen.level = 1;
  seen.tut_rock = false;
  EXPECT_TRUE(due_tutorials(seen).empty());
}

TEST_F(MenuTest, RunningTutorialHoldsTheLevelBackAndPlaysTheTutorialTheme) {
  t.g.level = 1;
  start(1000);
  t.g.tut_rock = false;  // set at the menu's creation; the stand-in below is the tutorial
  Handle<a_tutorial> tutorial;
  while (menu() && std::lround(menu()->ido) < 125) frame();
  tutorial = t.world.create<a_tutorial>();  // what every tutorial's start makes
  frames(90);                                        // long past clock 140
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->tutorial_analitics_time, 89);
  EXPECT_EQ(plays_of("snd_theme_tutorial_intro"), 1);
  EXPECT_EQ(t.world.count<o_gate>(), 0);

  t.audio.finish(t.assets.sound("snd_theme_tutorial_intro"));
  frame();
  EXPECT_EQ(plays_of("snd_theme_tutorial"), 1);  // the loop follows the intro

  t.g.snd_music_theme_intro = t.assets.sound("snd_theme_intro");
  t.world.destroy(tutorial.get());
  frame();
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(t.world.count<o_gate>(), 8);
  EXPECT_EQ(t.analytics.find("tutorial_time").param("time"), 3);  // 91 frames: 3 seconds
  // The tutorial theme fades out before the level music comes in, 90 frames later.
  ASSERT_TRUE(t.world.exists<o_music_start>());
  EXPECT_EQ(t.audio.voices[t.assets.sound("snd_theme_tutorial")].fade_ms, 3000);
  frames(89);
  EXPECT_EQ(plays_of("snd_theme_intro"), 0);
  frame();
  EXPECT_EQ(plays_of("snd_theme_intro"), 1);
  EXPECT_EQ(t.g.music_snd, t.assets.sound("snd_theme_intro"));
}

TEST_F(MenuTest, LevelWithoutTutorialBeginsAtClock140AndStartsTheMusicOnItsOwn) {
  // Pointers to members let one loop clear every tutorial flag, so that level 3 has nothing due.
  for (auto& flag :
       {&GameState::tut_rock, &GameState::tut_fly, &GameState::tut_abird, &GameState::tut_abird2,
        &GameState::tut_plants, &GameState::tut_tomato, &GameState::tut_fruit, &GameState::tut_tnt})
    t.g.*flag = false;
  t.g.level = 3;
  t.g.snd_music_theme_intro = t.assets.sound("snd_theme_intro3");
  start(1000);
  t.g.FOREGROUND = t.world.create<o_foreground>();
  frames(4);  // clock 17 made the music starter, which acted one frame later
  EXPECT_EQ(plays_of("snd_theme_intro3"), 1);
  // 4 + 121 frames bring the clock from 14 to 139, one step short of the start, so the level's
  // timer must still stand.
  frames(121);
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(t.g.FOREGROUND->timer);
  frame();
  EXPECT_EQ(menu(), nullptr);
  EXPECT_TRUE(t.g.FOREGROUND->timer);
  // The menu's end sets this along with the timer; with no tutorial run, no tutorial time is sent.
  EXPECT_EQ(t.g.FOREGROUND->sziv_beuszas_cel, 1);
  EXPECT_EQ(t.analytics.count("tutorial_time"), 0);
}

TEST_F(MenuTest, DestructionLaysThePipesUnlessATutorialOrClassicModeDid) {
  struct Case {
    const char* name;
    // Applied to the menu or the game state just before the menu is destroyed, as the destruction
    // reads both.
    void (*set)(o_menu&, GameState&);
    int gates;
  };
  const std::vector<Case> cases = {
      {"plain", [](o_menu&, GameState&) {}, 8},
      {"the TNT tutorial laid them", [](o_menu& m, GameState&) { m.tut_tnt_pipes = true; }, 0},
      {"the slingshot tutorial laid them", [](o_menu& m, GameState&) { m.tut_abird_pipes = true; },
       0},
      {"classic mode", [](o_menu&, GameState& g) { g.classic_mode = true; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case sets this in the shared game state, so every case begins by clearing it.
    t.g.classic_mode = false;
    start(0);
    // Any value other than 1 would do: the destruction has to restore 1 in all four cases, with
    // pipes or without.
    t.g.ido_oszto = 3;
    c.set(*menu(), t.g);
    t.world.destroy(menu());
    EXPECT_EQ(t.world.count<o_gate>(), c.gates);
    EXPECT_EQ(t.g.ido_oszto, 1);
    t.world.destroy_all<o_gate>();
  }
}

// ---- The start button ----

TEST_F(MenuTest, StartButtonLeadsANewPlayerIntoLevelOneAndAReturningPlayerToTheMap) {
  struct Case {
    bool has_stars;
    const char* sound;
  };
  for (const Case& c : std::vector<Case>{{false, "snd_startbutton"}, {true, "snd_buttons"}}) {
    SCOPED_TRACE(c.has_stars ? "returning player" : "new player");
    if (c.has_stars) save_won_level();
    t.save_real(kSection, "tutorial_rock", 0);
    start(0);
    frame();
    t.audio.plays.clear();
    tap(start_x(), start_y());
    EXPECT_EQ(plays_of(c.sound), 1);
    EXPECT_EQ(t.analytics.count("start button"), 1);
    EXPECT_EQ(t.saved_real(kSection, "number_of_jatek"), 1);
    EXPECT_EQ(t.g.jatek_number, 1);
    EXPECT_EQ(menu()->ido, 14);  // the intro does not start here

    // A second tap while the fade runs is not taken.
    tap(start_x(), start_y());
    EXPECT_EQ(t.world.count<o_temp_continue_from_menu>(), 1);
    EXPECT_EQ(t.analytics.count("start button"), 1);

    const int entered = rooms_entered;
    frames(11);  // 15 frames of fade from the first release
    EXPECT_EQ(rooms_entered, entered);
    EXPECT_FALSE(t.world.exists<o_menu_lvl_select>());
    frame();
    if (c.has_stars) {
      // The map opens over the same room: the menu and the level go with no restart.
      EXPECT_EQ(rooms_entered, entered);
      EXPECT_TRUE(t.world.exists<o_menu_lvl_select>());
      EXPECT_EQ(menu(), nullptr);
    } else {
      EXPECT_EQ(rooms_entered, entered + 1);
      EXPECT_EQ(t.g.menu_autostart, 1000);
      EXPECT_EQ(t.g.level, 1);
      EXPECT_FALSE(t.g.tut_rock) << "the saved flag stands: a tutorial left half-way stays away";
      EXPECT_EQ(t.g.timeleft, t.g.timeleft_max);
      EXPECT_TRUE(menu()->from_lvl_select);
    }
    EXPECT_EQ(t.world.count<o_gate>(), 0);  // leaving the menu this way lays no pipes
    t.analytics.events.clear();
    t.save_real(kSection, "number_of_jatek", 0);
  }
}

TEST_F(MenuTest, StartButtonActsOnAPressAndAReleaseBothInside) {
  struct Case {
    const char* name;
    double press_dx, release_dx;  // from the button's centre, pixels
    bool from_level_select;
    bool acts;
  };
  const std::vector<Case> cases = {
      {"inside, inside", 0, 0, false, true},
      {"edge of the area is outside", 175, 0, false, false},
      {"just inside the edge", 174, -174, false, true},
      {"pressed outside", 200, 0, false, false},
      {"released outside", 0, 200, false, false},
      {"intro from the map", 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.world.destroy_all<o_temp_continue_from_menu>();
    start(c.from_level_select ? 1000 : 0);
    press(start_x() + c.press_dx, start_y());
    release(start_x() + c.release_dx, start_y());
    EXPECT_FALSE(menu()->btn);  // every release clears the mark
    EXPECT_EQ(t.world.exists<o_temp_continue_from_menu>(), c.acts);
    EXPECT_EQ(t.analytics.count("start button"), c.acts ? 1 : 0);
    t.analytics.events.clear();
  }
}

TEST_F(MenuTest, ReleaseWithoutAPressDoesNothing) {
  start(0);
  // The pointer is inside the area, but no press has set the mark that a release needs.
  release(start_x(), start_y());
  EXPECT_FALSE(t.world.exists<o_temp_continue_from_menu>());
}

// ---- Back key ----

TEST_F(MenuTest, BackKeyQuitsOnlyFromTheWaitingMenu) {
  t.device.facts_.os = "android";
  start(1000);
  key(Key::back);
  EXPECT_FALSE(t.world.quit_requested());  // the intro ignores it
  start(0);
  key(Key::back);
  EXPECT_TRUE(t.world.quit_requested());
}

// A desktop's first Escape on the title asks; only a second one while the question shows quits.
struct SecondBack {
  int frames_between;
  bool quits;
};
class DesktopQuitTest : public MenuFixture, public ::testing::WithParamInterface<SecondBack> {};

TEST_P(DesktopQuitTest, FirstBackKeyAsksAndASecondInTimeQuits) {
  t.device.facts_.os = "linux";
  start(0);
  key(Key::back);
  EXPECT_FALSE(t.world.quit_requested());
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].text, tuning::kQuitQuestion);
  EXPECT_FALSE(t.messages.shown[0].modal);  // the game goes on under the question
  for (int i = 1; i < GetParam().frames_between; ++i) frame();
  key(Key::back);
  EXPECT_EQ(t.world.quit_requested(), GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(Menu, DesktopQuitTest,
                         ::testing::Values(SecondBack{1, true},
                                           SecondBack{tuning::kQuitConfirmFrames - 1, true},
                                           SecondBack{tuning::kQuitConfirmFrames + 1, false}));

// ---- Drawing ----

TEST_F(MenuTest, TitleAndIntroDrawOnlyKnownArt) {
  start(0);
  frames(30);
  start(1000);
  while (menu()) frame();
  EXPECT_EQ(gfx.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace pp

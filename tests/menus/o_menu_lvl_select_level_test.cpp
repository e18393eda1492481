#include "menus/o_menu_lvl_select_level.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/draw.h"
#include "shell/level_tables.h"
#include "shell/save_file.h"
#include "support/drawn_fixture.h"
#include "support/fakes.h"
#include "support/recording_backend.h"

namespace pp {
namespace {

using testing::TestGame;

// The map's pages as the map lays them out, over a map that does nothing itself: the test
// sets the map's fields as its creator and its opening step would.
class PanelTest : public testing::DrawnFixture {
 protected:
  PanelTest() {
    t.world.set_rooms({{"rm_play", [](World&) {}}});
    t.world.on_room_entered = [this](const std::string&) { ++rooms_entered; };
    t.world.start();
    // Cleared after the start, so that a room entry reported while starting does not pass for one
    // that a test caused.
    rooms_entered = 0;
  }
  // Level records of these stars; every other level empty.
  void store(const std::map<int64_t, int64_t>& stars) {
    // Levels missing from the argument are not written, so a second call adds to the first: the
    // win test stores the other levels and then level 5.
    for (const auto& [level, n] : stars) t.save_level_record(level, static_cast<double>(n), 30);
  }
  // The map opens: total now, total before the win, and the level won (-1: no win). The
  // test sets the map's fields as its creator does; where the map lays out no pages itself,
  // the test lays them out as the map would.
  void open_map(int64_t starcount, int64_t prev_stars, int64_t won = -1, int64_t won_old = 0) {
    // A case loop calls this again, so the pages and the map of the previous case go first.
    t.world.destroy_all<o_menu_lvl_select_level>();
    t.world.destroy_all<o_menu_lvl_select>();
    map = t.world.create<o_menu_lvl_select>();
    ASSERT_TRUE(map);
    map->starcount = starcount;
    map->prev_stars = prev_stars;
    if (won >= 0) {
      t.g.level = won;
      map->from_win = true;
      map->old_stars = won_old;
    }
    // The pages run from -10 to 22, one every 444 pixels. Those outside 0 to 12 are mere
    // background.
    if (!t.world.exists<o_menu_lvl_select_level>()) {
      for (int64_t l = -10; l <= 22; ++l) {
        auto p = t.world.create<o_menu_lvl_select_level>(444.0 * static_cast<double>(l), 0);
        p->level = l;
        p->background = l < 0 || l > 12;
        p->owner = map;
      }
    }
    // The pages take their locks from the fields set above during these frames, so the search
    // below must come after them.
    frames(2);
    int64_t first = 99999;
    // Counting down leaves the lowest match. With 7 stars after a win from 4, levels 4 and 5 are
    // unlocking and are skipped, which gives 6; with no lock left the value stays 99999.
    for (int64_t l = 12; l >= 1; --l)
      if (page(l)->locked && !page(l)->unlocking) first = l;
    map->first_unlock_level = first;
  }
  o_menu_lvl_select_level* page(int64_t level) { return level_panel(t.world, level); }
  // The map at rest on the level's page.
  void centre_on(int64_t level) {
    // Position, view, target and held place must agree, or the map would start to glide. For level
    // 2 the view's x is 888 - 320 = 568, which puts the page's middle at 320 in the view.
    t.g.lvl_select_view = static_cast<double>(level);
    t.view.x = 444.0 * static_cast<double>(level) - 320;
    map->lvl_select_view_cel = level;
    map->lvl_select_locked_view = static_cast<double>(level);
  }
  // A tap on the page's button of the centred page, on the play line (view pixels).
  void tap(double x, double y = 750) {
    t.input.window_x = x;
    t.input.window_y = y;
    FrameInput down;
    down.pointer_pressed = true;
    frame(down);
    FrameInput up;
    up.pointer_released = true;
    frame(up);
  }
  int plays_of(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }

  Handle<o_menu_lvl_select> map;
  int rooms_entered = 0;
};

TEST_F(PanelTest, LockRuleFromTheTotalsBeforeAndAfterTheWin) {
  struct Case {
    const char* what;
    int64_t starcount, prev_stars;
    bool from_win;
    // A level listed under unlocking is expected to be still locked, since locked is compared with
    // the open list alone.
    std::vector<int64_t> open, unlocking;  // levels 1 to 6; the rest of them locked
  };
  const std::vector<Case> cases = {
      {"no stars: level 1 only", 0, 0, false, {1}, {}},
      {"a win from 4 to 7 opens 4 and 5 in this visit", 7, 4, true, {1, 2, 3}, {4, 5}},
      {"a need reached without a win is simply open", 7, 7, false, {1, 2, 3, 4, 5}, {}},
      {"a need reached but not after a win stays locked", 7, 4, false, {1, 2, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_map(c.starcount, c.prev_stars, c.from_win ? 1 : -1, 0);
    for (int64_t l = 1; l <= 6; ++l) {
      const bool open = std::count(c.open.begin(), c.open.end(), l) > 0;
      const bool unlocking = std::count(c.unlocking.begin(), c.unlocking.end(), l) > 0;
      EXPECT_EQ(page(l)->locked, !open) << l;
      EXPECT_EQ(page(l)->unlocking, unlocking) << l;
      // Open and unlocking pages share the depth -150, so the depth cannot tell them apart; the
      // shine can, as it exists for unlocking pages alone.
      EXPECT_EQ(page(l)->lock_depth, open || unlocking ? -150 : -30) << l;
      EXPECT_EQ(static_cast<bool>(page(l)->lock_shine), unlocking) << l;
    }
  }
}

TEST_F(PanelTest, LevelsUnlockOneAfterAnotherLowestFirst) {
  // These records add up to the 4 stars held before the win, while the total given to the map is
  // 7, enough for levels 4 and 5.
  store({{1, 2}, {2, 1}, {3, 1}});
  open_map(7, 4);
  // The map was opened without a win, so the win and both unlocking marks are set by hand. This
  // leaves out the star presentation and starts the chain directly.
  map->from_win = true;
  page(4)->unlocking = page(5)->unlocking = true;
  unlock_next_level(t.ctx);
  // First frame at which each page burst and first at which it was open; the count checks below
  // keep later frames from overwriting them.
  std::map<int64_t, int> burst_at, open_at;
  for (int f = 1; f <= 200; ++f) {
    frame();
    for (int64_t l : {4, 5}) {
      if (page(l)->unlock_do && !burst_at.count(l)) burst_at[l] = f;
      if (!page(l)->locked && !open_at.count(l)) open_at[l] = f;
    }
    if (f == 10) {
      EXPECT_TRUE(map->lvl_select_lock) << "held while it glides";
      EXPECT_EQ(map->lvl_select_view_cel, 4);
    }
  }
  ASSERT_EQ(burst_at.size(), 2u);
  EXPECT_EQ(burst_at[4], 30);
  EXPECT_EQ(open_at[4], 30 + 45);
  EXPECT_GT(burst_at[5], open_at[4]) << "level 5 waits for level 4";
  EXPECT_EQ(plays_of("snd_lvlselect_unlocking"), 2);
  EXPECT_FALSE(map->lvl_select_lock);
  EXPECT_EQ(map->lvl_select_view_cel, 4) << "the weakest open level: 4 and 5 hold 0, 4 is lower";
  EXPECT_FALSE(page(4)->unlocking);
  EXPECT_FALSE(page(5)->unlocking);
}

TEST_F(PanelTest, WinPresentationLandsTheNewStarsWithShakesAndCountsThemIn) {
  // Level 5 is won; levels 1 to 4 hold `others` stars, so that no further level unlocks.
  struct Case {
    const char* what;
    int64_t old_stars, stars;
    std::map<int64_t, int64_t> others;
    int64_t target;  // where the map aims afterwards
  };
  // The first case has 7 stars on the other levels, so the total goes from 7 to 9. Level 5 was
  // open at 7 and level 6 stays locked at 9.
  const std::vector<Case> cases = {
      {"first win with 2 stars", 0, 2, {{1, 3}, {2, 2}, {3, 1}, {4, 1}}, 5},
      {"three stars scroll one level further", 1, 3, {{1, 3}, {2, 1}, {3, 1}, {4, 1}}, 6},
      {"a worse win: no star lands anew", 3, 3, {{1, 3}, {2, 1}, {3, 1}, {4, 1}}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.audio.plays.clear();
    store(c.others);
    store({{5, c.stars}});
    int64_t total = c.stars;
    for (const auto& [level, n] : c.others) total += n;
    open_map(total, total - (c.stars - c.old_stars), 5, c.old_stars);
    centre_on(5);
    o_menu_lvl_select_level* won = page(5);
    EXPECT_TRUE(won->stars_move);
    EXPECT_EQ(map->starcount_anim_minus, c.stars - c.old_stars)
        << "the counter starts at the old total";
    std::vector<double> shakes;
    // The limit of 150 frames ends the loop even if the presentation does not.
    for (int f = 0; f < 150 && won->stars_move; ++f) {
      const double before = map->vibrate_radius;
      frame();
      if (map->vibrate_radius != before) shakes.push_back(map->vibrate_radius);
      // Back to zero after each frame, so that a landing star shows as a change and the fading of
      // an earlier shake is not recorded.
      map->vibrate_radius = 0;
    }
    EXPECT_FALSE(won->stars_move);
    std::vector<double> expected;
    // Star i shakes with 7 + i: going from 1 to 3 stars gives 9 and 10, and going from 3 to 3
    // gives nothing.
    for (int64_t i = c.old_stars + 1; i <= c.stars; ++i)
      expected.push_back(7.0 + static_cast<double>(i));
    EXPECT_EQ(shakes, expected);
    EXPECT_EQ(map->starcount_anim_minus, 0);
    EXPECT_EQ(plays_of("snd_stars"), c.stars) << "once per star, old ones included";
    EXPECT_FALSE(map->lvl_select_lock);
    EXPECT_TRUE(map->menu_music_playing);
    EXPECT_EQ(map->lvl_select_view_cel, c.target);
  }
}

TEST_F(PanelTest, UnlockButtonOfTheFirstLockedLevelScrollsBackAndBlinksTheWeakest) {
  open_map(0, 0);
  centre_on(2);
  tap(320);
  EXPECT_EQ(map->lvl_select_view_cel, 1);
  EXPECT_TRUE(page(1)->get_more_stars_anim);
  // Places the map on level 1 at once instead of waiting for the glide.
  centre_on(1);
  frame();
  EXPECT_EQ(page(1)->star_outline_im, 45);
  EXPECT_EQ(plays_of("snd_lvlselect_locked"), 1);

  // Level 3 lies behind level 2's lock: its area does not answer.
  page(1)->get_more_stars_anim = false;
  centre_on(3);
  // A target that no answer to this tap would choose, so finding 5 afterwards shows that the tap
  // was ignored.
  map->lvl_select_view_cel = 5;
  tap(320);
  EXPECT_EQ(map->lvl_select_view_cel, 5);
  EXPECT_FALSE(page(1)->get_more_stars_anim);
}

TEST_F(PanelTest, PlayButtonStartsTheLevelsIntroOnAPressAndReleaseInside) {
  store({{1, 3}, {2, 1}});
  open_map(4, 4);
  centre_on(2);
  struct Case {
    double down_x, up_x;
    bool starts;
  };
  // The area is 268 pixels wide around the page's middle (320 in the view).
  for (const Case& c : std::vector<Case>{{320, 500, false}, {500, 320, false}, {187, 453, true}}) {
    t.input.window_x = c.down_x;
    t.input.window_y = 750;
    FrameInput down;
    down.pointer_pressed = true;
    frame(down);
    t.input.window_x = c.up_x;
    FrameInput up;
    up.pointer_released = true;
    frame(up);
    // The map's play transition covers the page before the room restarts.
    for (int i = 0; i < 60 && rooms_entered == 0; ++i) frame();
    EXPECT_EQ(rooms_entered, c.starts ? 1 : 0) << c.down_x << " " << c.up_x;
  }
  EXPECT_EQ(t.g.level, 2);
  EXPECT_EQ(t.g.menu_autostart, 1000);
  EXPECT_EQ(t.g.splash_time, 1);
  EXPECT_EQ(t.g.timeleft, get_timeleft(1));
  // Counted over all three cases, so the two rejected taps made no start sound either.
  EXPECT_EQ(plays_of("snd_startbutton"), 1);
}

TEST_F(PanelTest, NeverPlayedBadgeShowsOnLevelsAboveOne) {
  store({{1, 3}});
  open_map(3, 3);
  frames(30);
  EXPECT_LT(page(1)->play_first_alp, 0.05) << "never on level 1";
  EXPECT_GT(page(2)->play_first_alp, 0.95);
  // One recorded play is enough to take the badge away; the frames after it give the alpha time to
  // fall.
  level_play_number_add(t.ctx, 2);
  frames(30);
  EXPECT_LT(page(2)->play_first_alp, 0.05);
}

// The views the map gets on each device (world pixels): the resting board is drawn whole
// inside the view, a margin above its bottom edge, and below the play button.
TEST_F(PanelTest, RestingBoardIsDrawnInsideTheViewOnEveryDevice) {
  struct Case {
    const char* device;
    double w, h;
  };
  const Case cases[] = {
      {"phone", 640, 1387}, {"tablet", 768, 1024}, {"desktop", 1705, 960.25}, {"21:9", 2124, 910}};
  store({{1, 3}});
  for (const Case& c : cases) {
    t.view.w = t.view.window_w = c.w;
    t.view.h = t.view.window_h = c.h;
    open_map(3, 3);
    centre_on(1);
    frames(60);
    testing::RecordingBackend backend;
    Draw recorded(backend, t.assets, t.view);
    t.ctx.draw = &recorded;
    page(1)->on_draw_screen();
    t.ctx.draw = &draw;
    const auto boards = backend.of(ImageKind::sprite, t.assets.sprite("s_lvl_select_starboard"));
    ASSERT_EQ(boards.size(), 1u) << c.device;
    const double bottom = boards[0].y + 18 * boards[0].yscale;  // the art's origin is its middle
    const double top = boards[0].y - 18 * boards[0].yscale;
    const double button_bottom = page(1)->play_y - t.view.y + 48;
    EXPECT_LE(bottom, c.h - 48) << c.device;
    EXPECT_GT(top, button_bottom) << c.device << ": the board reaches the play button";
  }
}

TEST(LockTimer, ShowsHoursBeyondADayAndNothingBelowZero) {
  TestGame t;
  ASSERT_TRUE(t.assets.load(POBBIN_TEST_ASSET_DIR)) << t.assets.error();
  struct Case {
    double seconds;
    std::vector<int> digits;
  };
  const std::vector<Case> cases = {
      // Hours, minutes and seconds, with the font's colon (frame 10) between them.
      {26 * 3600 + 5 * 60 + 9, {2, 6, 10, 0, 5, 10, 0, 9}},
      {59.9, {0, 0, 10, 0, 0, 10, 5, 9}},
      {-30, {0, 0, 10, 0, 0, 10, 0, 0}},
  };
  for (const Case& c : cases) {
    testing::RecordingBackend backend;
    Draw draw(backend, t.assets, t.view);
    t.ctx.draw = &draw;
    draw_lock_timer(t.ctx, c.seconds, 300, 400);
    std::vector<int> digits;
    for (const ImageDraw& d : backend.of(ImageKind::font, t.assets.font("FONT_bonus_level")))
      digits.push_back(d.image.frame);
    EXPECT_EQ(digits, c.digits) << c.seconds;
  }
}

}  // namespace
}  // namespace pp

/*
 * Plays the bonus slot machine from its creation to its end and checks where its reels rest, when
 * its hand hint shows and what it does on a level other than 0. start() leaves a single weapon to
 * win, press_stop() taps STOP where it currently stands, and reels_at_rest() then runs the machine
 * until it removes itself. STOP has to slide in first, so the tests let frames pass before they
 * press.
 */
#include "menus/o_bonus_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/world.h"
#include "support/drawn_fixture.h"

namespace pp {
namespace {

class BonusMachine : public testing::DrawnFixture {
 protected:
  static constexpr double kStopY = 900;  // view pixels: the belt's line in this fixture

  // The machine on level 0 with only weapon `w` earned; a fly variant is allowed.
  o_bonus_level* start(int w) {
    t.g.level = 0;
    t.g.fly_enable = true;
    t.g.bonus_hand = false;
    // The order here is the weapon number that reel_weapon reports and that indexes symbol[]
    // below: 2 is the tnt, whose symbol is 4.
    std::string* states[] = {&t.g.bonus_bomb, &t.g.bonus_abird, &t.g.bonus_tnt, &t.g.bonus_fruit,
                             &t.g.bonus_plant};
    // With the other four "waiting", the machine can only pick weapon w, which makes its random
    // choice predictable.
    for (std::string* s : states) *s = "waiting";
    *states[w] = "ready";
    o_bonus_level* m = t.world.create<o_bonus_level>().get();
    m->stop_y = kStopY;
    return m;
  }
  void press_stop() {
    o_bonus_level* m = t.world.first<o_bonus_level>();
    // stop_arany is a fraction of the view's width, read at the time of the press because STOP
    // slides.
    t.input.window_x = m->stop_arany * t.view.w;
    t.input.window_y = kStopY;
    FrameInput down;
    down.pointer_pressed = true;
    frame(down);
    FrameInput up;
    up.pointer_released = true;
    frame(up);
  }
  // Runs until the machine goes at clock 270; the reels as they were in its last frame.
  std::vector<double> reels_at_rest() {
    std::vector<double> last;
    // The cap ends the loop even if the machine never goes. The reels are copied before each
    // frame, since that frame may destroy the machine.
    for (int n = 0; n < 5000 && t.world.exists<o_bonus_level>(); ++n) {
      const o_bonus_level* m = t.world.first<o_bonus_level>();
      last = {m->a_num, m->b_num, m->c_num};
      frame();
    }
    return last;
  }
};

TEST_F(BonusMachine, TheReelsRestOnTheWeaponsSymbolWhenStopIsPressedAtOnceOrAfterAMinute) {
  // Weapon number -> its symbol on the reel art.
  const int symbol[] = {1, 5, 4, 2, 3};
  for (int w = 0; w < 5; ++w) {
    std::vector<double> rests[2];
    for (int late = 0; late < 2; ++late) {
      SCOPED_TRACE(::testing::Message()
                   << "weapon " << w << (late ? " after a minute" : " at once"));
      t.world.destroy_all<o_bonus_level>();
      start(w);
      // A minute is 30 * 60 = 1800 frames at 30 a second, on top of the 60 for the slide.
      frames(late ? 60 + 30 * 60 : 60);  // STOP has slid in by clock 60
      EXPECT_EQ(t.world.first<o_bonus_level>()->stopped, 0);
      press_stop();
      EXPECT_EQ(t.world.first<o_bonus_level>()->stopped, 1);
      EXPECT_EQ(t.world.first<o_bonus_level>()->reel_weapon, w);
      rests[late] = reels_at_rest();
      ASSERT_EQ(rests[late].size(), 3u);
      for (double p : rests[late]) {
        const ReelWindow shown = reel_window(p);
        EXPECT_EQ(shown.lower, symbol[w]);
        EXPECT_LT(shown.f, 0.02) << "the symbol fills the window";
      }
    }
    for (int r = 0; r < 3; ++r) {
      // Six reel positions make one turn, so rests at 4 and 64 would be 10 turns apart and show
      // the same symbol.
      const double turns = (rests[1][r] - rests[0][r]) / 6;
      EXPECT_NEAR(turns, std::round(turns), 1e-6) << "waiting only adds whole turns";
    }
  }
}

TEST_F(BonusMachine, TheHandHintShowsWhileStopWaitsAndIsSpentOnceStopHasLeft) {
  start(0);
  // Set after start(), which turns the hint off for the other tests.
  t.g.bonus_hand = true;
  frames(100);
  const o_bonus_level* m = t.world.first<o_bonus_level>();
  EXPECT_GT(m->hand_alp, 0.9) << "STOP waits in the middle";
  press_stop();
  frames(40);
  EXPECT_LT(m->hand_alp, 0.1) << "STOP slid out to the left";
  EXPECT_FALSE(t.g.bonus_hand);
  EXPECT_EQ(t.saved_real(kSection, "bonus_hand"), 0);
}

TEST_F(BonusMachine, OnOtherLevelsItOnlyRefreshesTheHearts) {
  t.g.level = 3;
  t.g.max_heart = 4;
  t.g.heart = t.g.last_heart = t.g.last_heart2 = 1;
  t.world.create<o_bonus_level>();
  // No frame has run yet: the machine refreshes the hearts and removes itself while it is being
  // created.
  EXPECT_FALSE(t.world.exists<o_bonus_level>());
  EXPECT_EQ(t.g.heart, 4);
  EXPECT_EQ(t.g.last_heart, 4);
  EXPECT_EQ(t.g.last_heart2, 4);
  EXPECT_EQ(t.g.bonus_type_id, 0) << "no variant drawn";
}

}  // namespace
}  // namespace pp

/*
 * Drives the belt from the letter a slot draws to the item riding on it and the effect of a tap.
 * slot() reads a letter of the level's string and moves the shared t.g.str_offset on, an o_slot
 * near the right edge turns the letter into an item, and a press swaps the item for a bomb or a
 * speed effect. The tests build entities in t.world, run frames through step() and press(), then
 * count entities or read fields. Many set t.g.slot_speed to 0 so that positions stay exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/defeat.h"
#include "menus/o_menu.h"
#include "shell/game_state.h"
#include "weapons/belt_fixture.h"
#include "weapons/belt_speed.h"
#include "weapons/o_bomb.h"
#include "weapons/o_machine_dollar.h"

namespace pp {
namespace {

using testing::BeltTest;

// Only lengths are compared: swapping one letter for another goes unnoticed here, while adding or
// dropping one moves the point where the belt starts over.
TEST(SlotStringTest, EveryLevelHasItsStringAtItsLength) {
  struct Case {
    double level;
    size_t length;
  };
  for (const Case& c : std::vector<Case>{{1, 110},
                                         {2, 125},
                                         {3, 130},
                                         {4, 16},
                                         {5, 93},
                                         {6, 16},
                                         {7, 49},
                                         {8, 78},
                                         {9, 54},
                                         {10, 90},
                                         {11, 44},
                                         {12, 82},
                                         {0, 16}}) {
    GameState g;
    g.level = c.level;
    EXPECT_EQ(slot_string(g).size(), c.length) << "level " << c.level;
  }
}

// The letter sits at str_offset modulo the length of the string in use. On level 1, with 110
// characters, offset 111 gives index 1; with the bonus string "rt", offset 3 gives 3 % 2 = 1, the
// 't'.
TEST(SlotStringTest, ItemsWrapAroundAndTheBonusStringOverrides) {
  struct Case {
    const char* what;
    double level;
    std::string bonus;
    int str_offset;
    char item;
  };
  for (const Case& c : std::vector<Case>{
           {"first item", 1, "", 0, 'b'},
           {"a space is an empty slot", 1, "", 1, ' '},
           {"last character", 1, "", 109, 'r'},
           {"the 111th item wraps to the first", 1, "", 110, 'b'},
           {"second round", 1, "", 111, ' '},
           {"a level without a string of its own", 4, "", 6, 'z'},
           {"the default string wraps too", 4, "", 16, 'a'},
           {"bonus string overrides", 1, "t", 0, 't'},
           {"bonus string wraps", 3, "rt", 3, 't'},
           {"bonus string of one space", 1, " ", 5, ' '},
       }) {
    SCOPED_TRACE(c.what);
    GameState g;
    g.level = c.level;
    g.bonus_string = c.bonus;
    g.str_offset = c.str_offset;
    EXPECT_EQ(slot(g), c.item);
    // The counter itself does not wrap, only the index made from it: after offset 110 it stands at
    // 111, not 1.
    EXPECT_EQ(g.str_offset, c.str_offset + 1);
  }
}

TEST_F(BeltTest, ASlotNearingTheRightEdgeGetsItsItemUnlessSomethingBlocksIt) {
  struct Case {
    const char* what;
    void (*block)(testing::TestGame&);
    bool item;
  };
  const std::vector<Case> cases{
      {"nothing blocks", [](testing::TestGame&) {}, true},
      {"classic mode", [](testing::TestGame& game) { game.g.classic_mode = true; }, false},
      {"fruit slicing level", [](testing::TestGame& game) { game.g.fruit_ninja_map = true; }, false},
      {"the defeat spin", [](testing::TestGame& game) { game.world.create<o_ruvo_rotate>(0, 0); }, false},
      {"the main menu", [](testing::TestGame& game) { game.world.create<o_menu>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    // A fresh GameState also wipes what the fixture's constructor set, so level, ground line and
    // slot sprites must be put back. Without the reset, str_offset and the mode flags would leak
    // into the next case.
    t.g = GameState{};
    t.g.level = 1;
    t.g.GROUND_Y = kGroundY;
    slot_sprites(t.ctx);
    c.block(t);
    // Just beyond the hand-out line (view right + 50) it waits; the slot's first step crosses it.
    auto slot = t.world.create<o_slot>(640 + 50 + 1, kGroundY + 130);
    step();
    // A blocked slot counts as served too, yet its offer uses up no letter, so str_offset stays at
    // 0. Level 1 starts with 'b', hence the bomb when nothing blocks.
    EXPECT_TRUE(slot->item_created);
    EXPECT_EQ(t.world.count<o_bomb_hud>(), c.item ? 1 : 0);
    EXPECT_EQ(t.g.str_offset, c.item ? 1 : 0);
    // Offered once: a later frame gives it nothing more.
    step();
    EXPECT_EQ(t.g.str_offset, c.item ? 1 : 0);
  }
}

TEST_F(BeltTest, AnEmptyCodeOrAWeaponNotInTheGameLeavesTheSlotEmpty) {
  // Both slots are already inside the hand-out line at 690 and use up one letter each, so the
  // offset reaches 2 although no item appears.
  t.g.bonus_string = " +";
  t.world.create<o_slot>(600, kGroundY + 130);
  t.world.create<o_slot>(650, kGroundY + 130);
  step();
  EXPECT_EQ(t.g.str_offset, 2);
  EXPECT_EQ(t.world.count<a_hud>(), 0);
}

// The slot is replaced, not moved: its handle goes empty and a new slot stands at -500 + 2516 =
// 2016. It inherits create_y rather than y, which the bow changes, so lifts cannot add up from
// round to round.
TEST_F(BeltTest, ASlotPastTheLeftEdgeReturnsSeventeenPitchesOn) {
  auto slot = t.world.create<o_slot>(-500, kGroundY + 130);
  const double y = slot->create_y;
  t.g.slot_speed = 0;
  step();
  ASSERT_FALSE(slot);
  ASSERT_EQ(t.world.count<o_slot>(), 1);
  const o_slot* next = t.world.first<o_slot>();
  EXPECT_EQ(next->x, -500 + 148 * 17);
  EXPECT_EQ(next->create_y, y);
}

TEST_F(BeltTest, TheBeltBowsUpTowardTheEdges) {
  t.g.slot_speed = 0;
  // A slot's middle lies 71 pixels right of its x, so these two are centred on the middle of the
  // view and on its left edge. The second is lifted by 0.25 x 55 = 13.75 pixels.
  auto middle = t.world.create<o_slot>(320 - 71, 800);
  auto edge = t.world.create<o_slot>(-71, 800);
  step();
  EXPECT_EQ(middle->y, 800);
  EXPECT_EQ(edge->y, 800 - 0.25 * 55);
}

// The limit of 75 pixels to the sides and above is itself outside, while 400 pixels below still
// counts. For a weapon on the low belt the top moves up by 30: -104 is inside and -105 is not.
TEST_F(BeltTest, TapAreasOfItems) {
  struct Case {
    const char* what;
    bool weapon;
    double item_y;  // where the item is drawn
    double dx, dy;  // the tap from the item
    bool picked;
  };
  // The low belt: the item 30 pixels below GROUND_Y + item_offset, so a weapon's area starts
  // 30 pixels higher.
  const double low = kGroundY + 70 + 30;
  for (const Case& c : std::vector<Case>{
           {"on the item", true, 700, 0, 0, true},
           {"just inside the side", true, 700, 74.9, 0, true},
           {"on the side", true, 700, 75, 0, false},
           {"on the other side", true, 700, -75, 0, false},
           {"just below the top", true, 700, 0, -74, true},
           {"on the top", true, 700, 0, -75, false},
           {"far below, at the screen's bottom", true, 700, 0, 400, true},
           {"low belt: weapon area starts higher", true, low, 0, -75 - 29, true},
           {"low belt: but not higher still", true, low, 0, -75 - 30, false},
           {"low belt: a pickup's area does not", false, low, 0, -75 - 29, false},
           {"low belt: a pickup's plain area", false, low, 0, -74, true},
       }) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    t.g.slot_speed = 0;
    // In the middle of the view, where the belt does not bow; the tilt shifts the item and its
    // area by 0.25 x 72 pixels.
    t.g.doles = 0.25;
    const double slot_x = 320 - 71;
    // Worked back from the height wanted: for 700 the slot goes to 700 - 18 + 40 = 722, the step
    // seats the item 40 above it at 682, and the tilt draws it 18 lower, at 700.
    const double slot_y = c.item_y - 0.25 * 72 + 40;
    a_hud& item = c.weapon ? static_cast<a_hud&>(item_on_slot<o_bomb_hud>(slot_x, slot_y))
                           : item_on_slot<o_slot_speed_up>(slot_x, slot_y);
    step();  // it takes its place on the slot
    ASSERT_EQ(item.drawn_y(), c.item_y);
    point(item.drawn_x() + c.dx, item.drawn_y() + c.dy);
    EXPECT_EQ(item.tapped(c.weapon), c.picked);
  }
}

// Slots stand 148 pixels apart but areas are 150 wide, so neighbours share a narrow strip. A tap
// 74 right of the left item is also 148 - 74 = 74 from the other, inside both.
TEST_F(BeltTest, ATapOnTheOverlapOfTwoAreasPicksBoth) {
  t.g.slot_speed = 0;
  o_bomb_hud& left = item_on_slot<o_bomb_hud>(100);
  item_on_slot<o_bomb_hud>(248);
  step();
  press(left.x + 74, left.y);
  EXPECT_EQ(t.world.count<o_bomb_hud>(), 0);
  EXPECT_EQ(t.world.count<o_bomb>(), 2);
}

TEST_F(BeltTest, AnItemBornUnderThePlantShooterHidesUntilItLeaves) {
  t.g.slot_speed = 0;
  t.g.plant_active = true;
  o_bomb_hud& item = item_on_slot<o_bomb_hud>(100);
  for (int i = 0; i < 30; ++i) {
    step();
    ASSERT_FALSE(item.plant_latszik) << "frame " << i;
  }
  press(item.x, item.y);  // taps are ignored while it is up
  ASSERT_EQ(t.world.count<o_bomb>(), 0);

  t.g.plant_active = false;
  std::vector<bool> shown;
  // The first 19 frames must hold both true and false, and the 25th must be true. The exact frame
  // on which the flicker stops is left open.
  for (int i = 0; i < 25; ++i) {
    step();
    shown.push_back(item.plant_latszik);
  }
  EXPECT_NE(std::count(shown.begin(), shown.begin() + 19, true), 0);  // it flickers back in
  EXPECT_NE(std::count(shown.begin(), shown.begin() + 19, false), 0);
  EXPECT_TRUE(shown.back());
}

TEST_F(BeltTest, AnItemGoesOnceThePastTheLeftEdge) {
  t.g.slot_speed = 0;
  o_bomb_hud& item = item_on_slot<o_bomb_hud>(100);
  step();
  // The view moves instead of the resting item. Half a pixel to each side of 192 brackets the
  // limit without relying on the exact value.
  t.view.x = item.x + 192 - 0.5;
  step();
  EXPECT_EQ(t.world.count<o_bomb_hud>(), 1);
  t.view.x = item.x + 192 + 0.5;
  step();
  EXPECT_EQ(t.world.count<o_bomb_hud>(), 0);
}

// Particles and flash belong to the frame of the tap; the effect entity comes with the next one,
// when the pickup goes. The checks between press() and step() depend on that gap.
TEST_F(BeltTest, ASpeedPickupStartsItsEffectOneFrameAfterTheTap) {
  t.g.slot_speed = 0;
  o_slot_speed_down& item = item_on_slot<o_slot_speed_down>(100);
  step();
  press(item.x, item.y);
  EXPECT_EQ(t.world.count<o_slot_speed_particle>(), 4);
  EXPECT_EQ(t.world.count<o_slot_speed_particle_up>(), 1);
  EXPECT_EQ(t.world.first<o_slot>()->alp, 1 - 1.0 / 5);  // flashed, then one frame of fading
  EXPECT_EQ(t.world.count<o_slot_speed_down_op>(), 0);
  step();
  EXPECT_EQ(t.world.count<o_slot_speed_down_op>(), 1);
  EXPECT_EQ(t.world.count<o_slot_speed_down>(), 0);
  EXPECT_EQ(plays_of("snd_slowdown"), 1);
}

// The speed-up gets a frame first so that it is already running when the slow-down is made. Faster
// means more negative here.
TEST_F(BeltTest, ASlowDownDuringASpeedUpIsCancelled) {
  t.g.slot_speed = -2;
  t.world.create<o_slot_speed_up_op>();
  step();
  t.world.create<o_slot_speed_down_op>();
  step();
  EXPECT_EQ(t.world.count<o_slot_speed_down_op>(), 0);
  EXPECT_LT(t.g.slot_speed, -2);
}

TEST_F(BeltTest, SpeedEffectsRunTheirFramesTowardTheirTargets) {
  struct Case {
    bool up;
    bool landscape;
    int frames;
    double target, ease;
  };
  for (const Case& c : std::vector<Case>{
           {true, false, 20, -30, 6}, {true, true, 20, -50, 6}, {false, false, 75, 5, 4}}) {
    SCOPED_TRACE(c.up ? "up" : "down");
    t.world.destroy_all<Entity>();
    t.g.slot_speed = -2;
    t.g.landscape = c.landscape;
    if (c.up)
      t.world.create<o_slot_speed_up_op>();
    else
      t.world.create<o_slot_speed_down_op>();
    for (int i = 0; i < c.frames; ++i) step();
    // Closed form of covering 1 / ease of the remaining way each frame. From -2 toward -30 with
    // ease 6, the speed is about -6.67 after one frame and -29.27 after 20.
    EXPECT_NEAR(t.g.slot_speed, c.target + (-2 - c.target) * std::pow(1 - 1 / c.ease, c.frames),
                1e-9);
    EXPECT_EQ(t.world.count<o_slot_speed_up_op>() + t.world.count<o_slot_speed_down_op>(), 1);
    step();
    EXPECT_EQ(t.world.count<o_slot_speed_up_op>() + t.world.count<o_slot_speed_down_op>(), 0);
  }
}

TEST_F(BeltTest, SlotSpritesFollowTheTheme) {
  struct Case {
    bool minecraft, castle, garden;
    const char* slot;
    const char* plant;
  };
  // The last row sets the three flags together to fix their order: zombie_back wins. The minecraft
  // theme changes the slot alone and keeps the plain plant slot.
  for (const Case& c :
       std::vector<Case>{{false, false, false, "s_slot", "s_plant_slot"},
                         {true, false, false, "s_slot_minecraft", "s_plant_slot"},
                         {false, true, false, "s_slot_castle", "s_plant_slot_castle"},
                         {true, true, true, "s_slot_garden", "s_plant_slot_garden"}}) {
    t.g.minecraft = c.minecraft;
    t.g.castle = c.castle;
    t.g.zombie_back = c.garden;
    slot_sprites(t.ctx);
    EXPECT_EQ(sprite_name(t.g.img_slot), c.slot);
    EXPECT_EQ(sprite_name(t.g.img_plant_slot), c.plant);
  }
}

// The top is the larger of view height - 96 and the floor. At height 900 that is 804 against 834,
// so 834. At 860 that floor would leave 26 pixels in view and the strip is not drawn; the ocean's
// floor of 784 leaves 76 and it is.
TEST_F(BeltTest, TheShadowStripSitsAtTheBottomButNeverAboveItsFloor) {
  struct Case {
    const char* what;
    double view_h;
    bool ocean, castle, no_shade;
    double top;  // -1: not drawn
  };
  // The strip is 24 pixels high, drawn 4 times as high; its floor is GROUND_Y + 150 (ocean 100).
  for (const Case& c : std::vector<Case>{
           {"tall view: at the bottom", 1136, false, false, false, 1136 - 96},
           {"short view: held at its floor", 900, false, false, false, kGroundY + 150},
           {"too short for it to show", 860, false, false, false, -1},
           {"the ocean's floor is higher", 860, true, false, false, kGroundY + 100},
           {"none in the castle", 1136, false, true, false, -1},
           {"none without shading", 1136, false, false, true, -1},
       }) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<Entity>();
    t.view.h = c.view_h;
    t.g.ocean = c.ocean;
    t.g.castle = c.castle;
    t.g.no_shade = c.no_shade;
    create_slot_overlay(t.ctx);
    const o_slot_overlay& strip = *t.world.first<o_slot_overlay>();
    EXPECT_EQ(strip.shown() ? strip.top() : -1, c.top);
  }
}

TEST_F(BeltTest, DollarSignsDriftLeftOfTheViewAndWrapRound) {
  auto dollar = t.world.create<o_machine_dollar>(300, 700);
  for (int i = 0; i < 10; ++i) {
    t.view.x += 12;
    step();
  }
  // The sign goes along with the view's 12 pixels but loses 124 / 15, about 8.27, so it gains 3.73
  // a frame in the world while falling behind on screen.
  EXPECT_NEAR(dollar->x, 300 + 10 * (12 - 124.0 / 15), 1e-9);
  // The view stands still for this frame, so the sign moves by its drift alone before 4140 is
  // added, which lands it about 3931 right of the view's left edge.
  dollar->x = t.view.x - 200.5;
  step();
  EXPECT_NEAR(dollar->x, t.view.x - 200.5 - 124.0 / 15 + 4140, 1e-9);
}

}  // namespace
}  // namespace pp

/*
 * Checks the vase on the weapon belt from its odds to its debris. The first two tests are plain
 * calls: the game state gives a table of weights, a draw on that table gives an outcome number,
 * and that number gives the code of an item. The rest run a world frame by frame through a fixture
 * with a halted belt and recorded haptics: a tap breaks the vase, the next frame puts the drawn
 * item on its slot. The short-lived effects, falling bits and haptic stops are then stepped to
 * their ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/services.h"
#include "shell/game_state.h"
#include "shell/haptics.h"
#include "weapons/belt_fixture.h"
#include "weapons/effects.h"
#include "weapons/o_bomb.h"
#include "weapons/o_rock.h"
#include "weapons/o_vase.h"

namespace pp {
namespace {

// Every weapon used once, so that only the theme decides.
void use_every_weapon(GameState& g) {
  g.stat_abird = g.stat_bomb = g.stat_rock = g.stat_tnt = g.stat_tomato = g.stat_fruit =
      g.stat_zombies = 1;
}

// A weight's position in the table is the outcome number that vase_outcome returns: 1 is the bomb,
// 2 the rock, 6 the plant, 7 nothing. An unused weapon loses its weight while the others keep
// theirs, so the castle's 1 to 3 becomes 0 to 3 without the plant. Positions 7 and 8 do not hang
// on the use counts: Egypt keeps 3 and 2 there with every count at zero.
TEST(VaseWeights, ByThemeAndByTheWeaponsEverUsed) {
  struct Case {
    std::string what;
    std::function<void(GameState&)> set;
    VaseWeights weights;
  };
  const std::vector<Case> cases = {
      {"default", [](GameState&) {}, {3, 0, 0, 3, 2, 3, 3, 5, 0}},
      {"egypt", [](GameState& g) { g.egyipt = true; }, {3, 10, 0, 3, 2, 3, 3, 3, 2}},
      {"level 11", [](GameState& g) { g.hulla = true; }, {0, 1, 9, 0, 0, 0, 0, 0, 0}},
      {"castle", [](GameState& g) { g.castle = true; }, {0, 0, 0, 0, 0, 0, 1, 3, 0}},
      {"wheat field", [](GameState& g) { g.buza_map = true; }, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"wheat field, no slingshot bird yet",
       [](GameState& g) {
         g.buza_map = true;
         g.stat_abird = 0;
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"castle, no plant yet",
       [](GameState& g) {
         g.castle = true;
         g.stat_zombies = 0;
       },
       {0, 0, 0, 0, 0, 0, 0, 3, 0}},
      {"egypt, each weapon unused",
       [](GameState& g) {
         g.egyipt = true;
         g.stat_abird = g.stat_bomb = g.stat_rock = g.stat_tnt = g.stat_tomato = g.stat_fruit =
             g.stat_zombies = 0;
       },
       {0, 0, 0, 0, 0, 0, 0, 3, 2}},
      {"default, no tomato nor fruit",
       [](GameState& g) { g.stat_tomato = g.stat_fruit = 0; },
       {3, 0, 0, 3, 0, 0, 3, 5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState g;
    use_every_weapon(g);
    // The case's own change comes last, since it may zero counts that use_every_weapon has just
    // set; the other way round they would be 1 again.
    c.set(g);
    EXPECT_EQ(vase_weights(g), c.weights);
  }
}

// The weights lie end to end from 0, and a draw must fall strictly inside a share. On level 11 the
// bomb spans 0 to 1 and the rock 1 to 10, so 0.5 gives 1, 1.01 gives 2, and a draw of exactly 0 or
// 1 belongs to no share and gives -1. A table of zeros has no inside at all.
TEST(VaseOutcome, TheShareThatHoldsTheDrawStrictly) {
  const VaseWeights level11 = {0, 1, 9, 0, 0, 0, 0, 0, 0};
  const VaseWeights castle = {0, 0, 0, 0, 0, 0, 1, 3, 0};
  const VaseWeights none = {};
  struct Case {
    // A reference, so the tables must outlive the cases; they are locals declared before the loop.
    const VaseWeights& w;
    double r;
    int outcome;
  };
  for (const Case& c : std::vector<Case>{{level11, 0.5, 1},   // a bomb: 1 in 10
                                         {level11, 1, -1},    // on the boundary: empty
                                         {level11, 1.01, 2},  // a rock: 9 in 10
                                         {level11, 9.99, 2},
                                         {level11, 0, -1},   // at the very start
                                         {castle, 0.99, 6},  // the plant: 1 in 4
                                         {castle, 1.5, 7},   // else nothing
                                         {none, 0, -1}}) {   // nothing to give
    SCOPED_TRACE(::testing::Message() << "r " << c.r);
    EXPECT_EQ(vase_outcome(c.w, c.r), c.outcome);
  }
  // Outcome 7, a drawn nothing, and -1, no share hit, both come out as a blank.
  EXPECT_EQ(vase_item_code(1), 'b');
  EXPECT_EQ(vase_item_code(6), 'z');
  EXPECT_EQ(vase_item_code(7), ' ');
  EXPECT_EQ(vase_item_code(-1), ' ');
}

// Records the calls in place of driving a device, so that a test can count the stops.
class QuietHaptics final : public Haptics {
 public:
  void play(int effect) override { played.push_back(effect); }
  void stop_all() override { ++stops; }
  std::vector<int> played;
  int stops = 0;
};

class VaseTest : public testing::BeltTest {
 protected:
  static constexpr double kSlotX = 224, kSlotY = kGroundY + 130;

  VaseTest() {
    // With the belt halted, a slot stays where the test puts it.
    t.g.slot_speed = 0;
    use_every_weapon(t.g);
    t.ctx.haptics = &haptics;
  }

  // Runs one frame after placing the vase. The reference is good only until the vase is destroyed,
  // which is the frame after the tap that breaks it.
  o_vase& vase() {
    o_vase& v = item_on_slot<o_vase>(kSlotX, kSlotY);
    step();
    return v;
  }

  QuietHaptics haptics;
};

TEST_F(VaseTest, ATapBreaksItAndTheNextFrameLeavesItsItemOnTheSameSlot) {
  t.g.hulla = true;
  t.g.stat_bomb = 0;  // level 11 without the bomb: always a rock
  o_vase& v = vase();
  // Copied out now, because the vase that holds it is gone by the time the rock's slot is
  // compared.
  const Handle<o_slot> slot = v.my_slot;
  ASSERT_TRUE(slot);
  // The press runs a frame of its own: the slot has already faded once, from 1 to 0.8, when it
  // returns.
  press(v.drawn_x(), v.drawn_y());
  EXPECT_TRUE(v.broken);
  EXPECT_EQ(t.world.count<o_vase_par>(), 5);
  EXPECT_EQ(t.world.count<o_vase_smoke>(), 1);
  EXPECT_EQ(plays_of("snd_vasebreak"), 1);
  EXPECT_EQ(slot->alp, 1 - 1.0 / 5);  // flashed, then one frame of fading
  EXPECT_EQ(t.world.count<o_rock_hud>(), 0) << "it opens a frame later";

  step();
  EXPECT_EQ(t.world.count<o_vase>(), 0);
  o_rock_hud* rock = t.world.first<o_rock_hud>();
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(rock->my_slot.get(), slot.get());
  EXPECT_EQ(t.world.count<o_rock>(), 0) << "the tap that broke the vase does not take the rock";

  step();
  press(rock->drawn_x(), rock->drawn_y());
  EXPECT_EQ(t.world.count<o_rock>(), 1);
}

TEST_F(VaseTest, ANeverUsedWeaponAndAnEmptyTableGiveAnEmptySlot) {
  t.g.buza_map = true;
  t.g.stat_abird = 0;  // the wheat field's only outcome
  // The draw is random, so one empty slot would prove little; twenty rounds would likely show a
  // stray item.
  for (int i = 0; i < 20; ++i) {
    t.world.destroy_all<Entity>();
    o_vase& v = vase();
    press(v.drawn_x(), v.drawn_y());
    step();
    EXPECT_EQ(t.world.count<a_hud>(), 0);
  }
}

// The first two presses miss on one axis each, exactly 75 off, which is already outside. The third
// is on the centre, so nothing but the active plant shooter can be what holds it back.
TEST_F(VaseTest, ATapOutsideItsAreaOrUnderThePlantShooterLeavesItWhole) {
  o_vase& v = vase();
  press(v.drawn_x() + 75, v.drawn_y());  // the area is strictly narrower
  press(v.drawn_x(), v.drawn_y() - 75);  // and strictly lower
  t.g.plant_active = true;
  press(v.drawn_x(), v.drawn_y());
  EXPECT_FALSE(v.broken);
  EXPECT_EQ(t.world.count<o_vase_par>(), 0);
}

// Each effect runs its animation or falls away, then is gone.
TEST_F(VaseTest, EachEffectEndsAfterItsLife) {
  struct Case {
    std::string kind;
    // Called inside the loop, after the world is emptied, so that each life is counted from its
    // first frame.
    std::function<Handle<Entity>()> make;
    int frames;  // alive after this many, gone after one more
  };
  auto& w = t.world;
  const std::vector<Case> cases = {
      {"vase puff: 16 frames", [&] { return Handle<Entity>(w.create<o_vase_smoke>(300, 300)); },
       15},
      {"dust: 32 frames", [&] { return Handle<Entity>(w.create<o_smoke_1>(300, 0)); }, 31},
      {"impact puff: 32 frames",
       [&] { return Handle<Entity>(w.create<o_smoke_explosion>(300, 300)); }, 31},
      {"splash: 22 frames to frame 11, gone the next",
       [&] { return Handle<Entity>(w.create<o_csobban>(300, 0)); }, 22},
      {"smack: 8 frames to frame 4, gone the next",
       [&] { return Handle<Entity>(w.create<o_slap_anim>(300, 300)); }, 8},
      {"haptic stop of 15", [&] { return Handle<Entity>(w.create<o_haptic_off>(15, 0)); }, 14},
      {"haptic stop of 0", [&] { return Handle<Entity>(w.create<o_haptic_off>(0, 0)); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    w.destroy_all<Entity>();
    // A handle turns false once its entity is destroyed, so it can be asked after the end, where a
    // plain pointer would dangle.
    const Handle<Entity> e = c.make();
    for (int i = 0; i < c.frames; ++i) step();
    EXPECT_TRUE(e);
    step();
    EXPECT_FALSE(e);
  }
}

// How far behind the view a bit may fall depends on its kind: the drip at 600 is 400 behind a view
// at 1000 and stays, while the shard at 300 is 220 behind a view at 520 and goes.
TEST_F(VaseTest, FallingBitsLeaveBelowOrBehindTheView) {
  struct Case {
    std::string what;
    std::function<Handle<Entity>()> make;
    double view_x;  // the view jumps here after the first frame
    bool gone;
  };
  auto& w = t.world;
  const std::vector<Case> cases = {
      {"fragment in view", [&] { return Handle<Entity>(w.create<o_particle2>(300, 300)); }, 0,
       false},
      {"fragment far behind", [&] { return Handle<Entity>(w.create<o_particle2>(300, 300)); }, 1000,
       true},
      {"drip just in front of 500 behind",
       [&] { return Handle<Entity>(w.create<o_particle3>(600, 300)); }, 1000, false},
      {"drip below the view",
       [&] { return Handle<Entity>(w.create<o_particle3>(300, 1136 + 110)); }, 0, true},
      {"shard 200 behind", [&] { return Handle<Entity>(w.create<o_vase_par>(300, 300)); }, 520,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.destroy_all<Entity>();
    t.view.x = 0;
    const Handle<Entity> e = c.make();
    // Moved between creation and the single frame that is run, so that this frame already judges
    // the bit against the new view.
    t.view.x = c.view_x;
    step();
    EXPECT_EQ(!e, c.gone);
  }
  t.view.x = 0;
}

// A stop that ends while another is pending leaves the effects running. With 3 and 1, the first
// frame ends the shorter one silently and the third ends the longer one and stops them.
TEST_F(VaseTest, TheLastHapticStopToEndStopsTheEffects) {
  haptic_stop_after(t.world, 3);
  haptic_stop_after(t.world, 1);
  step();
  EXPECT_EQ(haptics.stops, 0) << "the longer pulse still runs";
  step(), step();
  EXPECT_EQ(haptics.stops, 1);
  EXPECT_EQ(t.world.count<o_haptic_off>(), 0);
  // Two that end together stop once.
  haptic_stop_after(t.world, 1);
  haptic_stop_after(t.world, 1);
  step();
  EXPECT_EQ(haptics.stops, 2);
}

TEST_F(VaseTest, ARockHitLeavesOneFragmentOfItsSizeExceptInTheBlockWorld) {
  for (const bool block_world : {false, true}) {
    SCOPED_TRACE(block_world ? "block world" : "elsewhere");
    // Clears the bird, the fragment and the haptic stop of the first round, which would upset the
    // second round's checks.
    t.world.destroy_all<Entity>();
    t.g.minecraft = block_world;
    bird(400, 300);
    auto rock = t.world.create<o_rock>(380, 300);
    rock->scale = 0.5;
    rock->zuhan = true;  // falling, so that its step keeps the scale
    auto test = t.world.create<o_rock_exp>(380, 300);
    // The hit test acts for its owner: the rock is what disappears, and its scale of 0.5 makes the
    // fragment's 0.4.
    test->owner = rock;
    step();
    EXPECT_FALSE(rock) << "the rock is gone into the bird";
    const o_particle2* bit = t.world.first<o_particle2>();
    ASSERT_EQ(bit != nullptr, !block_world);
    if (bit != nullptr) {
      EXPECT_DOUBLE_EQ(bit->scale, 0.8 * 0.5);
    }
    EXPECT_EQ(t.world.count<o_haptic_off>(), 1) << "the rock's pulse ends at once";
  }
}

// The y passed in, 100, gives way to the water line. The sound plays on creation, with no frame
// run, and with sound off the count stays at 1.
TEST_F(VaseTest, ASplashPlaysOneOfItsSoundsAtTheWaterLine) {
  auto splash = t.world.create<o_csobban>(300, 100);
  EXPECT_EQ(splash->y, kGroundY + 30);
  EXPECT_EQ(plays_of("snd_columnsplash"), 1);
  t.g.sound = false;
  t.world.create<o_csobban>(300, 100);
  EXPECT_EQ(plays_of("snd_columnsplash"), 1);
}

}  // namespace
}  // namespace pp

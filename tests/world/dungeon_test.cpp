/*
 * Checks how tile states drive a block-world dungeon, from plain rule functions up to objects
 * stepping in a world. The middle ground picks each new tile state by chance, and its third tile
 * decides what the front and the ceiling take next. From the same states come the darkness, the
 * walls that rocks break on, and the blocks a gate builds. The fixture makes the map and the
 * ground layers once per test; tests then overwrite states and offsets and run frames or a single
 * on_step, so the order of setting, stepping and checking matters.
 */
#include "world/dungeon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/course_fixture.h"
#include "level/o_szam_sebzes.h"
#include "level/tuning.h"
#include "weapons/o_rock.h"
#include "world/ground_layers.h"
#include "world/o_minecraft_map.h"
#include "world/o_minecraft_particles.h"
#include "world/o_minecraft_pipe_block.h"

namespace pp::testing {
namespace {

using M = MineState;

// Stands in for the bomb at its blast.
struct test_blast : kind<test_blast> {
  static constexpr std::string_view kName = "test_blast";
};

// Each row is one call of the pure rule, with the chance answered by a fixed yes or no in place of
// a random draw. The title wins over the roll: a dungeon tile with roll true gives an exit in play
// but ground under the menu.
TEST(DungeonTilesTest, MiddleGroundTileRules) {
  struct Case {
    M old;
    bool menu, roll;  // roll: every chance comes true, or none does
    M next;
  };
  const Case cases[] = {
      {M::ground, false, false, M::ground},
      {M::ground, false, true, M::dungeon_in},
      {M::dungeon_in, false, false, M::dungeon},
      {M::dungeon_in, false, true, M::dungeon_out},  // straight through a short dungeon
      {M::dungeon, false, false, M::dungeon},
      {M::dungeon, false, true, M::dungeon_out},
      // An exit falls to the ground, which may dive again at once.
      {M::dungeon_out, false, false, M::ground},
      {M::dungeon_out, false, true, M::dungeon_in},
      // While the title shows, a level always starts outside.
      {M::dungeon, true, true, M::ground},
      {M::ground, true, true, M::ground},
  };
  for (const Case& c : cases) {
    std::vector<double> asked;
    // The callback answers every question alike and keeps the probability asked for, so the odds
    // can be checked apart from the outcome.
    const M next = next_middle_tile(c.old, c.menu, [&](double p) {
      asked.push_back(p);
      return c.roll;
    });
    EXPECT_EQ(mine_state_name(next), mine_state_name(c.next))
        << mine_state_name(c.old) << (c.menu ? " under the menu" : "") << " roll " << c.roll;
    for (double p : asked) EXPECT_TRUE(p == 0.8 || p == 0.3 || p == 0.25) << p;
  }
}

// The ceiling needs one step more than the front to leave. Over a middle that goes to dungeon_out
// and then ground, a ceiling at dungeon goes to dungeon_plus, then dungeon_out, then ground, while
// the front goes from dungeon to dungeon_out and straight to ground.
TEST(DungeonTilesTest, FrontAndCeilingFollowTheMiddleGroundsThirdTile) {
  struct Case {
    M old, middle3;
    M front, ceiling;
  };
  const Case cases[] = {
      {M::ground, M::ground, M::ground, M::ground},
      {M::ground, M::dungeon_in, M::dungeon_in, M::dungeon_in},
      {M::dungeon_in, M::dungeon, M::dungeon, M::dungeon},
      {M::dungeon, M::dungeon, M::dungeon, M::dungeon},
      // The middle leaves: the front shows its exit, the ceiling its last inside tile first.
      {M::dungeon, M::dungeon_out, M::dungeon_out, M::dungeon_plus},
      {M::dungeon_in, M::dungeon_out, M::dungeon_out, M::dungeon_plus},
      {M::dungeon_plus, M::ground, M::dungeon_plus, M::dungeon_out},
      {M::dungeon_out, M::ground, M::ground, M::ground},
      {M::dungeon_out, M::dungeon_in, M::dungeon_in, M::dungeon_in},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(mine_state_name(c.old)) + " under middle " +
                             std::string(mine_state_name(c.middle3));
    // The front value in the dungeon_plus row is only a filler and is not compared.
    if (c.old != M::dungeon_plus) {  // the front never has it
      EXPECT_EQ(mine_state_name(next_front_tile(c.old, c.middle3, false)), mine_state_name(c.front))
          << what;
    }
    EXPECT_EQ(mine_state_name(next_ceiling_tile(c.old, c.middle3, false)),
              mine_state_name(c.ceiling))
        << what;
    // With the last argument true both rules give ground, whatever the old tile and the middle
    // are.
    EXPECT_EQ(next_front_tile(c.old, c.middle3, true), M::ground) << what;
    EXPECT_EQ(next_ceiling_tile(c.old, c.middle3, true), M::ground) << what;
  }
}

// The offset counts as a share of a tile 1012 wide: 253 / 1012 is 0.25, so an entry is a quarter
// dark there and an exit has a quarter of its darkness gone. Ground and dungeon tiles ignore the
// offset.
TEST(DungeonTilesTest, DarknessRisesOverTheEntryAndFallsOverTheExit) {
  EXPECT_DOUBLE_EQ(dungeon_percent_of(M::ground, 500), 0);
  EXPECT_DOUBLE_EQ(dungeon_percent_of(M::dungeon, 500), 1);
  EXPECT_DOUBLE_EQ(dungeon_percent_of(M::dungeon_in, 253), 0.25);
  EXPECT_DOUBLE_EQ(dungeon_percent_of(M::dungeon_out, 253), 0.75);
}

// The course's world with the block world's ground layers and map.
class DungeonTest : public CourseTest {
 protected:
  // The block-world flag and the level are set before the map and the layers are created, so both
  // are made with these values in place.
  DungeonTest() {
    t.g.minecraft = true;
    t.g.level = 9;
    create_minecraft_map(t.ctx);
    create_ground_layers(t.ctx);
  }
  o_ground_hatso& middle() { return *t.world.first<o_ground_hatso>(); }
  // Takes the new block from the back of the world's list, so nothing else may create a block in
  // between. The exact x lets tests compare positions without a tolerance. The reference must not
  // be used once the block is destroyed.
  o_minecraft_pipe_block& block(double x, double y, const char* type, bool is_static) {
    create_block(t.world, x, y, type, is_static);
    auto blocks = all<o_minecraft_pipe_block>();
    o_minecraft_pipe_block& b = *blocks.back();
    b.x = x;  // no random jog
    return b;
  }
};

TEST_F(DungeonTest, TheMapSetsTheDarkeningUpAndMakesTheCeiling) {
  EXPECT_EQ(t.g.force, 164);
  EXPECT_EQ(t.g.dungeon_percent, 0);
  EXPECT_EQ(t.g.slot_in_dungeon, 0);
  ASSERT_NE(t.world.first<o_minecraft_dungeoun_ceil>(), nullptr);
  EXPECT_EQ(t.world.first<o_minecraft_dungeoun_ceil>()->y, -24);
}

// One wrap moves every state a tile to the left: the old third becomes the second and the old
// fourth the third. The new fourth is random, so the wall is compared with whatever the layer drew
// and not with a fixed state.
TEST_F(DungeonTest, TheMiddleGroundShiftsItsTilesAndLaysAWallAtTheNewOne) {
  o_ground_hatso& m = middle();
  m.mine_state3 = M::dungeon_in;
  m.mine_state4 = M::dungeon;
  m.x = 1012 - 11 + 0.5;  // wraps in this frame
  t.g.view_x = 5000;
  frame();
  EXPECT_EQ(m.mine_state2, M::dungeon_in);
  EXPECT_EQ(m.mine_state3, M::dungeon);
  const auto walls = all<o_minecraft_dungeon_wall_hitbox>();
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0]->state, m.mine_state4);
  // The new tile begins three tiles of 1012, or 3036, after the layer's left edge. That edge lies
  // 100 left of the view and moves further left as x grows, hence the subtraction.
  EXPECT_EQ(walls[0]->x, 5000 - 100 + 3036 - std::round(m.x));
  // The gate builder lays by the states of 30 frames ago on a narrow view.
  EXPECT_EQ(m.mine_state_eltolt3, M::ground);
  frame(30);
  EXPECT_EQ(m.mine_state_eltolt3, M::dungeon);
  EXPECT_EQ(m.m_mine_dungeon_state_gate, m.mine_state_eltolt4);
}

// Front and ceiling have their own tile widths, 588 and 416, and steps, 13 and 14. Each starts
// half a unit short of a full step from its edge, so one frame wraps both. The new last tile comes
// from the old last one and the middle's third: dungeon under dungeon_out gives dungeon_out in
// front and dungeon_plus above.
TEST_F(DungeonTest, FrontAndCeilingTakeTheirNewTileWhenTheyWrap) {
  o_ground_hatso& m = middle();
  o_ground& front = *t.world.first<o_ground>();
  auto& ceiling = *t.world.first<o_minecraft_dungeoun_ceil>();
  frame();  // the layers' first step gives their tiles images
  m.mine_state3 = M::dungeon_out;
  // Keeps the middle ground far from its own wrap, so its third tile is still dungeon_out
  // whichever layer steps first.
  m.x = 0;
  front.mine_state6 = M::dungeon;
  front.x = 588 - 13 + 0.5;
  ceiling.mine_state6 = M::dungeon_out;
  ceiling.mine_state7 = M::dungeon;
  ceiling.x = 416 - 14 + 0.5;
  frame();
  EXPECT_EQ(front.mine_state5, M::dungeon);
  EXPECT_EQ(front.mine_state6, M::dungeon_out);
  EXPECT_EQ(t.assets.sprite_info(front.mine_img6).name, "s_minecraft_front_out");
  EXPECT_EQ(t.assets.sprite_info(front.mine_img).name, "s_minecraft_front_ground");
  EXPECT_EQ(ceiling.mine_state5, M::dungeon_out);
  EXPECT_EQ(ceiling.mine_state6, M::dungeon);
  EXPECT_EQ(ceiling.mine_state7, M::dungeon_plus);
  EXPECT_EQ(t.assets.sprite_info(ceiling.mine_img7).name, "s_minecraft_ceil_inside");
  EXPECT_LT(ceiling.im7, 3);
  EXPECT_EQ(ceiling.mine_img, kNoAsset);  // a ground tile has no ceiling
}

// Offsets are from the wall's left edge, and y grows downwards, so a point under a ramp has the
// larger y. The entry's ramp climbs 384, from 684 to 300, over 450; halfway, at 225, it is at 684
// - 192 = 492, which puts 500 inside and 480 outside. The exit mirrors this from 562 on.
TEST_F(DungeonTest, TheWallHoldsPointsByItsTilesShape) {
  const double g = t.g.GROUND_Y;  // 684
  struct Case {
    M state;
    double dx, y;
    bool inside;
  };
  const Case cases[] = {
      {M::dungeon, 10, 300, true},
      {M::dungeon, 1011, 100, true},
      {M::dungeon, 1013, 300, false},   // the next tile's
      {M::dungeon, 500, g + 1, false},  // below the ground line
      {M::ground, 500, 300, false},
      // Entry: the ramp rises from the ground at the left edge to y 300 at 450.
      {M::dungeon_in, 225, 500, true},  // the ramp is at 492 there
      {M::dungeon_in, 225, 480, false},
      {M::dungeon_in, 449, 310, true},
      {M::dungeon_in, 460, 10, true},
      // Exit: the wall, then a ramp falling from y 300 at 562 to the ground at the right edge.
      {M::dungeon_out, 561, 10, true},
      {M::dungeon_out, 787, 500, true},  // the ramp is at 492 there
      {M::dungeon_out, 787, 480, false},
      {M::dungeon_out, 600, 290, false},
  };
  for (const Case& c : cases) {
    t.world.destroy_all<o_minecraft_dungeon_wall_hitbox>();
    frame();
    // Created after the frame, so that no step has moved the wall and the offsets in the table
    // hold exactly.
    auto wall = t.world.create<o_minecraft_dungeon_wall_hitbox>(20000, 0);
    wall->state = c.state;
    EXPECT_EQ(minecraft_dunegon_wall(t.world, 20000 + c.dx, c.y), c.inside)
        << mine_state_name(c.state) << " at +" << c.dx << ", " << c.y;
  }
  // The last wall is still there and is solid at this point, so only the cleared flag can make the
  // answer false.
  t.g.minecraft = false;
  EXPECT_FALSE(minecraft_dunegon_wall(t.world, 20010, 300));
}

// The cases pin the borders within a tile: an exit still counts as inside at 799 but not at 801,
// and an entry counts from between 749 and 751. No frame runs after the assignments, so the layer
// cannot move off these offsets.
TEST_F(DungeonTest, ABlockWorldSlotLiesInsideByTheMiddleGroundsThirdTile) {
  struct Case {
    M state;
    double offset;
    bool inside;
  };
  const Case cases[] = {{M::ground, 900, false},     {M::dungeon, 10, true},
                        {M::dungeon_out, 799, true}, {M::dungeon_out, 801, false},
                        {M::dungeon_in, 751, true},  {M::dungeon_in, 749, false}};
  for (const Case& c : cases) {
    middle().mine_state3 = c.state;
    middle().x = c.offset;
    EXPECT_EQ(new_slot_in_dungeon(t.world), c.inside) << mine_state_name(c.state) << c.offset;
  }
}

TEST_F(DungeonTest, GateColumnsFollowTheDungeonsState) {
  for (M state : {M::ground, M::dungeon_out, M::dungeon_in, M::dungeon}) {
    t.world.destroy_all<o_minecraft_pipe_block>();
    t.world.destroy_all<o_gate>();
    frame();
    middle().m_mine_dungeon_state_gate = state;
    // The delayed and the current fourth state are set along with the gate's own, so the gate
    // finds one state wherever it looks.
    middle().mine_state_eltolt4 = middle().mine_state4 = state;
    auto gate = t.world.create<o_gate>(3000, 464);
    const double y = gate->y;
    const std::string what(mine_state_name(state));
    bool ceiling = false, floor_column = false;
    for (o_minecraft_pipe_block* b : all<o_minecraft_pipe_block>()) {
      // The gap stays open; nothing reaches down to the ground line.
      EXPECT_TRUE(b->y <= y - 264 || b->y >= y + 176) << what << " block at " << b->y;
      EXPECT_LT(b->y, t.g.GROUND_Y + 33) << what;
      EXPECT_EQ(b->gravel(), b->type == "gravel") << what;
      // Rows are 88 apart: the lowest ceiling block sits three rows above the gate's y and the
      // highest floor block two rows below. For a gate at 464 these are 200 and 640. The tolerance
      // of 4 allows for the random sideways jog.
      if (std::abs(b->x - 3000) <= 4 && b->y == y - 264) {
        ceiling = true;
        EXPECT_EQ(b->type, "stone") << what;
      }
      if (std::abs(b->x - 3000) <= 4 && b->y == y + 176) floor_column = true;
      if (state == M::dungeon) {
        EXPECT_NE(b->type, "field") << what;
      }
    }
    const bool dark = state == M::dungeon || state == M::dungeon_in;
    EXPECT_EQ(ceiling, dark) << what;
    EXPECT_TRUE(floor_column) << what;
  }
}

// The stones lie at 640 and 376, and the gravel starts at 102, off the rows by 10, so landing at
// exactly 288 shows that it is set onto its support and does not stop where a step happens to end.
// With the middle stone gone it comes to rest at 552.
TEST_F(DungeonTest, GravelFallsOntoTheBlockBelowAndAfterASmashOntoTheNextOne) {
  const double floor_row = 640;
  o_minecraft_pipe_block& low = block(3000, floor_row, "stone", true);
  o_minecraft_pipe_block& mid = block(3000, floor_row - 3 * 88, "stone", true);
  o_minecraft_pipe_block& gravel = block(3000, floor_row - 6 * 88 - 10, "gravel", false);
  frame(30);
  EXPECT_EQ(gravel.y, mid.y - 88);  // rests exactly on the stone
  EXPECT_EQ(gravel.y_speed, 0);
  mid.destroy();
  // It hangs until its next search for a support, at most 10 frames.
  const double hanging = gravel.y;
  int hung = 0;
  // Counts the frames up to and including the first one that moves the gravel. The cap of 20 ends
  // the loop if it never falls, and the upper bound below then fails.
  for (; hung < 20 && gravel.y == hanging; ++hung) frame();
  EXPECT_GE(hung, 1);
  EXPECT_LE(hung, 11);
  frame(40);
  EXPECT_EQ(gravel.y, low.y - 88);
}

// The stone is 500 to the side and higher up, so it is the nearest block but not in the gravel's
// column. The fall then ends at the floor row, 640.
TEST_F(DungeonTest, GravelWithNothingBelowStopsAtTheFloorRow) {
  o_minecraft_pipe_block& aside = block(2500, 100, "stone", true);
  o_minecraft_pipe_block& gravel = block(3000, 200, "gravel", false);
  frame(60);
  EXPECT_EQ(gravel.nearest.get(), &aside);  // the nearest block is no support
  EXPECT_EQ(gravel.y, 640);
}

// The second block lies exactly one row of 88 below the first. Only the covered one changes type;
// the top one has nothing over it and stays as it was.
TEST_F(DungeonTest, FieldBlocksUnderABlockLoseTheirGrass) {
  o_minecraft_pipe_block& top = block(3000, 464, "field", true);
  o_minecraft_pipe_block& under = block(3000, 552, "field", true);
  frame(16);
  EXPECT_EQ(top.type, "field");
  EXPECT_EQ(under.type, "field_b");
}

// A block at x 2913 grows to 2825 up to 3089 and holds the bomb's 3000. One at 3089 begins at 3001
// and one at 2823 ends at 2999, so each misses by one. The survivors are listed in the order they
// were created.
TEST_F(DungeonTest, ABombBlastRemovesEveryBlockWhoseGrownSquareHoldsIt) {
  struct Spot {
    double x, y;
    bool removed;
  };
  // The bomb at (3000, 400); a block's square grown by 88 reaches 88 beyond each side.
  const Spot spots[] = {{2913, 313, true},
                        {2999, 399, true},
                        {3089, 400, false},
                        {2823, 400, false},
                        {2950, 480, true}};
  for (const Spot& s : spots) block(s.x, s.y, "stone", true);
  auto bomb = t.world.create<test_blast>(3000, 400);
  minecraft_bomb_blast(*bomb);
  std::vector<double> left;
  for (o_minecraft_pipe_block* b : all<o_minecraft_pipe_block>()) left.push_back(b->x);
  EXPECT_EQ(left, (std::vector<double>{3089, 2823}));
  EXPECT_EQ(all<o_minecraft_bomb_particle>().size(), 20u);
  EXPECT_GE(all<o_minecraft_block_particle>().size(), 3u * 3);
  EXPECT_EQ(plays_of("snd_minecraftenvdest"), 1);  // one crunch at a time
}

// The cases mark where the bird's centre counts as a hit: 31 before the corner on both axes does
// and 33 before it does not; on the far sides 87 does and 89 does not.
TEST_F(DungeonTest, TheBirdSmashesABlockItFliesIntoAndIsHurtByIt) {
  damage(t.g);
  struct Case {
    double dx, dy;  // the bird's centre from the block's corner
    bool hit;
  };
  const Case cases[] = {{44, 44, true},   {-31, -31, true}, {87, 87, true},
                        {-33, 44, false}, {44, 89, false},  {89, 44, false}};
  for (const Case& c : cases) {
    t.world.destroy_all<o_minecraft_pipe_block>();
    t.world.destroy_all<o_szam_sebzes>();
    t.world.destroy_all<o_ruvo>();
    // Shake, numbers and blocks from the case before are cleared, so that a hit has to produce its
    // own.
    t.g.kamera_shake_dist = 0;
    frame();
    o_ruvo& b = bird(3000 + c.dx, 300 + c.dy);
    block(3000, 300, "stone", true);
    const double bx = b.x, by = b.y, x_speed = b.x_speed, y_speed = b.y_speed;
    // The block's own step judges the bird where the bird's step left it.
    o_minecraft_pipe_block& blk = *all<o_minecraft_pipe_block>().back();
    b.x = bx;
    b.y = by;
    // Stepping only the block keeps the bird's own movement out of the comparison: a change of
    // speed after this comes from the hit.
    blk.on_step();
    const auto numbers = all<o_szam_sebzes>();
    EXPECT_EQ(numbers.size(), c.hit ? 1u : 0u) << c.dx << ", " << c.dy;
    EXPECT_EQ(all<o_minecraft_pipe_block>().empty(), c.hit) << c.dx << ", " << c.dy;
    if (!c.hit || numbers.empty()) continue;
    EXPECT_DOUBLE_EQ(numbers[0]->number, t.g.damage_minecraft_block);
    // Between the bird and the block's centre, scattered as every hit number is.
    EXPECT_NEAR(numbers[0]->x, (bx + 3044) / 2, tuning::kHitNumberScatter);
    EXPECT_NEAR(numbers[0]->y, (by + 344) / 2, tuning::kHitNumberScatter);
    EXPECT_DOUBLE_EQ(t.g.kamera_shake_dist, 20);
    EXPECT_EQ(all<o_minecraft_bomb_particle>().size() % 13, 0u);
    // Thrown away from the block's centre.
    if (bx != 3044) {
      EXPECT_EQ(b.x_speed > x_speed, bx > 3044);
    }
    if (by != 344) {
      EXPECT_EQ(b.y_speed > y_speed, by > 344);
    }
  }
}

// The border for capturing lies between the two blocks, and -1 marks a darkness not captured yet.
// The entry at offset 506 of 1012 is half dark, matching the value set by hand; one step of 11
// adds about 0.011, which the tolerance of 0.02 covers.
TEST_F(DungeonTest, BlocksCaptureTheirDarknessAsTheyComeNear) {
  t.g.view_x = 0;
  o_minecraft_pipe_block& far = block(2200, 300, "stone", true);
  o_minecraft_pipe_block& near = block(2000, 300, "stone", true);
  t.g.dungeon_percent4 = 0.5;
  o_ground_hatso& m = middle();
  m.mine_state3 = M::dungeon_in;
  m.x = 506;
  frame();
  EXPECT_EQ(far.dungeon_percent, -1);
  EXPECT_NEAR(near.dungeon_percent, 0.5, 0.02);
}

// At 100 into the entry the ramp is at 684 - 384 * 100 / 450, about 599, so a rock at 600 is just
// inside the wall and one at 400 is in the open. A rock that breaks is destroyed and leaves ten
// particles and one sound.
TEST_F(DungeonTest, ARockThatMissesInsideTheWallShattersThere) {
  struct Case {
    M state;
    double dx, y;
    bool breaks;
  };
  const Case cases[] = {
      {M::dungeon, 500, 200, true},
      {M::dungeon_in, 100, 600, true},   // below the entry's ramp
      {M::dungeon_in, 100, 400, false},  // above it: it flies on into the cave mouth
      {M::ground, 500, 200, false},
  };
  for (const Case& c : cases) {
    t.world.destroy_all<o_minecraft_dungeon_wall_hitbox>();
    t.world.destroy_all<o_minecraft_block_particle>();
    t.audio.plays.clear();
    frame();
    t.world.create<o_minecraft_dungeon_wall_hitbox>(20000, 0)->state = c.state;
    auto rock = t.world.create<o_rock>(20000 + c.dx, c.y);
    rock->x = 20000 + c.dx;
    rock->y = c.y;
    auto test = t.world.create<o_rock_exp>(rock->x, rock->y);  // no bird: a miss
    test->owner = rock;
    // Called directly, with no frame after the rock and the wall are placed, so both are still
    // exactly where the case put them.
    test->on_step();
    const std::string what = std::string(mine_state_name(c.state)) + " " + std::to_string(c.y);
    EXPECT_EQ(rock.get() == nullptr, c.breaks) << what;
    EXPECT_EQ(all<o_minecraft_block_particle>().size(), c.breaks ? 10u : 0u) << what;
    EXPECT_EQ(plays_of("snd_snowcave"), c.breaks ? 1 : 0) << what;
    for (o_minecraft_block_particle* p : all<o_minecraft_block_particle>())
      EXPECT_TRUE(p->im == 6 || p->im == 7) << what;
    // A rock that flew on must not live into the next case's frame.
    if (rock) rock->destroy();
  }
}

}  // namespace
}  // namespace pp::testing

/*
 * Tests how pipes are cut, how the pieces that come off fall and hurt, and how the background
 * ruins are chosen and placed. A test sets flags on the game state, creates pipes, pieces and a
 * bird in the fixture's world, then calls a single step by hand or runs whole frames, and reads
 * back positions, damage numbers, sounds, explosions and particles. Cases in a loop share one
 * world, so leftovers that a later count or hit could pick up are destroyed or cleared first.
 * Random results are checked against ranges, over hundreds of repeats where both ends of the range
 * matter.
 */
#include "level/pipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "level/course_fixture.h"
#include "level/defeat.h"
#include "level/o_health_bar.h"
#include "level/o_szam_sebzes.h"
#include "level/op.h"
#include "menus/o_menu.h"
#include "shell/game_state.h"
#include "weapons/o_explosion.h"

namespace pp {
namespace {

// The two default pipes leave a gap from y = 300 to y = 500. They are 84 wide, so x = 1042 in the
// tests below is their centre line, and 450 tall, so the height expected after a cut is 450 minus
// how far the mouth or top has moved.
class PipeTest : public testing::CourseTest {
 protected:
  // An upper pipe with its mouth at y = 300 (reaching up to -150) and a lower pipe with its
  // top at y = 500, both from x = 1000 to 1084.
  o_pipe_down& upper(double x = 1000, double y = 300) { return *t.world.create<o_pipe_down>(x, y); }
  o_pipe_up& lower(double x = 1000, double y = 500) { return *t.world.create<o_pipe_up>(x, y); }
  // Answers "none" for kNoAsset before asking the asset table, so a missing sprite shows as a
  // readable mismatch in a failed expectation.
  std::string sprite_name(SpriteId s) const {
    return s == kNoAsset ? "none" : t.assets.sprite_info(s).name;
  }
  // Reads damage through the number objects that a hit puts into the world. Objects from an
  // earlier case would still be counted, so loops that expect exactly one hit destroy them first.
  std::vector<double> numbers() {
    std::vector<double> out;
    for (o_szam_sebzes* n : all<o_szam_sebzes>()) out.push_back(n->number);
    return out;
  }
  // A piece of an upper pipe, ready to hurt, with the bird on its middle sample.
  o_pipe_down2& piece_on_bird(double h) {
    auto piece = t.world.create<o_pipe_down2>(1000, 300);
    piece->h = h;
    // A new piece waits before it can hurt; zero skips that delay, so a single run_on_step is
    // enough for the hit.
    piece->wait = 0;
    bird(1000, 300);
    return *piece;
  }
};

TEST_F(PipeTest, BirdFlyingIntoAPipeCutsItAtLeastTheMinimum) {
  struct Case {
    bool upper;
    double px, py;  // the bird's next position
  };
  // 10 pixels above an upper pipe's mouth, 10 below a lower pipe's top: both cuts are short
  // of the minimum of 50 to 90.
  for (const Case& c : std::vector<Case>{{true, 1044, 290}, {false, 1044, 510}}) {
    SCOPED_TRACE(c.upper ? "upper" : "lower");
    t.world.destroy_all<o_pipe>();
    t.world.destroy_all<o_pipe_piece>();
    t.world.destroy_all<o_szam_sebzes>();
    // Starts from zero so that the shake checked below comes from this case's hit alone.
    t.g.kamera_shake_dist = 0;
    o_pipe& pipe = c.upper ? static_cast<o_pipe&>(upper()) : lower();
    // The bird starts 4 short of the tested x and moves 4 per frame, which puts it at c.px, c.py
    // on its next move. That speed of 4 becomes 3 after the hit.
    o_ruvo& b = bird(c.px - 4, c.py, 4, 0);
    pipe.run_on_begin_step();
    // Turns the pipe's movement back into the length cut: an upper pipe rises by exactly that
    // length, while a lower one sinks 12 further. The hit points alone would give 300 - 290 + 24 =
    // 34 and 510 - 500 = 10, so a result of 50 or more must come from the minimum.
    const double t_cut = c.upper ? 300 - pipe.y : pipe.y - 500 - 12;
    EXPECT_GE(t_cut, 50);
    EXPECT_LT(t_cut, 90);
    EXPECT_EQ(numbers(), std::vector<double>{t.g.damage_pipe});
    EXPECT_EQ(b.x_speed, 3);  // slowed to three quarters
    EXPECT_GE(t.g.kamera_shake_dist, 20);
    EXPECT_GE(t.world.count<o_particle>(), 2);
    if (c.upper) {
      ASSERT_EQ(t.world.count<o_pipe_down2>(), 1);
      EXPECT_FALSE(t.world.first<o_pipe_down2>()->torhet);  // it spares the bird that broke it
    } else {
      EXPECT_EQ(t.world.count<o_pipe_up2>(), 1);
    }
  }
}

// In normal play a bird exactly on the left edge (x = 1000) or on the mouth (y = 300) misses.
// Classic mode widens the pipe: a bird 30 to its left still hits, and below the mouth the border
// moves to 300 + 32, so 331 hits and 332 does not.
TEST_F(PipeTest, BirdTestIsStrictAndClassicPipesAreWider) {
  struct Case {
    bool classic;
    double px, py;
    bool hits;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {false, 1000, 250, false},  // on the left edge
      {false, 1000.5, 250, true},
      {false, 1042, 300, false},  // on the mouth
      {true, 970, 250, true},     // 30 beside the pipe
      {true, 1042, 331, true},
      {true, 1042, 332, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.px) + ", " + std::to_string(c.py));
    t.world.destroy_all<o_pipe>();
    t.g.classic_mode = c.classic;
    o_pipe_down& pipe = upper();
    pipe.w = 84;  // the same pipe in both modes
    bird(c.px, c.py);
    pipe.run_on_begin_step();
    // The hit is read from the pipe itself: a cut raises the mouth, so y is still 300 only after a
    // miss.
    EXPECT_EQ(pipe.y != 300, c.hits);
  }
}

TEST_F(PipeTest, ClassicBirdCrashesOnAPipe) {
  t.g.classic_mode = true;
  t.g.max_heart = 3;
  t.g.heart = 3;
  o_pipe_down& pipe = upper();
  bird(1040, 250);
  pipe.run_on_begin_step();
  // The crash takes 1.5 hearts, half of the full 3.
  EXPECT_EQ(t.g.heart, 1.5);
}

TEST_F(PipeTest, BirdHitSoundSaysWhatWasHit) {
  struct Case {
    std::string what;
    bool steel, egypt;
    double shield;
    std::string sound;
  };
  // The cases fix a priority: steel decides the sound even when the shield is up, and in Egypt a
  // shielded bird sounds like a plain one.
  const std::vector<Case> cases = {
      {"plain", false, false, 0, "snd_columnpunch"},
      {"shield", false, false, 0.5, "snd_columnhelemet"},
      {"shield in Egypt", false, true, 0.5, "snd_columnpunch"},
      {"steel", true, false, 0.5, "snd_steelpipehit"},
  };
  auto bar = t.world.create<o_health_bar>();
  t.g.HEALTHBAR = bar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_pipe>();
    t.audio.plays.clear();
    t.g.egyipt = c.egypt;
    bar->c2 = c.shield;
    o_pipe_down& pipe = upper();
    if (c.steel) pipe.type = "steel";
    bird(1040, 250);
    pipe.run_on_begin_step();
    EXPECT_EQ(plays_of(c.sound), 1);
    // The total rules out a second sound played beside the expected one.
    EXPECT_EQ(t.audio.plays.size(), 1u);
  }
}

// For the deep upper cut, t = 300 - 200 + 24 = 124, so y = 176 and h = 450 - 124 = 326; the piece
// is 124 - 18 = 106 long, centred at 176 + 62 + 10 = 248. For the deep lower cut, t = 100, so y =
// 612, h = 338 and s_y = 112; the piece is 100 - 24 = 76 long, centred at 500 + 38 = 538. A t
// below min_cut is raised to it: 34 becomes 60, and 10 becomes 70.
TEST_F(PipeTest, CutsShortenThePipeAndDropThePiece) {
  struct Case {
    std::string what;
    bool upper;
    double px, py, min_cut;
    double pipe_y, pipe_h, pipe_s_y;
    double piece_x, piece_y, piece_h;
  };
  const std::vector<Case> cases = {
      // Upper: t = y - py + 24; the pipe rises by t and the piece hangs below it.
      {"upper deep", true, 1042, 200, 50, 176, 326, 0, 1042, 248, 106},
      {"upper at the minimum", true, 1042, 290, 60, 240, 390, 0, 1042, 280, 42},
      // Lower: t = py - y; the top sinks by t + 12 and the piece stands above it.
      {"lower deep", false, 1042, 600, 50, 612, 338, 112, 1042, 538, 76},
      {"lower at the minimum", false, 1042, 510, 70, 582, 368, 82, 1042, 523, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_pipe>();
    t.world.destroy_all<o_pipe_piece>();
    o_pipe& pipe = c.upper ? static_cast<o_pipe&>(upper()) : lower();
    // Taken before the cut, because cut gives the pipe a cracked head and hands the old head on to
    // the piece as img_head1.
    const SpriteId head = pipe.img_head;
    auto piece = pipe.cut(c.px, c.py, c.min_cut);
    EXPECT_EQ(pipe.y, c.pipe_y);
    EXPECT_EQ(pipe.h, c.pipe_h);
    EXPECT_EQ(pipe.s_y, c.pipe_s_y);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->x, c.piece_x);
    EXPECT_EQ(piece->y, c.piece_y);
    EXPECT_EQ(piece->h, c.piece_h);
    EXPECT_EQ(piece->img_head1, head);
    EXPECT_EQ(sprite_name(piece->img_head2), "s_pipe_crack");
    EXPECT_EQ(sprite_name(pipe.img_head), "s_pipe_crack");
    EXPECT_TRUE(pipe.im_head1 == 0 || pipe.im_head1 == 1);
    // A hit on the centre line: no sideways push, so the zeros become 1; a lower piece is
    // pushed off its stump at 5 pixels per frame at least.
    EXPECT_EQ(piece->x_speed, c.upper ? 1 : 5);
    EXPECT_EQ(piece->dir_t, 1);
  }
}

// The sideways speed is minus a third of the distance from the centre line, scaled by the
// shortness: at px = 1084 that is -42 / 3 = -14, times 326 / 450, about -10.1. The spin is drawn
// between a tenth and a fifth of the distance with the same scaling, and takes the distance's
// sign.
TEST_F(PipeTest, OffCentreHitsSpinThePieceAwayFromTheHit) {
  struct Case {
    bool upper;
    double px, py;
    double x_speed;
    double dir_t_low, dir_t_high;
  };
  // Upper: t = 124, shortness 326/450. Lower: t = 50 (the minimum), shortness 400/450.
  const double upper_short = 326.0 / 450, lower_short = 400.0 / 450;
  // The lower factor leaves out the extra 12 that the pipe sinks: py = 520 gives t = 20, raised to
  // 50, and 450 - 50 = 400. At px = 1045 the distance of 3 would give a speed below 1 and a spin
  // below 0.6, so the least values 5 and 1 take over.
  const std::vector<Case> cases = {
      {true, 1084, 200, -14 * upper_short, 4.2 * upper_short, 8.4 * upper_short},
      {true, 1012, 200, 10 * upper_short, -6 * upper_short, -3 * upper_short},
      {false, 1012, 520, 10 * lower_short, -6 * lower_short, -3 * lower_short},
      {false, 1045, 520, -5, 1, 1},  // raised to the least speed and spin, same sign
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.px));
    t.world.destroy_all<o_pipe>();
    o_pipe& pipe = c.upper ? static_cast<o_pipe&>(upper()) : lower();
    auto piece = pipe.cut(c.px, c.py, 50);
    EXPECT_NEAR(piece->x_speed, c.x_speed, 1e-9);
    EXPECT_GE(piece->dir_t, c.dir_t_low - 1e-9);
    EXPECT_LE(piece->dir_t, c.dir_t_high + 1e-9);
  }
}

TEST_F(PipeTest, SteelPipesAndTheirPiecesUseSteelSprites) {
  o_pipe_down& pipe = upper();
  pipe.type = "steel";
  // Picks the sprites by type, so it has to run after type is set and before the sprites are read
  // or handed to a piece.
  pipe_type(pipe);
  EXPECT_EQ(sprite_name(pipe.image), "s_pipe_steel");
  EXPECT_EQ(sprite_name(pipe.img_head), "s_pipe_head_steel");
  auto piece = pipe.cut(1042, 200, 50);
  EXPECT_EQ(piece->type, "steel");
  EXPECT_EQ(sprite_name(piece->image), "s_pipe_steel");
  EXPECT_EQ(sprite_name(piece->img_head2), "s_pipe_crack_steel");
  EXPECT_EQ(sprite_name(pipe.img_head), "s_pipe_crack_steel");
  frame();  // and they draw
}

// The hit lies at the pipe's open end, where t is below every minimum listed, so the measured cut
// is the random minimum itself. A bomb takes at least 70 from an upper pipe, while the other cases
// start at 50.
TEST_F(PipeTest, EveryHitCutsAtLeastItsMinimum) {
  struct Case {
    std::string source;
    bool upper;
    std::function<void(o_pipe&, double, double)> hit;
    double low, high;  // the cut lies in [low, high)
  };
  const auto bomb = [](o_pipe& p, double x, double y) { p.hit_by_bomb(x, y); };
  const std::vector<Case> cases = {
      {"bomb", true, bomb, 70, 90},
      {"bomb", false, bomb, 50, 90},
      {"slingshot bird", true, [](o_pipe& p, double x, double y) { p.hit_by_slingshot_bird(x, y); },
       50, 90},
      {"blade", true, [](o_pipe& p, double x, double y) { p.hit_by_blade(x, y); }, 50, 90},
      {"break", false, [](o_pipe& p, double x, double y) { p.break_at(x, y, true); }, 50, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source + (c.upper ? " upper" : " lower"));
    double shortest = 1e9, longest = 0;
    // Enough repeats to come within 2 pixels of both ends: with an even draw over 40 pixels, the
    // chance that 300 tries miss the lowest 2 is 0.95 to the power 300, about 2 in ten million.
    for (int i = 0; i < 300; ++i) {
      t.world.destroy_all<o_pipe>();
      o_pipe& pipe = c.upper ? static_cast<o_pipe&>(upper()) : lower();
      // At the mouth of the upper pipe (t = 24), at the top of the lower one (t = 0).
      c.hit(pipe, 1042, c.upper ? 300 : 500);
      const double cut = c.upper ? 300 - pipe.y : pipe.y - 500 - 12;
      shortest = std::min(shortest, cut);
      longest = std::max(longest, cut);
    }
    EXPECT_GE(shortest, c.low);
    EXPECT_LT(shortest, c.low + 2);
    EXPECT_LT(longest, c.high);
    EXPECT_GT(longest, c.high - 2);
  }
}

// The borders themselves do not cut. A lower pipe needs x between 1000 and 1084 and y between 475
// and 694; an upper pipe needs y between -150 and 310. Most borders are tested with one value on
// the line and one just inside.
TEST_F(PipeTest, BreakOperationsCutOnlyWhereThePointLiesOnThePipe) {
  struct Case {
    bool upper;
    double px, py;
    bool cuts;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {false, 1042, 476, true},  // up to 25 above the top
      {false, 1042, 475, false},
      {false, 1000, 520, false},  // on the side
      {false, 1084, 520, false},
      {false, 1042, 693.5, true},  // above the ground line + 10
      {false, 1042, 694, false},
      {true, 1042, 309.5, true},  // up to 10 below the mouth
      {true, 1042, 310, false},
      {true, 1042, -149, true},
      {true, 1042, -150, false},
  };
  // clang-format on
  for (const bool steel : {false, true}) {  // a TNT blast breaks steel pipes too
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.px) + ", " + std::to_string(c.py) + (steel ? " steel" : ""));
      t.world.destroy_all<o_pipe>();
      // The counts below cover the whole world, so the previous case's blast and debris must go,
      // or a case that must not cut would still find an explosion.
      t.world.destroy_all<o_explosion>();
      t.world.destroy_all<o_particle>();
      t.audio.plays.clear();
      o_pipe& pipe = c.upper ? static_cast<o_pipe&>(upper()) : lower();
      if (steel) pipe.type = "steel";
      const double y_before = pipe.y;
      if (c.upper)
        pipe_tori_masik_pipe2(static_cast<o_pipe_down&>(pipe), c.px, c.py, true);
      else
        pipe_tori_masik_pipe(static_cast<o_pipe_up&>(pipe), c.px, c.py, true);
      EXPECT_EQ(pipe.y != y_before, c.cuts);
      EXPECT_EQ(t.world.count<o_explosion>(), c.cuts ? 1 : 0);
      // Without a cut there is no explosion to read, so the case ends here.
      if (!c.cuts) continue;
      const o_explosion* blast = t.world.first<o_explosion>();
      EXPECT_EQ(blast->erosseg, 0.2);
      EXPECT_EQ(sprite_name(blast->image), "s_blast_large");
      EXPECT_EQ(plays_of(steel ? "snd_steelpipefall" : "snd_columnfall"), 1);
      EXPECT_GE(t.world.count<o_particle>(), 2);
      EXPECT_LE(t.world.count<o_particle>(), 5);
    }
  }
}

TEST_F(PipeTest, DebrisComesInTwoToFivePieces) {
  std::vector<int> seen(7, 0);
  for (int i = 0; i < 400; ++i) {
    t.world.destroy_all<o_pipe>();
    t.world.destroy_all<o_particle>();
    upper().hit_by_bomb(1042, 200);
    // Counts above 5 share slot 6, which keeps the index within the seven slots and lets one sum
    // catch both too few and too many.
    ++seen[static_cast<size_t>(std::min(6, t.world.count<o_particle>()))];
  }
  EXPECT_EQ(seen[0] + seen[1] + seen[6], 0);
  for (int n = 2; n <= 5; ++n) EXPECT_GT(seen[static_cast<size_t>(n)], 0) << n;
}

// The sampled length is L = h - 20. The first point lies L / 2 - 20 below the centre and the next
// ones go up in steps of L divided by the number of points: for h = 200, L = 180, so 300 + 90 - 20
// = 370, then 310 and 250. Turning the piece by 90 turns these offsets with it, so 70 below
// becomes 70 to the right.
TEST_F(PipeTest, PieceSamplesAlongItsAxis) {
  struct Case {
    double h, direction;
    std::vector<Vec2> points;
  };
  const std::vector<Case> cases = {
      {20, 0, {{1000, 280}}},                                           // no length: one point
      {89, 0, {{1000, 314.5}}},                                         // L = 69: still one
      {160, 0, {{1000, 350}, {1000, 303.333333}, {1000, 256.666667}}},  // L = 140: three
      {200, 0, {{1000, 370}, {1000, 310}, {1000, 250}}},
      {200, 90, {{1070, 300}, {1010, 300}, {950, 300}}},  // lying on its side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    auto piece = t.world.create<o_pipe_down2>(1000, 300);
    piece->h = c.h;
    piece->direction = c.direction;
    const auto points = piece->samples();
    ASSERT_EQ(points.size(), c.points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-5);
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-5);
    }
    piece->destroy();
  }
}

// The damage is ceil((h - 20) / 90) steps at 0.02, or 0.05 in the castle, plus a fixed 0.02. A
// piece of 21 has a length of 1, which still counts as a whole step: 0.02 + 0.02 = 0.04. At 470
// there are five steps: 0.10 + 0.02 = 0.12.
TEST_F(PipeTest, FallingPieceDamageGrowsWithItsLength) {
  struct Case {
    double h;
    bool castle;
    double hearts;
  };
  const std::vector<Case> cases = {
      {200, false, 0.06},  // ceil(180 / 90) x 0.02 + 0.02
      {200, true, 0.12},   // 2 x 0.05 + 0.02
      {21, false, 0.04},
      {470, false, 0.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + (c.castle ? " castle" : ""));
    t.world.destroy_all<o_szam_sebzes>();
    t.world.destroy_all<o_pipe_piece>();
    t.g.castle = c.castle;
    // Must follow the change of castle, so that the damage values are worked out for this case's
    // setting.
    damage(t.g);
    piece_on_bird(c.h).run_on_step();
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_NEAR(numbers()[0], c.hearts, 1e-12);
    EXPECT_EQ(plays_of("snd_brickpunch"), 1);
    t.audio.plays.clear();
  }
}

// The first health segment decides: with no bar, or with c1 at 1, the bird is knocked (y_speed 10,
// kileng_ido 25); with c1 at 0.9 it is stunned instead, which creates an o_ruvo_rotate2. A running
// combo of 12 prevents the stun without bringing back the knock.
TEST_F(PipeTest, PieceKnocksAWholeBirdAndStunsADentedOne) {
  struct Case {
    std::string what;
    bool bar;
    double c1;
    int64_t combo;
    bool stunned, knocked;
  };
  const std::vector<Case> cases = {
      {"no health bar", false, 0, 0, false, true},
      {"first segment full", true, 1, 0, false, true},
      {"first segment dented", true, 0.9, 0, true, false},
      {"during a combo", true, 0.9, 12, false, false},
  };
  // The level controller first: its level start may make a bird and a health bar of its own.
  auto op = t.world.create<OP>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_pipe_piece>();
    t.world.destroy_all<o_ruvo_rotate2>();
    t.world.destroy_all<o_health_bar>();
    // The previous case's bar has been destroyed, so its handle is emptied too; the first case
    // needs a game with no health bar at all.
    t.g.HEALTHBAR = {};
    if (c.bar) {
      t.g.HEALTHBAR = t.world.create<o_health_bar>();
      t.g.HEALTHBAR->c1 = c.c1;
    }
    op->ruvo_combo = c.combo;
    piece_on_bird(200).run_on_step();
    EXPECT_EQ(t.world.count<o_ruvo_rotate2>(), c.stunned ? 1 : 0);
    EXPECT_EQ(t.g.RUVO->kileng_ido, c.knocked ? 25 : 0);
    EXPECT_EQ(t.g.RUVO->y_speed, c.knocked ? 10 : 0);
  }
}

// The numbers are not cleared between steps, so the count is a running total: 0 after steps 1 and
// 2, 1 after step 3, and still 1 after step 6 although the bird never leaves the piece.
TEST_F(PipeTest, PieceHurtsAtMostOnceAndNeverInItsFirstTwoFrames) {
  auto piece = t.world.create<o_pipe_down2>(1000, 300);
  piece->h = 200;
  o_ruvo& b = bird(1000, 300);
  for (int i = 1; i <= 6; ++i) {
    // The piece moves in its step, so the bird is put back on it each time; otherwise a missing
    // second hit could simply mean that they had drifted apart.
    b.x = piece->x;  // the bird stays on the piece
    b.y = piece->y;
    piece->run_on_step();
    EXPECT_EQ(numbers().size(), i < 3 ? 0u : 1u) << "frame " << i;
  }
}

TEST_F(PipeTest, FallingPiecesBreakThePipesTheyFallThrough) {
  // An upper pipe cut high up drops its piece onto the lower pipe below, which breaks in turn
  // and drops a lower piece; the explosions mark each break.
  o_pipe_down& top = upper();
  o_pipe_up& bottom = lower(1000, 450);
  top.cut(1042, 200, 50);
  bool bottom_broke = false;
  // Stops in the frame where the lower pipe's top leaves 450, so the new piece and the explosion
  // are looked for right after the break.
  for (int i = 0; i < 60 && !bottom_broke; ++i) {
    frame();
    bottom_broke = bottom.y != 450;
  }
  EXPECT_TRUE(bottom_broke);
  EXPECT_GE(t.world.count<o_pipe_up2>(), 1);
  EXPECT_GE(t.world.count<o_explosion>(), 1);
  EXPECT_EQ(t.world.first<o_explosion>()->erosseg, 0.2);
}

TEST_F(PipeTest, PiecesLandOnceAndLeaveBelowTheView) {
  auto piece = t.world.create<o_pipe_down2>(1000, 600);
  piece->h = 100;
  piece->y_speed = 10;
  // A piece that comes from a cut gets its image and heads there. This one is created directly, so
  // it takes them from the current pipe set before frame() runs.
  piece->image = t.g.pipe_sprite_pipe;
  piece->img_head1 = t.g.pipe_sprite_head;
  piece->img_head2 = t.g.pipe_sprite_crack;
  int landings = 0;
  for (int i = 0; i < 60 && t.world.exists<o_pipe_down2>(); ++i) {
    // Cleared before each frame, so plays_of counts that frame alone and the sum is the number of
    // landings over the whole fall.
    t.audio.plays.clear();
    frame();
    landings += plays_of("snd_columnfall");
  }
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(t.world.exists<o_pipe_down2>());
}

// The hit 30 to either side of the centre line sends the piece over the stump to the left or to
// the right, and the same limits on its spin must hold both ways, hence the absolute value.
TEST_F(PipeTest, LowerPieceTipsOverTheStumpAndSpinsBoundedEitherWay) {
  for (const double side : {-30.0, 30.0}) {
    SCOPED_TRACE(side);
    t.world.destroy_all<o_pipe>();
    t.world.destroy_all<o_pipe_piece>();
    o_pipe_up& pipe = lower();
    auto piece = handle_cast<o_pipe_up2>(pipe.cut(1042 + side, 600, 50));
    ASSERT_TRUE(piece);
    const double start_y = piece->y;
    frame();
    EXPECT_NEAR(piece->y, start_y, 1) << "it rests on the stump at first";
    double fastest = 0;
    // The handle turns empty once the piece is gone. That can happen inside frame(), so it is
    // tested again before dir_t is read.
    for (int i = 0; i < 60 && piece; ++i) {
      frame();
      if (piece) fastest = std::max(fastest, std::abs(piece->dir_t));
    }
    EXPECT_LE(fastest, 10 * 1.05);
    EXPECT_GT(fastest, 5);
  }
}

TEST_F(PipeTest, OceanLowerPipesBobAboutTheirTopAfterACut) {
  t.g.ocean = true;
  o_pipe_up& pipe = lower();
  // Follows the pipe for 200 frames and keeps its largest distance from the rest point. The upper
  // limits of 20 and 25 show that the swing stays bounded; the lower ones, half a pixel less, show
  // that it really reaches that far, which a pipe standing still would fail.
  const auto bob_range = [&](double rest_x, double rest_y) {
    double dx = 0, dy = 0;
    for (int i = 0; i < 200; ++i) {
      frame();
      dx = std::max(dx, std::abs(pipe.x - rest_x));
      dy = std::max(dy, std::abs(pipe.y - rest_y));
    }
    EXPECT_LE(dx, 20);
    EXPECT_GT(dx, 19.5);
    EXPECT_LE(dy, 25);
    EXPECT_GT(dy, 24.5);
  };
  bob_range(1000, 500);
  // The pipe has drifted by now, so the cut is placed relative to where it is: on its centre line
  // and 100 below its top.
  pipe.cut(pipe.x + 42, pipe.y + 100, 50);
  // The cut moves the rest height to the new top. If create_y kept its old value, the bobbing
  // would pull the shortened pipe back up towards 500.
  EXPECT_EQ(pipe.create_y, pipe.y);
  bob_range(1000, pipe.create_y);
}

// The pipes stand on either side of the limit, one pixel each way from x = -350, so one frame
// removes the first and keeps the second.
TEST_F(PipeTest, PipesGoBehindTheView) {
  upper(-351);
  lower(-349);
  frame();
  EXPECT_FALSE(t.world.exists<o_pipe_down>());
  EXPECT_TRUE(t.world.exists<o_pipe_up>());
}

// The hint sits on the pipe's centre line, 1000 + 42, and 80 above the mouth, 300 - 80. A negative
// tnt_alp keeps it hidden. Its distance swings by 6 around 85 with the frame count: after 30
// frames it is 85 + 6 sin(6), about 83.3.
TEST_F(PipeTest, TntHintFollowsTheMouthAndStaysHiddenWithoutATnt) {
  o_pipe_down& pipe = upper();
  frame(30);
  EXPECT_EQ(pipe.tnt_x, 1042);
  EXPECT_EQ(pipe.tnt_y, 220);
  EXPECT_LT(pipe.tnt_alp, 0);
  EXPECT_NEAR(pipe.tnt_tav, 85 + 6 * std::sin(30.0 / 5), 1e-9);
  EXPECT_GE(pipe.tnt_dir, -5);
  EXPECT_LT(pipe.tnt_dir, 5);
}

// The blade's two segments are sampled every 20 pixels, and the first sample inside the rectangle
// gives the y. The x is the centre line moved back 20 against the blade's travel: 1042 - 20 = 1022
// going right, 1062 going left. On the diagonal, 140 along gives x = 998.99, still outside, and
// 160 along gives x = 1013.1, y = 386.9, inside. In the end point case the samples stop at y =
// 460, and 440 itself is not tested.
TEST_F(PipeTest, BladeCutPoint) {
  struct Case {
    std::string what;
    std::array<Vec2, 3> blade;
    bool hits;
    Vec2 point;
  };
  // The pipe's rectangle: x 1000 to 1084, y 0 to 450.
  const std::vector<Case> cases = {
      {"left to right", {{{900, 100}, {1200, 100}, {1300, 100}}}, true, {1022, 100}},
      {"right to left", {{{1200, 200}, {900, 200}, {800, 200}}}, true, {1062, 200}},
      {"second segment",
       {{{800, 500}, {900, 500}, {1100, 300}}},
       true,
       {1042 - 20 * std::sqrt(0.5), 500 - 160 * std::sqrt(0.5)}},
      {"standing still: no sample", {{{1042, 100}, {1042, 100}, {1042, 100}}}, false, {}},
      {"its end is no sample", {{{1042, 520}, {1042, 440}, {1042, 440}}}, false, {}},
      {"beside it", {{{800, 100}, {950, 100}, {950, 600}}}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto point = blade_cut_point(c.blade, 1000, 0, 84, 450);
    ASSERT_EQ(point.has_value(), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(point->x, c.point.x, 1e-9);
    EXPECT_NEAR(point->y, c.point.y, 1e-9);
  }
}

// The hit sets the timer, which is still set after 14 frames and empty after the 15th.
TEST_F(PipeTest, BladeCutIgnoresThePipeFor15Frames) {
  o_pipe_down& pipe = upper();
  pipe.hit_by_blade(1042, 200);
  EXPECT_TRUE(pipe.timer);
  frame(14);
  EXPECT_TRUE(pipe.timer);
  frame();
  EXPECT_FALSE(pipe.timer);
}

class RuinTest : public testing::CourseTest {};

// The highest picture is 0 below 10 wins and 2 from 10 to 29; from 30 on it is 3 plus one for
// every further 15 wins, so 75 wins give 3 + 45 / 15 = 6, up to 8 at 105. From 120 wins picture 0
// no longer comes up.
TEST_F(RuinTest, MorePicturesAsThePlayerWins) {
  struct Case {
    int64_t wins;
    int64_t lowest, highest;
  };
  const std::vector<Case> cases = {
      {0, 0, 0},  {9, 0, 0},  {10, 0, 2}, {29, 0, 2},  {30, 0, 3},  {45, 0, 4},
      {60, 0, 5}, {75, 0, 6}, {90, 0, 7}, {105, 0, 8}, {119, 0, 8}, {120, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wins);
    t.g.stat_ruvo = c.wins;
    // Start values outside the range of pictures, so the first ruin replaces both.
    int64_t lowest = 99, highest = -1;
    for (int i = 0; i < 300; ++i) {
      auto ruin = t.world.create<o_pipe_ruins>(0, 790);
      lowest = std::min(lowest, ruin->im);
      highest = std::max(highest, ruin->im);
      ruin->destroy();
    }
    EXPECT_EQ(lowest, c.lowest);
    EXPECT_EQ(highest, c.highest);
  }
}

// A ruin above y = 790 counts as far and must have a depth of at least 120.
TEST_F(RuinTest, PlacedNearOrFarOnDepthsOf15) {
  int far = 0;
  for (int i = 0; i < 400; ++i) {
    auto ruin = t.world.create<o_pipe_ruins>(0, 790);
    EXPECT_EQ(std::fmod(ruin->depth, 15), 0);
    EXPECT_GE(ruin->depth, 60);
    EXPECT_LE(ruin->depth, 150);
    if (ruin->y < 790) {
      ++far;
      EXPECT_GE(ruin->depth, 120);
    }
    EXPECT_GT(ruin->scale, 0.37);
    EXPECT_LE(ruin->scale, 0.78);
    ruin->destroy();
  }
  // The limits lie 40 either side of 100, a quarter of the 400 ruins. With a chance of one in four
  // the usual spread is about 9, so a random run stays well within them.
  EXPECT_GT(far, 60);
  EXPECT_LT(far, 140);
}

// A ruin that leaves on the left comes back on the right when ruins belong to the map or the title
// is showing, and is removed otherwise. Classic mode removes it even with pipe_ruins_in_map set.
TEST_F(RuinTest, LeavingTheViewWrapsOrGoes) {
  struct Case {
    std::string what;
    bool ruins_in_map, menu_title, classic;
    bool wraps;
  };
  const std::vector<Case> cases = {
      {"level 1", false, false, false, false},
      {"slingshot range", true, false, false, true},
      {"under the title", false, true, false, true},
      {"classic mode", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.world.destroy_all<o_pipe_ruins>();
    t.world.destroy_all<o_menu>();
    t.g.pipe_ruins_in_map = c.ruins_in_map;
    t.g.classic_mode = c.classic;
    if (c.menu_title) t.world.create<o_menu>()->eltolas_y = 0;
    auto ruin = t.world.create<o_pipe_ruins>(-190, 790);
    // The step may destroy the ruin, which empties the handle, so the loop tests it before each
    // call.
    for (int i = 0; i < 3 && ruin; ++i) ruin->run_on_step();
    ASSERT_EQ(static_cast<bool>(ruin), c.wraps);
    if (c.wraps) {
      EXPECT_GT(ruin->x, 640);  // beyond the right edge
    }
  }
}

}  // namespace
}  // namespace pp

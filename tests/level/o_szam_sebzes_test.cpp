/*
 * Checks the numbers that pop up at a hit and also carry its damage to the heart. A number is
 * created first and given its damage afterwards; in the next frame it takes that from `g().heart`,
 * turns into the value to show, and from then on is drawn, swells, fades and removes itself. The
 * tests therefore count frames exactly, with a small entity making hits at a chosen step and
 * noting the heart it sees. Defeat and classic mode must leave the heart alone, and the last tests
 * look at the glyphs handed to the graphics backend.
 */
#include "level/o_szam_sebzes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/defeat.h"
#include "level/hud_fixture.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"

namespace pp {
namespace {

// Makes hit numbers in its step of one frame, as a pipe or a weapon does, and records the
// heart it sees in each step, as OP does.
struct test_damage_source final : kind<test_damage_source> {
  static constexpr std::string_view kName = "test_damage_source";
  std::vector<double> damages;
  // Counted from 0, so the default makes the hits in the second step, after one step with
  // untouched health.
  int64_t hit_frame = 1;
  int64_t frame = 0;
  std::vector<double> heart_seen;
  void on_step() {
    heart_seen.push_back(g().heart);
    // The counter moves on in every step and matches once, so one source makes its hits a single
    // time.
    if (frame++ != hit_frame) return;
    // The damage is set after creation, which is early enough because it is taken a frame later.
    // During a defeat or in classic mode the returned handle is empty, so this source must not
    // make hits then.
    for (double d : damages) world().create<o_szam_sebzes>(x, y)->number = d;
  }
};

class HitNumberTest : public testing::HudTest {
 protected:
  HitNumberTest() { t.g.heart = t.g.max_heart = 3; }
};

struct Landing {
  std::vector<double> damages;
  double heart_after;
};

TEST_F(HitNumberTest, DamageLandsOneFrameAfterTheHitAndSeveralInOneFrameAreSummed) {
  for (const Landing& c :
       std::vector<Landing>{{{0.05}, 2.95}, {{0.05, 0.1}, 2.85}, {{0.025, 0.025, 0.025}, 2.925}}) {
    SCOPED_TRACE(::testing::PrintToString(c.damages));
    t.g.heart = 3;
    t.world.destroy_all<test_damage_source>();
    // Numbers outlive their landing by many frames, so those of the previous row would spoil the
    // count below.
    t.world.destroy_all<o_szam_sebzes>();
    auto source = t.world.create<test_damage_source>(300, 400);
    source->damages = c.damages;
    run_frames(2);  // the hits are made in the second frame's step
    EXPECT_DOUBLE_EQ(t.g.heart, 3) << "no damage in the frame of the hit";
    EXPECT_EQ(t.world.count<o_szam_sebzes>(), static_cast<int>(c.damages.size()));
    t.run_frame();
    EXPECT_NEAR(t.g.heart, c.heart_after, 1e-12);
    // A watcher stepping before the hit numbers sees the whole loss at once, in that frame.
    ASSERT_EQ(source->heart_seen.size(), 3u);
    // Index 1 is the step that made the hits, index 2 the step after: the heart is already lowered
    // when the source steps, so the subtraction comes before the steps of that frame.
    EXPECT_DOUBLE_EQ(source->heart_seen[1], 3);
    EXPECT_NEAR(source->heart_seen[2], c.heart_after, 1e-12);
    run_frames(5);
    EXPECT_NEAR(t.g.heart, c.heart_after, 1e-12) << "each number subtracts once";
  }
}

// In the first two cases the number removes itself while being created; in the third it exists
// already and must vanish without taking its damage.
enum class Block { defeat_at_creation, classic_mode_at_creation, defeat_before_it_lands };

TEST_F(HitNumberTest, NoDamageDuringTheDefeatOrInClassicMode) {
  for (Block b : {Block::defeat_at_creation, Block::classic_mode_at_creation,
                  Block::defeat_before_it_lands}) {
    SCOPED_TRACE(static_cast<int>(b));
    // A defeat left from an earlier case would also block the number that the third case needs to
    // exist.
    t.world.destroy_all<o_ruvo_rotate>();
    t.g.classic_mode = b == Block::classic_mode_at_creation;
    if (b == Block::defeat_at_creation) t.world.create<o_ruvo_rotate>();
    t.g.heart = 3;
    auto hit = t.world.create<o_szam_sebzes>(100, 100);
    if (b == Block::defeat_before_it_lands) {
      ASSERT_TRUE(hit);
      // A whole heart, so damage that slipped through would plainly show as 2 instead of 3.
      hit->number = 1;
      t.world.create<o_ruvo_rotate>();
    } else {
      EXPECT_FALSE(hit) << "removed itself at once";
    }
    run_frames(2);
    EXPECT_DOUBLE_EQ(t.g.heart, 3);
    EXPECT_EQ(t.world.count<o_szam_sebzes>(), 0);
  }
}

TEST_F(HitNumberTest, ShowsTheDamageTimesAThousandLargerForBiggerValues) {
  struct Shown {
    double damage;
    double value;
  };
  std::vector<double> sizes;
  // Values are rounded to whole numbers: 0.0004 gives 0.4 and shows 0, 1.2345 gives 1234.5 and
  // shows 1235.
  for (const Shown& c :
       std::vector<Shown>{{0.025, 25}, {0.05, 50}, {0.1, 100}, {0.0004, 0}, {1.2345, 1235}}) {
    SCOPED_TRACE(c.damage);
    auto hit = t.world.create<o_szam_sebzes>(100, 100);
    hit->number = c.damage;
    t.run_frame();
    EXPECT_TRUE(hit->applied);
    // Landing overwrites the damage in `number` with the shown value, so after this frame the
    // field no longer holds hearts.
    EXPECT_DOUBLE_EQ(hit->number, c.value);
    sizes.push_back(hit->text_size());
  }
  // These indexes are the rows for 0.1 and 0.05, so the order of the table matters here.
  EXPECT_GT(sizes[2], sizes[1]);
  EXPECT_LT(sizes[2] / sizes[1], 1.1) << "only slightly larger";
}

TEST_F(HitNumberTest, SwellsForEightFramesThenShrinksAwayFading) {
  auto hit = t.world.create<o_szam_sebzes>(100, 100);
  hit->number = 0.05;
  double peak = 0;
  int peak_frame = 0, frames = 0;
  double last_alpha = 1;
  // The handle turns false once the number has removed itself; the limit of 100 ends the loop if
  // that does not happen.
  while (hit && frames < 100) {
    t.run_frame();
    // Counted before the check, so the total includes the frame in which the number disappears.
    ++frames;
    if (!hit) break;
    // Strictly greater, so the first frame to reach the peak is the one kept.
    if (hit->scale > peak) peak = hit->scale, peak_frame = frames;
    EXPECT_LE(hit->alp, last_alpha + 1e-12) << "fades without a jump, frame " << frames;
    last_alpha = hit->alp;
  }
  EXPECT_EQ(peak_frame, 8);
  EXPECT_NEAR(peak, 1.256, 1e-9);
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 25);
}

TEST_F(HitNumberTest, TakesOneOfTheFourColoursAndAComboNumberKeepsChanging) {
  std::vector<Color> palette;
  for (auto hex : o_szam_sebzes::kColours) palette.push_back(make_color_hex(std::string(hex)));
  auto in_palette = [&](Color c) {
    return std::find(palette.begin(), palette.end(), c) != palette.end();
  };
  auto combo = t.world.create<o_szam_sebzes>(100, 100);
  combo->combo = true;
  combo->number = 0.025;
  int changes = 0;
  Color before = combo->col;
  for (int i = 0; i < 12 && combo; ++i) {
    EXPECT_TRUE(in_palette(combo->col));
    t.run_frame();
    // Drawing the same colour twice running is not counted as a change, which is why more than 3
    // in 12 frames is enough.
    if (combo && !(combo->col == before)) ++changes, before = combo->col;
  }
  EXPECT_GT(changes, 3);
}

TEST_F(HitNumberTest, ScattersAroundThePointOfTheHitAndDrawsOnlyOnceApplied) {
  const FontId digits = font("FONT_21", 38, 50), outline = font("FONT_21_bg", 38, 50);
  auto source = t.world.create<test_damage_source>(300, 500);
  source->damages = {0.05};
  // The hit falls in the first drawn frame, so the second is the one in which it lands and
  // appears.
  source->hit_frame = 0;
  draw_frame();
  EXPECT_TRUE(backend.of(ImageKind::font, digits).empty()) << "nothing shown before it lands";
  draw_frame();
  const o_szam_sebzes* hit = t.world.first<o_szam_sebzes>();
  ASSERT_NE(hit, nullptr);
  EXPECT_LE(std::abs(hit->x - 300), 20);
  EXPECT_LE(std::abs(hit->y - 500), 20);
  // "50" in three layers: a shadow and the outline in the outline font, the digits on top.
  ASSERT_EQ(backend.of(ImageKind::font, digits).size(), 2u);
  const auto layers = backend.of(ImageKind::font, outline);
  ASSERT_EQ(layers.size(), 4u);
  // Each layer has two digits, so indexes 0 and 2 are the "5" of the shadow and the "5" of the
  // outline.
  EXPECT_DOUBLE_EQ(layers[0].x - layers[2].x, 4) << "the shadow lies 4 pixels right";
  EXPECT_EQ(layers[0].color, (Color{0x54, 0x72, 0xaf}));
  EXPECT_EQ(layers[2].color, (Color{0x1a, 0x1c, 0x2c})) << "a dark rim reads over blasts";
  EXPECT_EQ(backend.of(ImageKind::font, digits)[0].color, (Color{0xff, 0x1c, 0x5f}))
      << "a single hit always shows in the first colour";
}

// Three numbers of one blast land in one frame at one point: each takes a line of its own, and
// none is dimmed by the dungeon's darkening.
TEST_F(HitNumberTest, NumbersOfOneBlastStackClearOfEachOtherAndStayBrightInTheDungeon) {
  const FontId digits = font("FONT_21", 38, 50);
  // The id is not needed here, but the shadow and the outline are drawn in this font.
  font("FONT_21_bg", 38, 50);
  t.g.minecraft = true;
  t.g.dungeon_percent = 0.5;
  t.g.force = 255;  // half dark
  for (int i = 0; i < 3; ++i) t.world.create<o_szam_sebzes>(300, 500)->number = 0.05;
  t.run_frame();
  draw_frame();
  const auto drawn = backend.of(ImageKind::font, digits);
  ASSERT_EQ(drawn.size(), 6u);  // "50" three times
  std::vector<double> tops;
  // Every second glyph starts a new "50", so this takes one height for each number.
  for (size_t i = 0; i < drawn.size(); i += 2) tops.push_back(drawn[i].y);
  // Sorted because the order of drawing need not be the order of the lines on the screen.
  std::sort(tops.begin(), tops.end());
  for (size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], 40) << i;
  EXPECT_EQ(drawn[0].color, (Color{0xff, 0x1c, 0x5f}));
}

}  // namespace
}  // namespace pp

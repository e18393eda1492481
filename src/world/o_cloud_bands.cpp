/*
 * Scrolls and draws endless rows of cloud tiles. The base type holds a scroll offset that grows by
 * the band's speed and wraps at one tile, and draw_band lays enough copies of the image side by
 * side to fill the view. The concrete kinds choose their band through become, then add what sets
 * them apart: a tilt applied by hand for the upper one, a sway in the garden for the low one.
 */
#include "world/o_cloud_bands.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/o_sky.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_cloud_top_ol{"s_cloud_top_ol"};
constexpr SpriteName s_cloud_top_bg{"s_cloud_top_bg"};
constexpr SpriteName s_cloud_2{"s_cloud_2"};

struct BandTuning {
  const SpriteName* image;
  double depth;
  double normal, classic;  // pixels per frame
  bool divided;            // by the time divisor
  int tiles, tiles_landscape;
};

// Indexed by the CloudBand value, so the rows must stay in the order upper, rear, low.
const std::array<BandTuning, 3> kBands{{
    {&s_cloud_top_ol, tuning::kUpperCloudDepth, 14, 10.22, true, 3, 4},
    {&s_cloud_top_bg, tuning::kRearCloudDepth, 9, 6.57, true, 3, 4},
    {&s_cloud_2, tuning::kLowCloudDepth, 6, 4.38, false, 3, 5},
}};

const BandTuning& tuning_of(CloudBand b) {
  return kBands[static_cast<size_t>(b)];
}

}  // namespace

void a_cloud_band::on_create() {
  parallax = true;
  x = rng().irandom(static_cast<int>(tuning::kSceneryTile));
}

void a_cloud_band::become(CloudBand b) {
  band = b;
  depth = tuning_of(b).depth;
}

// With a time divisor of 2 the upper band goes 14 / 2 = 7 pixels a frame in normal play, while the
// low one keeps its 6.
double a_cloud_band::speed() const {
  const GameState& s = g();
  const BandTuning& t = tuning_of(band);
  double v = s.classic_mode ? t.classic : t.normal;
  if (band == CloudBand::low && s.zombie_back) v += tuning::kLowCloudGardenSpeedUp;
  return t.divided ? v / s.ido_oszto : v;
}

// With zombie_back set, the two top bands are left out and the low one stays, unless low_res or
// egyipt hides it.
bool a_cloud_band::hidden() const {
  const GameState& s = g();
  if (band == CloudBand::low) return s.low_res || s.egyipt;
  return (s.fruit_ninja_map && fruit_backdrop_up(world())) || s.minecraft || s.zombie_back;
}

void a_cloud_band::on_step() {
  x += speed();
  // Takes off whole tiles at once: 2.5 tiles become 0.5. As the tiles are all alike, the jump
  // can't be seen.
  if (x > tuning::kSceneryTile) x -= std::floor(x / tuning::kSceneryTile) * tuning::kSceneryTile;
}

void a_cloud_band::draw_band(double dx, double top, double tilt_depth) {
  if (hidden()) return;
  const SpriteId image = assets().get(*tuning_of(band).image);
  if (image == kNoAsset) return;
  const GameState& s = g();
  const BandTuning& t = tuning_of(band);
  // A growing x moves the row left; dx moves it right.
  const double left = s.view_x - tuning::kCloudBandMargin - x + dx;
  // Tilt and sway can pull the row's end into view, so the width to cover grows by both.
  const double right = view().x + view().w + std::abs(tilt_depth * s.doles_x) + std::abs(dx);
  const int tiles =
      tiles_to_cover(left, tuning::kSceneryTile, right, s.landscape ? t.tiles_landscape : t.tiles);
  for (int k = 0; k < tiles; ++k)
    draw().sprite(image, 0, left + k * tuning::kSceneryTile, top, tuning::kSceneryScale,
                  tuning::kSceneryScale);
}

void o_cloud_top_ol::on_create() {
  become(CloudBand::upper);
  // Drawn over the pipes, but tilted as a nearer layer: shifted by hand.
  parallax = false;
  kamu_depth = tuning::kUpperCloudTiltDepth;
}

void o_cloud_top_ol::on_draw() {
  // The same depth goes to draw_band, so that the row is widened for this shift. The offset is set
  // back to zero afterwards to keep it off later drawing.
  draw().set_offset(-kamu_depth * g().doles_x, -kamu_depth * g().doles);
  draw_band(0, y, kamu_depth);
  draw().set_offset(0, 0);
}

void o_cloud_top_bg::on_draw() {
  draw_band(0, y, depth);
}

void o_cloud_2::on_create() {
  become(CloudBand::low);
  // Must follow become, which sets the depth. The flag is read once here for depth and height, but
  // every frame for speed and sway.
  if (g().zombie_back) {
    depth = tuning::kLowCloudGardenDepth;
    y -= tuning::kLowCloudGardenRaise;
  }
}

void o_cloud_2::on_step() {
  time += 1;
}

void o_cloud_2::on_draw() {
  double top = y + tuning::kLowCloudDy;
  double sway = 0;
  if (g().zombie_back) {
    constexpr double kTau = 2 * std::numbers::pi;
    // The two sines have periods of their own and both start at 0, so the band sets out from its
    // resting place.
    sway = tuning::kLowCloudSwayX * std::sin(kTau * time / tuning::kLowCloudSwayPeriodX);
    top += tuning::kLowCloudSwayY * std::sin(kTau * time / tuning::kLowCloudSwayPeriodY);
  }
  draw_band(sway, top, depth);
}

}  // namespace pp

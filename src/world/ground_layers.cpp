/*
 * Scrolls and draws the four ground strips. Each step adds a layer's speed to x and takes off
 * whole tiles, and each draw lays the tiles out from that same x, so both must use one tile width.
 * The level's flags pick a theme; theme and layer together pick the image, height and opacity from
 * one table, while the layer alone picks the speeds from another. On the block world the scroll is
 * still kept here, but tile width, tile states and drawing go to the dungeon hooks. The front
 * layer also holds the far water, which the far layer asks it to draw, and the blown sand.
 */
#include "world/ground_layers.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "world/o_sky.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_ground{"s_ground"};
constexpr SpriteName s_ground_hatso{"s_ground_hatso"};
constexpr SpriteName s_ground_hatso3{"s_ground_hatso3"};
constexpr SpriteName s_ground_egypt1{"s_ground_egypt1"};
constexpr SpriteName s_ground_egypt2{"s_ground_egypt2"};
constexpr SpriteName s_egyipt_sand{"s_egyipt_sand"};
constexpr SpriteName s_ground_ocean1{"s_ground_ocean1"};
constexpr SpriteName s_ground_ocean2{"s_ground_ocean2"};
constexpr SpriteName s_ground_ocean3{"s_ground_ocean3"};
constexpr SpriteName s_ground_ocean_far{"s_ground_ocean_far"};
constexpr SpriteName s_ground_wheat1{"s_ground_wheat1"};
constexpr SpriteName s_ground_wheat2{"s_ground_wheat2"};
constexpr SpriteName s_ground_wheat4{"s_ground_wheat4"};
constexpr SpriteName s_ground_castle1{"s_ground_castle1"};
constexpr SpriteName s_ground_castle3{"s_ground_castle3"};
constexpr SpriteName s_ground_garden1{"s_ground_garden1"};
constexpr SpriteName s_ground_garden2{"s_ground_garden2"};
constexpr SpriteName s_ground_garden3{"s_ground_garden3"};
constexpr SpriteName s_ground_garden4{"s_ground_garden4"};
constexpr SpriteName s_ground_hulla1{"s_ground_hulla1"};
constexpr SpriteName s_ground_hulla2{"s_ground_hulla2"};
constexpr SpriteName s_ground_hulla3{"s_ground_hulla3"};
constexpr SpriteName s_ground_hulla4{"s_ground_hulla4"};
constexpr SpriteName s_ground_abird1{"s_ground_abird1"};
constexpr SpriteName s_ground_abird2{"s_ground_abird2"};
constexpr SpriteName s_ground_abird3{"s_ground_abird3"};
constexpr SpriteName s_ground_abird4{"s_ground_abird4"};
constexpr SpriteName s_ground_shade{"s_ground_shade"};
constexpr SpriteName s_ground_shade_castle{"s_ground_shade_castle"};

// The order is that of the rows in kLooks, since the value is used as the row index; a new theme
// needs its row at the same place.
enum class Theme { plain, egypt, ocean, wheat, castle, garden, hulla, abird };

// The first flag that is set wins, so the order decides when several are. The block world has no
// theme of its own and counts as plain unless another flag is set.
Theme theme_of(const GameState& s) {
  if (s.egyipt) return Theme::egypt;
  if (s.ocean) return Theme::ocean;
  if (s.buza_map) return Theme::wheat;
  if (s.castle) return Theme::castle;
  if (s.zombie_back) return Theme::garden;
  if (s.hulla) return Theme::hulla;
  if (s.abird_map) return Theme::abird;
  return Theme::plain;
}

// One layer's strip on one theme; no image means the layer draws nothing there.
struct StripLook {
  const SpriteName* image = nullptr;
  double dy = 0;        // pixels below the layer's y
  double alpha = 1;     // opacity
  bool waves = false;   // rides on the layer's wave
  bool shaded = false;  // only while shading is on
};

// Rows by theme, columns front to far; a panorama's frame count is its sprite's.
const std::array<std::array<StripLook, 4>, 8> kLooks{{
    {{{&s_ground, 0}, {&s_ground_hatso, 0}, {&s_ground_hatso, 0}, {&s_ground_hatso3, 0}}},
    {{{&s_ground_egypt1, -208},
      {&s_ground_egypt2, -16},
      {&s_ground_egypt2, -16},
      {&s_ground_egypt2, -32}}},
    {{{&s_ground_ocean1, 6, 0.7, true},
      {&s_ground_ocean2, -12, 1, true},
      {&s_ground_ocean3, -8, 0.8, true},
      {}}},
    {{{&s_ground_wheat1, -208},
      {&s_ground_wheat2, -108},
      {&s_ground_wheat2, -110},
      {&s_ground_wheat4, -110}}},
    {{{&s_ground_castle1, 0}, {}, {&s_ground_castle3, -4}, {}}},
    {{{&s_ground_garden1, -208},
      {&s_ground_garden2, -30},
      {&s_ground_garden3, -60},
      {&s_ground_garden4, -400}}},
    {{{&s_ground_hulla1, -55},
      {&s_ground_hulla2, -70},
      {&s_ground_hulla3, -31},
      {&s_ground_hulla4, -42, 1, false, true}}},
    {{{&s_ground_abird1, 0},
      {&s_ground_abird2, -96},
      {&s_ground_abird3, -90},
      {&s_ground_abird4, -90}}},
}};

// Both indices come straight from enum values and are not checked; the table must keep one row per
// Theme and one column per GroundLayer.
const StripLook& look_of(const GameState& s, GroundLayer layer) {
  return kLooks[static_cast<size_t>(theme_of(s))][static_cast<size_t>(layer)];
}

struct LayerTuning {
  double depth, normal, ocean, classic;  // speeds in pixels per frame
  double wave_rate, wave_height;         // radians per frame, pixels
};

// One row per GroundLayer, front to far. The classic speeds are 0.73 of the normal ones, for
// example 13 * 0.73 = 9.49 for the front.
constexpr std::array<LayerTuning, 4> kLayers{{
    {tuning::kFrontGroundDepth, 13, 9, 9.49, 0.1, 20},
    {tuning::kMiddleGroundDepth, 11, 13, 8.03, 1.0 / 11, 19},
    {tuning::kBackGroundDepth, 9, 8, 6.57, 1.0 / 12, 18},
    {tuning::kFarGroundDepth, 8, 6, 5.84, 1.0 / 13, 17},
}};

const LayerTuning& tuning_of(GroundLayer layer) {
  return kLayers[static_cast<size_t>(layer)];
}

bool themed(const GameState& s) {
  return theme_of(s) != Theme::plain;
}

// A sand tile's frame: 0 the thin sand, 1 the dense.
int64_t random_sand_frame(Random& rng) {
  return rng.random(1) < tuning::kSandThinChance ? 0 : 1;
}

// How many tiles a strip from `left` draws: the count its look asks for, and more where a wide
// view (or its tilt) would show the sky past the last one.
int strip_tiles(const GameState& s, const View& v, double left, double tile, double depth) {
  // The cast drops the fraction before one is added: a cover of 2.5 asks for 3 tiles, and so does
  // a cover of 2.
  const double cover = s.landscape
                           ? tuning::kLandscapeCoverTiles
                           : (themed(s) ? tuning::kThemedCoverTiles : tuning::kPlainCoverTiles);
  // A tilt moves the layer sideways in proportion to its depth, so the strip must reach that much
  // past the view's right edge.
  const double right = v.x + v.w + std::abs(depth * s.doles_x);
  return tiles_to_cover(left, tile, right, static_cast<int>(cover) + 1);
}

}  // namespace

void a_ground::on_create() {
  parallax = true;
  // For a ground layer x is the scroll offset into the first tile, not a place in the world; the
  // strip's left edge is worked out from it at each draw.
  x = rng().irandom(tuning::kGroundStartOffsets);
  pc = rng().irandom(tuning::kGroundStartFrames);
  hullam_t = rng().random(2 * std::numbers::pi);
}

// The depth must be set during creation, because create_ground_layers reads it right afterwards to
// raise the back layers.
void a_ground::become(GroundLayer l) {
  layer = l;
  depth = tuning_of(l).depth;
}

// When ocean and classic mode are both on, the front ground takes its classic speed but the layers
// behind take their ocean speed: 9.49 for the front, 13 for the middle.
double a_ground::speed() const {
  const GameState& s = g();
  const LayerTuning& t = tuning_of(layer);
  if (layer == GroundLayer::front) return s.classic_mode ? t.classic : s.ocean ? t.ocean : t.normal;
  return s.ocean ? t.ocean : s.classic_mode ? t.classic : t.normal;
}

double a_ground::tile_width() const {
  const GameState& s = g();
  if (s.minecraft) return dungeon_tile_width(*this);
  // The castle's far layer draws nothing but keeps the default tile.
  if (!themed(s) || (s.castle && layer == GroundLayer::far)) return tuning::kPlainGroundTile;
  return tuning::kThemedGroundTile;
}

void a_ground::on_step() {
  const GameState& s = g();
  const double tile = tile_width();
  // The speed is per frame and ido_oszto divides it, so 13 pixels become 6.5 at a divisor of 2.
  x += speed() / s.ido_oszto;
  // On the block world's middle layer, with tiles of 1012 pixels, an x of 1005 plus 11 gives 1016:
  // one wrap, and x goes on at 4. A step longer than a tile counts several wraps at once.
  const double wraps = std::floor(x / tile);
  if (wraps > 0) {
    x -= wraps * tile;
    if (themed(s)) pc += static_cast<int64_t>(wraps);
  }
  // Called on every step, even with no wrap, because the dungeon's darkness follows the offset
  // within a tile. It has to come after the wrap, when x is below the tile width again.
  if (s.minecraft) step_dungeon_tiles(*this, static_cast<int>(wraps));
  if (s.ocean) {
    const LayerTuning& t = tuning_of(layer);
    hullam_t += t.wave_rate / s.ido_oszto;
    hullam_y = t.wave_height * std::sin(hullam_t);
  }
}

void a_ground::draw_strip() {
  const GameState& s = g();
  if (s.minecraft) {
    draw_dungeon_strip(*this);
    return;
  }
  const StripLook& look = look_of(s, layer);
  if (look.image == nullptr || (look.shaded && s.no_shade)) return;
  const SpriteId image = assets().get(*look.image);
  // Without an image there is no frame count or height to work with, so the strip is skipped
  // before either is read.
  if (image == kNoAsset) return;
  const int frames = assets().sprite_info(image).frames;
  const bool panorama = themed(s);
  // Beyond the first tile, the back layers overlap their tiles by a pixel more each: no seam.
  const double overlap = panorama && layer != GroundLayer::front ? 1 : 0;
  const double tile = tile_width();
  const double left = s.view_x - tuning::kGroundMargin - x;
  const double top = y + look.dy + (look.waves ? hullam_y : 0);
  // Tiles lie tile - overlap apart, so the count is taken with that smaller step; the full width
  // would overrate how far the strip reaches.
  const int tiles = strip_tiles(s, view(), left, tile - overlap, depth);
  // The front strip's last row goes on down to the view's bottom edge, opaque even where the
  // strip is see-through water: nothing shows through the deep water under the surface.
  const double strip_h = assets().sprite_info(image).h;
  const double below = view().y + view().h + tuning::kGroundMargin + std::abs(depth * s.doles) -
                       (top + strip_h * tuning::kGroundScale);
  for (int k = 0; k < tiles; ++k) {
    // When x wraps, pc goes up by one, so the picture that was second becomes the first and the
    // panorama runs on without a jump.
    const double frame = panorama ? static_cast<double>((pc + k) % frames) : 0;
    const double tx = left + k * tile - k * overlap;
    draw().sprite(image, frame, tx, top, tuning::kGroundScale, tuning::kGroundScale, 0, kWhite,
                  look.alpha);
    // The source part is a single pixel row, so its vertical scale equals the height to fill in
    // pixels. Its source width is divided by the scale to come out one tile wide.
    if (layer == GroundLayer::front && below > 0)
      draw().sprite_part(image, frame, 0, strip_h - 1, tile / tuning::kGroundScale, 1, tx,
                         top + strip_h * tuning::kGroundScale, tuning::kGroundScale, below, 0,
                         kWhite, 1);
  }
}

// The far layer's ocean entry in kLooks is empty, so draw_strip would show nothing there. If no
// front ground exists, the far water is left out.
void o_ground_hatso3::on_draw() {
  if (g().ocean) {
    // The far water belongs to the front ground but lies behind the pipes.
    if (o_ground* front = world().first<o_ground>()) front->draw_far_water();
    return;
  }
  draw_strip();
}

void o_ground::on_create() {
  become(GroundLayer::front);
  hullam_t2 = rng().random(2 * std::numbers::pi);
  // All the sand frames are drawn now, because on_step afterwards replaces only the last one at
  // each wrap.
  for (int k = 0; k < tuning::kSandFrames; ++k) sand_frame(k) = random_sand_frame(rng());
}

// Lets the separate sand fields be used as an array, for reading and writing alike. k must lie
// from 0 to kSandFrames - 1; it is not checked.
int64_t& o_ground::sand_frame(int k) {
  std::array<int64_t*, tuning::kSandFrames> frames{&xx_sand_num1, &xx_sand_num2, &xx_sand_num3,
                                                   &xx_sand_num4, &xx_sand_num5};
  return *frames[static_cast<size_t>(k)];
}

void o_ground::on_step() {
  const GameState& s = g();
  if (s.ocean) {
    // A plain remainder is enough here, with no tile counter, because each far water tile shows
    // the same frame.
    xx = std::fmod(xx + tuning::kFarWaterSpeed / s.ido_oszto, tuning::kThemedGroundTile);
    hullam_t2 += tuning_of(GroundLayer::front).wave_rate / s.ido_oszto;
    hullam_y2 = tuning_of(GroundLayer::front).wave_height * std::sin(hullam_t2);
  }
  if (s.egyipt) {
    sand_time += tuning::kSandTimeRate;
    // Maps the sine from -1..1 to kSandMinAlpha..1. With a minimum of 0.3, a sine of 0 gives 0.5 *
    // 0.7 + 0.3 = 0.65, and the speed below then gets half of kSandGust.
    sand_alp = (std::sin(sand_time) + 1) / 2 * (1 - tuning::kSandMinAlpha) + tuning::kSandMinAlpha;
    // Denser sand blows faster.
    xx_sand += tuning::kSandSpeed +
               tuning::kSandGust * (sand_alp - tuning::kSandMinAlpha) / (1 - tuning::kSandMinAlpha);
    while (xx_sand >= tuning::kThemedGroundTile) {
      xx_sand -= tuning::kThemedGroundTile;
      // Moves each frame one tile to the left in rising order, so that a value is read before it
      // is overwritten; the last tile then gets a new random frame.
      for (int k = 0; k + 1 < tuning::kSandFrames; ++k) sand_frame(k) = sand_frame(k + 1);
      sand_frame(tuning::kSandFrames - 1) = random_sand_frame(rng());
    }
  }
}

void o_ground::on_draw() {
  const GameState& s = g();
  // The sand is drawn before the strip, so the ground covers it where they overlap, while the
  // shade comes last and lies over the ground.
  if (s.egyipt && !s.no_shade) draw_sand();
  draw_strip();
  if (!s.no_shade && !s.minecraft && !s.ocean && !s.zombie_back && !s.hulla) draw_shade();
}

// Uses the front ground's own y, which is not raised like the back layers', but the far layer's
// depth for the tilt, since it is drawn during that layer's turn.
void o_ground::draw_far_water() {
  const SpriteId image = assets().get(s_ground_ocean_far);
  if (image == kNoAsset) return;
  const double tile = tuning::kThemedGroundTile;
  const double left = g().view_x - tuning::kGroundMargin - xx;
  const double top = y + tuning::kFarWaterDy + hullam_y2;
  const int tiles = strip_tiles(g(), view(), left, tile, tuning_of(GroundLayer::far).depth);
  for (int k = 0; k < tiles; ++k)
    draw().sprite(image, 0, left + k * tile, top, tuning::kGroundScale, tuning::kGroundScale);
}

void o_ground::draw_sand() {
  const SpriteId image = assets().get(s_egyipt_sand);
  if (image == kNoAsset) return;
  const double left = g().view_x - tuning::kSandMargin - xx_sand;
  const double right = view().x + view().w + std::abs(depth * g().doles_x);
  // Each sand tile has its own stored frame, so the count may not pass kSandFrames, however wide
  // the view is.
  const int tiles = std::min(
      tiles_to_cover(left, tuning::kThemedGroundTile, right,
                     g().landscape ? tuning::kSandTilesLandscape : tuning::kSandTilesPortrait),
      tuning::kSandFrames);
  for (int k = 0; k < tiles; ++k)
    draw().sprite(image, static_cast<double>(sand_frame(k)), left + k * tuning::kThemedGroundTile,
                  y + tuning::kSandDy, tuning::kGroundScale, tuning::kGroundScale, 0, kWhite,
                  sand_alp);
}

void o_ground::draw_shade() {
  const SpriteId image = assets().get(g().castle ? s_ground_shade_castle : s_ground_shade);
  if (image == kNoAsset) return;
  const double width = assets().sprite_info(image).w;
  // A single image is stretched over the whole view: 100 pixels wide in a view of 500, it is
  // scaled by 5. It starts at the view's edge and so does not scroll.
  draw().sprite(image, 0, view().x, y, view().w / width, 1, 0, kWhite, tuning::kGroundShadeAlpha);
}

// GROUND_Y must be set before this call. The front ground stays at that height; the others go up
// by their depth times kBackLayerRaise, after creation has given them their depth.
void create_ground_layers(Ctx& ctx) {
  const double ground_y = ctx.g->GROUND_Y;
  World& world = *ctx.world;
  world.create<o_ground>(0, ground_y);
  auto raise = [](auto layer) {
    if (layer) layer->y -= layer->depth * tuning::kBackLayerRaise;
  };
  raise(world.create<o_ground_hatso>(0, ground_y));
  raise(world.create<o_ground_hatso2>(0, ground_y));
  raise(world.create<o_ground_hatso3>(0, ground_y + tuning::kFarGroundBelow));
}

}  // namespace pp

/*
 * Runs the block world: it spawns the scenery, scrolls the dungeon ceiling and tests points
 * against dungeon walls. The map object resets the shared dungeon values, creates the ceiling and
 * then adds trees once and animals at intervals. The ceiling is a queue of seven tiles, each with
 * a state, an image and a frame; when a tile has scrolled by, the queue shifts and a new last tile
 * is chosen to follow the ground layer. The wall hitbox is separate and answers whether a point
 * lies inside a tile's solid shape.
 */
#include "world/o_minecraft_map.h"

#include <array>
#include <cmath>

#include "level/o_ruvo.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "world/ground_layers.h"
#include "world/o_minecraft_decorations.h"
#include "world/o_sky.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_minecraft_ceil_in{"s_minecraft_ceil_in"};
constexpr SpriteName s_minecraft_ceil_inside{"s_minecraft_ceil_inside"};
constexpr SpriteName s_minecraft_ceil_out{"s_minecraft_ceil_out"};

// Ground has no ceiling, so it yields kNoAsset, which on_draw takes as a gap.
int ceiling_image(const Assets& assets, MineState s) {
  switch (s) {
    case MineState::dungeon_in:
      return assets.get(s_minecraft_ceil_in);
    case MineState::dungeon_out:
      return assets.get(s_minecraft_ceil_out);
    case MineState::dungeon:
    case MineState::dungeon_plus:
      return assets.get(s_minecraft_ceil_inside);
    case MineState::ground:
      break;
  }
  return kNoAsset;
}

// This and the next two helpers let numbered fields be used as arrays. Index k must mean the same
// tile in all three, from left to right, and the pointers are valid only as long as c is.
std::array<MineState*, 7> states(o_minecraft_dungeoun_ceil& c) {
  return {&c.mine_state,  &c.mine_state2, &c.mine_state3, &c.mine_state4,
          &c.mine_state5, &c.mine_state6, &c.mine_state7};
}
std::array<int*, 7> images(o_minecraft_dungeoun_ceil& c) {
  return {&c.mine_img,  &c.mine_img2, &c.mine_img3, &c.mine_img4,
          &c.mine_img5, &c.mine_img6, &c.mine_img7};
}
std::array<int64_t*, 7> frames(o_minecraft_dungeoun_ceil& c) {
  return {&c.im, &c.im2, &c.im3, &c.im4, &c.im5, &c.im6, &c.im7};
}

}  // namespace

// ---- o_minecraft_map ----

void o_minecraft_map::on_create() {
  GameState& s = g();
  // The dungeon values live in the shared game state, so each new map starts them afresh.
  s.dungeon_percent = 0;
  s.dungeon_percent4 = 0;
  s.force = tuning::kMineForce;
  s.slot_in_dungeon = 0;
  // The ceiling's x is a scroll offset and not a place in the world, hence 0.
  world().create<o_minecraft_dungeoun_ceil>(0, tuning::kMineCeilY);
}

void o_minecraft_map::on_step() {
  // Comes before the minecraft check, so under the main menu the map neither ages nor goes away,
  // even with the flag off.
  if (main_menu_up(world())) return;
  if (!g().minecraft) {
    destroy();
    return;
  }
  time += 1;
  const double right = view().x + view().w;
  const double ground_y = g().GROUND_Y;
  if (time == tuning::kMapTreeFrame) place_trees();
  if (time % tuning::kMapPigPeriod == 0 && rng().random(1) < tuning::kMapAnimalChance)
    world().create<o_minecraft_pig>(
        right + tuning::kMapAhead + rng().random(tuning::kMapAnimalSpread),
        ground_y + tuning::kMapAnimalBelow);
  // The phase sets creepers off from the pigs' beat, which falls on multiples of kMapPigPeriod.
  if (time % tuning::kMapCreeperPeriod == tuning::kMapCreeperPhase &&
      rng().random(1) < tuning::kMapAnimalChance)
    world().create<o_minecraft_creeper>(
        right + tuning::kMapAhead + rng().random(tuning::kMapAnimalSpread),
        ground_y + tuning::kMapAnimalBelow);
}

void o_minecraft_map::place_trees() {
  const double right = view().x + view().w;
  // One row of kTreeSpread view widths shared out evenly, the same length by which a passed tree
  // jumps ahead. Slots that lose the draw stay empty, which makes the row uneven.
  const double spacing = tuning::kTreeSpread * view().w / tuning::kMapTrees;
  for (int i = 0; i < tuning::kMapTrees; ++i)
    if (rng().random(1) < tuning::kMapTreeChance)
      world().create<o_minecraft_tree>(right + tuning::kMapAhead + spacing * i,
                                       g().GROUND_Y + tuning::kMapTreeBelow);
}

// ---- o_minecraft_dungeoun_ceil ----

void o_minecraft_dungeoun_ceil::on_create() {
  depth = tuning::kMineCeilDepth;
  parallax = true;
}

void o_minecraft_dungeoun_ceil::on_step() {
  const GameState& s = g();
  if (!s.minecraft) {
    destroy();
    return;
  }
  x += tuning::kMineCeilSpeed;
  if (x < tuning::kMineCeilTile) return;
  // Taking one tile off x moves the row right by a tile, and the shift below moves each tile one
  // place left. With x at a tile plus 2, tile 3 stood at 2 tiles - 2; as tile 2 with x = 2 it
  // still does.
  x -= tuning::kMineCeilTile;
  const o_ground_hatso* middle = world().first<o_ground_hatso>();
  // Without that ground layer the ceiling is chosen as if over open ground.
  const MineState middle3 = middle != nullptr ? middle->mine_state3 : MineState::ground;
  const auto st = states(*this);
  const auto img = images(*this);
  const auto fr = frames(*this);
  const MineState old = *st[6];
  // Runs upwards so that each entry is read before it is overwritten. State, image and frame must
  // move together.
  for (size_t k = 0; k + 1 < st.size(); ++k) {
    *st[k] = *st[k + 1];
    *img[k] = *img[k + 1];
    *fr[k] = *fr[k + 1];
  }
  *st[6] = next_ceiling_tile(old, middle3, main_menu_up(world()));
  *img[6] = ceiling_image(assets(), *st[6]);
  *fr[6] = rng().irandom(tuning::kMineCeilInsideFrames);
}

void o_minecraft_dungeoun_ceil::on_draw() {
  const GameState& s = g();
  const Color tint = dungeon_darken(s, kWhite);
  const double left = s.view_x - tuning::kGroundMargin - x;
  const auto img = images(*this);
  // A wide view needs the seventh tile too.
  const double right = view().x + view().w + std::abs(depth * s.doles_x);
  // Capped at the seven tiles that exist, as a larger count would read past the arrays.
  const int tiles =
      std::min(tiles_to_cover(left, tuning::kMineCeilTile, right, s.landscape ? 6 : 3),
               static_cast<int>(img.size()));
  const auto fr = frames(*this);
  for (int k = 0; k < tiles; ++k) {
    const int image = *img[static_cast<size_t>(k)];
    if (image == kNoAsset) continue;
    const int frames_there = assets().sprite_info(image).frames;
    // The stored frame was drawn from the inside image's range, but the in and out images may have
    // fewer frames: 5 in an image of 3 becomes 2.
    const double frame = static_cast<double>(*fr[static_cast<size_t>(k)] % frames_there);
    // Snapped to quarter pixels: 10.3 * 4 = 41.2 rounds to 41, which gives 10.25.
    draw().sprite(image, frame, std::round((left + k * tuning::kMineCeilTile) * 4) / 4, y,
                  tuning::kGroundScale, tuning::kGroundScale, 0, tint);
  }
}

// ---- o_minecraft_dungeon_wall_hitbox ----

void o_minecraft_dungeon_wall_hitbox::on_step() {
  x += tuning::kWallDrift;
  // Nothing is thrown at a tile that has passed the view.
  if (x + tuning::kMineMiddleTile < view().x - tuning::kWallGoneBehind) destroy();
}

// Whether the point is inside the solid part of this tile, between its top y and the ground. The
// comparisons are strict, so a point right on the outline is outside.
bool o_minecraft_dungeon_wall_hitbox::holds(double px, double py) const {
  const double ground_y = g().GROUND_Y;
  if (!(py > y && py < ground_y)) return false;
  const double ramp_top = y + tuning::kWallRampTop;
  const double tile = tuning::kMineMiddleTile;
  const double ramp = tuning::kWallRampWidth;
  switch (state) {
    case MineState::dungeon:
    case MineState::dungeon_plus:
      return px > x && px < x + tile;
    case MineState::dungeon_in:
      // A ramp rising from the ground at the tile's left edge to ramp_top, then the wall.
      if (px > x + ramp && px < x + tile) return true;
      // With a ramp 100 wide, ground at 500 and ramp_top at 300, the slope halfway along is at 500
      // - 0.5 * 200 = 400: a point at 450 is inside, one at 350 is free.
      return px > x && px < x + ramp && py > ground_y - (px - x) / ramp * (ground_y - ramp_top);
    case MineState::dungeon_out:
      // The wall, then a ramp falling to the ground at the tile's right edge.
      if (px > x && px < x + tile - ramp) return true;
      // The mirror image: the slope starts at ramp_top where the wall ends and reaches ground_y at
      // the tile's right edge.
      return px > x + tile - ramp && px < x + tile &&
             py > ramp_top + (px - (x + tile - ramp)) / ramp * (ground_y - ramp_top);
    case MineState::ground:
      return false;
  }
  return false;
}

}  // namespace pp

/*
 * Keeps and draws the tiled ground strips of the minecraft level. The middle and front layers each
 * hold a short row of tile states with matching images; on a wrap the row moves one place left and
 * a new state is chosen for its right end. The middle layer leads, choosing with random draws, and
 * the front follows the middle's third tile. step_dungeon_tiles advances the rows and stores the
 * dungeon percentages in GameState, while draw_dungeon_strip only reads the rows. The slot and
 * gate queries answer from the middle layer, the wall query from the hitboxes made as it wraps.
 */
#include "world/dungeon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/o_gate.h"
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
#include "world/o_minecraft_map.h"
#include "world/o_minecraft_particles.h"
#include "world/o_minecraft_pipe_block.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_minecraft_middle[] = {
    SpriteName{"s_minecraft_middle_ground"}, SpriteName{"s_minecraft_middle_in"},
    SpriteName{"s_minecraft_middle_inside"}, SpriteName{"s_minecraft_middle_out"}};
constexpr SpriteName s_minecraft_front[] = {
    SpriteName{"s_minecraft_front_ground"}, SpriteName{"s_minecraft_front_in"},
    SpriteName{"s_minecraft_front_inside"}, SpriteName{"s_minecraft_front_out"}};
constexpr SpriteName s_minecraft_back{"s_minecraft_back"};

// The image of a ground tile's state; "dungeon+" is the ceiling's alone.
int tile_image(const Assets& assets, const SpriteName (&images)[4], MineState s) {
  // The state's numeric value is the index, so the image arrays must keep the enum's order.
  // Anything above 3 shares the last image, which keeps the lookup inside the four entries.
  const auto i = std::min(static_cast<size_t>(s), size_t{3});
  return assets.get(images[i]);
}

// These helpers list separately named fields from left to right as pointers into the live layer,
// so writing through them changes the layer itself. Entry k of states, images and delayed must
// mean the same tile.
std::array<MineState*, 4> states(o_ground_hatso& m) {
  return {&m.mine_state, &m.mine_state2, &m.mine_state3, &m.mine_state4};
}
std::array<int*, 4> images(o_ground_hatso& m) {
  return {&m.mine_img, &m.mine_img2, &m.mine_img3, &m.mine_img4};
}
std::array<MineState*, 4> delayed(o_ground_hatso& m) {
  return {&m.mine_state_eltolt, &m.mine_state_eltolt2, &m.mine_state_eltolt3,
          &m.mine_state_eltolt4};
}
std::array<MineState*, 6> states(o_ground& f) {
  return {&f.mine_state,  &f.mine_state2, &f.mine_state3,
          &f.mine_state4, &f.mine_state5, &f.mine_state6};
}
std::array<int*, 6> images(o_ground& f) {
  return {&f.mine_img, &f.mine_img2, &f.mine_img3, &f.mine_img4, &f.mine_img5, &f.mine_img6};
}

// Every tile takes its right neighbour's state and image; the last keeps its own until the
// caller gives it the new one.
template <size_t N>
void shift(const std::array<MineState*, N>& s, const std::array<int*, N>& img) {
  // Going upwards matters: each neighbour is read before it is overwritten. States A, B, C, D
  // become B, C, D, D, and the caller then replaces the second D.
  for (size_t k = 0; k + 1 < N; ++k) {
    *s[k] = *s[k + 1];
    *img[k] = *img[k + 1];
  }
}

// Rounds to the nearest 1 / kMineQuarterPixel; if that were 4, 10.3 would become 10.25.
double quarter_pixel(double v) {
  return std::round(v * tuning::kMineQuarterPixel) / tuning::kMineQuarterPixel;
}

// One wrap of the middle layer: the row shifts, the new last tile is chosen from the state of the
// one before it, and a wall hitbox is made for it, whatever its state.
void wrap_middle(o_ground_hatso& m) {
  World& world = m.world();
  GameState& s = m.g();
  const auto st = states(m);
  const auto img = images(m);
  const MineState old = *st[3];
  shift(st, img);
  // The draw is passed as a function, so a random number is used up only when next_middle_tile
  // asks for one.
  Random& rng = m.rng();
  *st[3] =
      next_middle_tile(old, main_menu_up(world), [&rng](double p) { return rng.random(1) < p; });
  *img[3] = tile_image(m.assets(), s_minecraft_middle, *st[3]);
  // The copy takes the states as they stand when the delay ends, not as they were at this wrap, so
  // wraps in between show up in it too.
  m.after(tuning::kMineDelayFrames, [&m] {
    const auto now = states(m);
    const auto later = delayed(m);
    for (size_t k = 0; k < now.size(); ++k) *later[k] = *now[k];
  });
  // The wall of the new tile, at its left edge.
  const double left =
      s.view_x - tuning::kGroundMargin + 3 * tuning::kMineMiddleTile - std::round(m.x);
  if (auto wall = world.create<o_minecraft_dungeon_wall_hitbox>(left, 0)) wall->state = *st[3];
}

// The tiles a layer starts with show their state's image too.
template <size_t N>
void fill_images(const Assets& assets,
                 const SpriteName (&names)[4],
                 const std::array<MineState*, N>& s,
                 const std::array<int*, N>& img) {
  for (size_t k = 0; k < N; ++k)
    if (*img[k] == kNoAsset) *img[k] = tile_image(assets, names, *s[k]);
}

// Images are filled before the wraps because a wrap shifts them along with the states. The
// percentages and the gate state come last, so they describe the row after the shift.
void step_middle(o_ground_hatso& m, int wraps) {
  fill_images(m.assets(), s_minecraft_middle, states(m), images(m));
  for (int i = 0; i < wraps; ++i) wrap_middle(m);
  GameState& s = m.g();
  // The wide view takes its percentage from the second tile instead of the first; dungeon_percent4
  // uses the third in either case.
  const bool wide = m.view().w > tuning::kMineWideView;
  s.dungeon_percent = dungeon_percent_of(wide ? m.mine_state2 : m.mine_state, m.x);
  s.dungeon_percent4 = dungeon_percent_of(m.mine_state3, m.x);
  // A narrow view gets the delayed copy of the fourth tile, so the gate sees a change there later
  // than in a wider view.
  m.m_mine_dungeon_state_gate =
      m.view().w < tuning::kMineGateView ? m.mine_state_eltolt4 : m.mine_state4;
}

void step_front(o_ground& f, int wraps) {
  // The middle's third tile is read once and serves all the wraps of this call. With no middle
  // layer it counts as ground, so no new dungeon can begin, and one already begun is not ended by
  // it.
  const o_ground_hatso* middle = f.world().first<o_ground_hatso>();
  const MineState middle3 = middle != nullptr ? middle->mine_state3 : MineState::ground;
  fill_images(f.assets(), s_minecraft_front, states(f), images(f));
  for (int i = 0; i < wraps; ++i) {
    const auto st = states(f);
    const auto img = images(f);
    const MineState old = *st[5];
    shift(st, img);
    *st[5] = next_front_tile(old, middle3, main_menu_up(f.world()));
    *img[5] = tile_image(f.assets(), s_minecraft_front, *st[5]);
  }
}

// A row of tiles from the layer's left edge, each at its own image; the front's last row runs
// on down to the view's bottom edge.
template <size_t N>
void draw_tiles(
    a_ground& layer, const std::array<int*, N>& img, int count, double tile, double top) {
  const GameState& s = layer.g();
  const Color tint = dungeon_darken(s, kWhite);
  // The row slides left as layer.x grows, and a wrap moves the states along to match.
  const double left = s.view_x - tuning::kGroundMargin - layer.x;
  const bool front = layer.layer == GroundLayer::front;
  for (int k = 0; k < count && k < static_cast<int>(N); ++k) {
    const int image = *img[static_cast<size_t>(k)];
    if (image == kNoAsset) continue;
    const double tx = quarter_pixel(left + k * tile);
    layer.draw().sprite(image, 0, tx, top, tuning::kGroundScale, tuning::kGroundScale, 0, tint);
    if (!front) continue;
    const SpriteInfo& info = layer.assets().sprite_info(image);
    const double bottom = top + (info.h - info.origin_y) * tuning::kGroundScale;
    const double below = layer.view().y + layer.view().h + tuning::kGroundMargin +
                         std::abs(layer.depth * s.doles) - bottom;
    // The image's bottom pixel row, one pixel high, is stretched by the missing height, so its
    // vertical scale is the distance itself. With bottom at 700 and a target of 760 it is drawn 60
    // high; if the image already reaches far enough, nothing is added.
    if (below > 0)
      layer.draw().sprite_part(image, 0, 0, info.h - 1, info.w, 1, tx, bottom, tuning::kGroundScale,
                               below, 0, tint);
  }
}

// The back has no states: each tile is the sprite's two frames side by side, giving six draws in
// landscape and four otherwise.
void draw_back(a_ground& layer) {
  const GameState& s = layer.g();
  const SpriteId image = layer.assets().get(s_minecraft_back);
  if (image == kNoAsset) return;
  const Color tint = dungeon_darken(s, kWhite);
  const double left = s.view_x - tuning::kGroundMargin - layer.x;
  const int tiles = s.landscape ? 3 : 2;
  for (int k = 0; k < tiles; ++k)
    for (int frame = 0; frame < 2; ++frame)
      layer.draw().sprite(
          image, frame,
          quarter_pixel(left + k * tuning::kMineBackTile + frame * tuning::kMineBackFrame),
          layer.y + tuning::kMineBackDy, tuning::kGroundScale, tuning::kGroundScale, 0, tint);
}

}  // namespace

std::string_view mine_state_name(MineState s) {
  switch (s) {
    case MineState::ground:
      return "ground";
    case MineState::dungeon_in:
      return "dungeon_in";
    case MineState::dungeon:
      return "dungeon";
    case MineState::dungeon_out:
      return "dungeon_out";
    case MineState::dungeon_plus:
      return "dungeon+";
  }
  // Reached only by a value outside the enum, which is named as ground.
  return "ground";
}

std::string_view wall_state_name(MineState s) {
  return s == MineState::ground ? "none" : mine_state_name(s);
}

// The tests run in order on the updated state, so one call can take two steps: dungeon_in first
// becomes dungeon, and if middle3 is dungeon_out it leaves as dungeon_out at once. While middle3
// stays dungeon_in, ground gives dungeon_in and the next call gives dungeon. The menu overrides
// everything with ground.
MineState next_front_tile(MineState old, MineState middle3, bool menu) {
  if (menu) return MineState::ground;
  MineState s = old;
  if (s == MineState::dungeon_in) s = MineState::dungeon;
  if (s == MineState::dungeon_out) s = MineState::ground;
  if (s == MineState::ground && middle3 == MineState::dungeon_in) s = MineState::dungeon_in;
  if (s == MineState::dungeon && middle3 == MineState::dungeon_out) s = MineState::dungeon_out;
  return s;
}

MineState next_ceiling_tile(MineState old, MineState middle3, bool menu) {
  if (menu) return MineState::ground;
  MineState s = old;
  if (s == MineState::dungeon_in) s = MineState::dungeon;
  if (s == MineState::dungeon_out) s = MineState::ground;
  // This must stay below the dungeon_out test; above it, dungeon_plus would fall through to ground
  // in one call. The ceiling thus leaves in three calls: dungeon_plus, dungeon_out, ground.
  if (s == MineState::dungeon_plus) s = MineState::dungeon_out;
  if (s == MineState::ground && middle3 == MineState::dungeon_in) s = MineState::dungeon_in;
  if (s == MineState::dungeon && middle3 == MineState::dungeon_out) s = MineState::dungeon_plus;
  return s;
}

// The share rises across an entry tile and falls across an exit tile: at a quarter of
// kMineMiddleTile they give 0.25 and 0.75. Nothing is clamped, so an offset outside 0 to
// kMineMiddleTile leaves the 0 to 1 range.
double dungeon_percent_of(MineState s, double offset) {
  switch (s) {
    case MineState::dungeon_in:
      return offset / tuning::kMineMiddleTile;
    case MineState::dungeon_out:
      return 1 - offset / tuning::kMineMiddleTile;
    case MineState::dungeon:
    case MineState::dungeon_plus:
      return 1;
    case MineState::ground:
      return 0;
  }
  return 0;
}

double dungeon_tile_width(const a_ground& layer) {
  switch (layer.layer) {
    case GroundLayer::front:
      return tuning::kMineFrontTile;
    case GroundLayer::middle:
      return tuning::kMineMiddleTile;
    case GroundLayer::back:
    case GroundLayer::far:
      return tuning::kMineBackTile;
  }
  return tuning::kMineBackTile;
}

// The casts rely on the layer tag matching the object's real type. Back and far layers have no
// rows to step.
void step_dungeon_tiles(a_ground& layer, int wraps) {
  if (layer.layer == GroundLayer::middle)
    step_middle(static_cast<o_ground_hatso&>(layer), wraps);
  else if (layer.layer == GroundLayer::front)
    step_front(static_cast<o_ground&>(layer), wraps);
}

void draw_dungeon_strip(a_ground& layer) {
  const bool landscape = layer.g().landscape;
  switch (layer.layer) {
    case GroundLayer::middle: {
      auto& m = static_cast<o_ground_hatso&>(layer);
      draw_tiles(m, images(m), landscape ? 4 : 2, tuning::kMineMiddleTile,
                 m.y + tuning::kMineMiddleDy);
      return;
    }
    case GroundLayer::front: {
      auto& f = static_cast<o_ground&>(layer);
      // At most five of the front's six tiles are drawn, so a newly chosen sixth appears only
      // after a later shift.
      draw_tiles(f, images(f), landscape ? 5 : 3, tuning::kMineFrontTile, f.y);
      return;
    }
    case GroundLayer::back:
      draw_back(layer);
      return;
    case GroundLayer::far:
      return;  // nothing on level 9
  }
}

void create_minecraft_map(Ctx& ctx) {
  ctx.world->create<o_minecraft_map>(0, 0);
}

bool minecraft_dunegon_wall(World& world, double x, double y) {
  if (!world.ctx().g->minecraft) return false;
  bool inside = false;
  world.each<o_minecraft_dungeon_wall_hitbox>(
      [&](const o_minecraft_dungeon_wall_hitbox& wall) { inside = inside || wall.holds(x, y); });
  return inside;
}

// Throws the pieces and reports the hit; the rock itself is not removed here, so the caller must
// act on true.
bool snowball_breaks_on_wall(Entity& rock) {
  if (!minecraft_dunegon_wall(rock.world(), rock.x, rock.y)) return false;
  throw_snowball_pieces(rock);
  return true;
}

void throw_snowball_pieces(Entity& at) {
  throw_block_pieces(at, tuning::kSnowballPieces, tuning::kSnowballPieceFrame, true);
}

// Within an entry or exit tile the answer depends on how far the layer has scrolled: an exit still
// counts as dungeon below kSlotExitBefore, an entry only beyond kSlotEntryAfter. Exactly on either
// limit the answer is false.
bool new_slot_in_dungeon(const World& world) {
  const o_ground_hatso* middle = world.first<o_ground_hatso>();
  if (middle == nullptr) return false;
  switch (middle->mine_state3) {
    case MineState::dungeon:
      return true;
    case MineState::dungeon_out:
      return middle->x < tuning::kSlotExitBefore;
    case MineState::dungeon_in:
      return middle->x > tuning::kSlotEntryAfter;
    default:
      return false;
  }
}

// Returns what step_middle last stored, so it is only as fresh as the middle layer's last step.
MineState gate_dungeon_state(const World& world) {
  const o_ground_hatso* middle = world.first<o_ground_hatso>();
  return middle != nullptr ? middle->m_mine_dungeon_state_gate : MineState::ground;
}

}  // namespace pp

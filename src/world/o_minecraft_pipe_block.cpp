/*
 * Lays the block columns of a gate and runs each block until it is smashed or left behind.
 * build_block_columns picks materials by the dungeon's state and passes them to create_block,
 * which sets type and static_ once the entity exists; decide() waits one timer tick for them.
 * Gravel then keeps a handle to a support, renewed by a repeating timer, and falls towards it in
 * on_step. A touch of the bird and minecraft_bomb_blast both end in smash(), which throws debris
 * and destroys the block.
 */
#include "world/o_minecraft_pipe_block.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/o_gate.h"
#include "level/o_ruvo.h"
#include "level/o_szam_sebzes.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/haptics.h"
#include "shell/sounds.h"
#include "world/dungeon.h"
#include "world/o_minecraft_particles.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_minecraft_pipe_stone{"s_minecraft_pipe_stone"};
constexpr SpriteName s_minecraft_pipe_field{"s_minecraft_pipe_field"};
constexpr SpriteName s_minecraft_pipe_field_b{"s_minecraft_pipe_field_b"};
constexpr SpriteName s_minecraft_pipe_gravel{"s_minecraft_pipe_gravel"};
constexpr SoundName snd_minecraftenvdest[] = {SoundName{"snd_minecraftenvdest1"},
                                              SoundName{"snd_minecraftenvdest2"},
                                              SoundName{"snd_minecraftenvdest3"}};

enum Timer { kDecideTimer, kFieldTopTimer, kSupportTimer };

constexpr double kHalf = tuning::kBlockSize / 2;

// The other block nearest to a point, or none.
o_minecraft_pipe_block* nearest_other(o_minecraft_pipe_block& self, double px, double py) {
  // Distances run to the blocks' top left corners, and a tie keeps the block met first.
  o_minecraft_pipe_block* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  self.world().each<o_minecraft_pipe_block>([&](o_minecraft_pipe_block& b) {
    if (&b == &self) return;
    const double d = std::hypot(b.x - px, b.y - py);
    if (d < best_d) {
      best_d = d;
      best = &b;
    }
  });
  return best;
}

// The first debris frame of a block's material.
int debris_frame(const std::string& type) {
  if (type == "stone") return 2;
  if (type == "gravel") return 4;
  return 0;  // field and field_b
}

// A floor block's material by the dungeon's state where its gate stands, from a draw k in
// [0, 10): gravel below the first bound, stone below the second, else field.
std::string_view floor_material(MineState state, double k) {
  struct Bounds {
    double gravel, stone;
  };
  // The bounds are cumulative: the dungeon gives 30% gravel and 70% stone, as no draw reaches 10;
  // open ground gives 10% gravel, 18% stone and 72% field; entry and exit 30%, 30% and 40%.
  const Bounds b = state == MineState::dungeon  ? Bounds{3, 10}
                   : state == MineState::ground ? Bounds{1, 2.8}
                                                : Bounds{3, 6};  // entry and exit
  return k < b.gravel ? "gravel" : k < b.stone ? "stone" : "field";
}

void floor_block(World& world, double x, double y, MineState state) {
  const std::string_view type = floor_material(state, world.ctx().rng->random(10));
  create_block(world, x, y, type, type != "gravel");
}

void ceiling_block(World& world, double x, double y, bool first) {
  // The first block of a column or pile is its lowest, and staying stone it gives gravel above it
  // something to rest on.
  const bool gravel = !first && world.ctx().rng->random(1) < tuning::kCeilingGravelChance;
  create_block(world, x, y, gravel ? "gravel" : "stone", !gravel);
}

}  // namespace

void create_block(World& world, double x, double y, std::string_view type, bool is_static) {
  if (auto block = world.create<o_minecraft_pipe_block>(x, y)) {
    block->type = std::string(type);
    block->static_ = is_static;
  }
}

// ---- The columns of a gate ----

void build_block_columns(o_gate& gate) {
  World& world = gate.world();
  Random& rng = gate.rng();
  const GameState& s = gate.g();
  const MineState state = gate_dungeon_state(world);
  const double size = tuning::kBlockSize;
  const double x = gate.x, y = gate.y;
  const double side_columns[] = {x - 2 * size, x - size, x + size};
  // The ceiling hangs only in the dungeon; its piles hang beside it.
  if (state == MineState::dungeon || state == MineState::dungeon_in) {
    // A block's y is its top, so the lowest ceiling block ends at y - 264 + 88 = y - 176. The
    // floor column starts at y + 176, which leaves an opening of 352 pixels, four blocks.
    const double bottom = y - tuning::kCeilingColumnAbove;
    ceiling_block(world, x, bottom, true);
    // The bound is drawn afresh at each test: 1 to 3 always pass, 5 needs a draw above 1 and 6 a
    // draw above 2, so the column holds at most seven blocks. Drawing once before the loop would
    // change the spread of heights.
    for (int i = 1; i < tuning::kCeilingBlocksMin + rng.random(tuning::kCeilingBlocksRange); ++i)
      ceiling_block(world, x, bottom - size * i, false);
    for (double cx : side_columns) {
      const int start = static_cast<int>(std::floor(rng.random(tuning::kPileStartRange)));
      for (int j = start; j < tuning::kCeilingBlocksMin + rng.random(tuning::kCeilingBlocksRange);
           ++j)
        ceiling_block(world, cx, bottom - size * j, j == start);
    }
  }
  const double below = s.GROUND_Y + tuning::kGroundSurface;
  int floor_blocks = 0;
  for (double row = y + tuning::kFloorColumnBelow; row < below; row += size, ++floor_blocks)
    floor_block(world, x, row, state);
  // The same row as floor_row(), so side piles grow up from where gravel comes to rest.
  const double bottom_row = std::floor(below / size) * size + tuning::kBlockGridTop - size;
  // Redrawn at each test as well. With floor_blocks at 4, j = 3 needs a draw of 3.5 or more and j
  // = 4 never passes, so a pile has no more blocks than the gate's own column.
  for (double cx : side_columns)
    for (int j = 0; j < std::round(rng.random(floor_blocks)); ++j)
      floor_block(world, cx, bottom_row - size * j, state);
}

// ---- o_minecraft_pipe_block ----

void o_minecraft_pipe_block::on_create() {
  parallax = true;
  x += tuning::kBlockJog * rng().irandom(2);
  if (y > g().GROUND_Y + tuning::kGroundSurface) {
    destroy();
    return;
  }
  im = rng().irandom(tuning::kBlockImages);
  depth = tuning::kBlockDepth + static_cast<double>(im);
  set_timer(kDecideTimer, 1);
  set_timer(kFieldTopTimer, tuning::kFieldTopFrames);
}

void o_minecraft_pipe_block::on_timer(int n) {
  switch (n) {
    case kDecideTimer:
      decide();
      break;
    case kFieldTopTimer:
      // decide() ran 14 frames earlier, so a "?" block has its material by now. Nothing turns
      // field_b back if the block above goes.
      if (type != "field") break;
      if (const auto* above = nearest_other(*this, x, y - tuning::kBlockSize);
          above != nullptr &&
          std::hypot(above->x - x, above->y - (y - tuning::kBlockSize)) < tuning::kFieldTopSearch)
        type = "field_b";
      break;
    case kSupportTimer:
      // Only decide() starts this timer, and only for gravel, so static blocks never search.
      find_support(tuning::kBlockSize + tuning::kGroundSurface);
      set_timer(kSupportTimer, tuning::kSupportSearchFrames);
      break;
    default:
      break;
  }
}

// Its creator has had its frame to set type and static_.
void o_minecraft_pipe_block::decide() {
  const bool underground = y > g().GROUND_Y;
  if (type == "?") {
    static_ = underground;
    type = !static_ ? "gravel" : rng().random(1) < tuning::kStoneChance ? "stone" : "field";
  } else if (underground) {
    // Only look and debris change here: static_ stays as passed, and gravel() reads that flag, not
    // the type.
    type = "stone";
  }
  if (gravel()) {
    find_support(tuning::kSupportBelow);
    set_timer(kSupportTimer, tuning::kSupportSearchFrames);
  }
}

// Keeps the closest block even if it stands beside or above; fall() checks its position before
// landing on it.
void o_minecraft_pipe_block::find_support(double below) {
  o_minecraft_pipe_block* support = nearest_other(*this, x, y + below);
  nearest = support != nullptr ? support->handle() : Handle<o_minecraft_pipe_block>{};
}

double o_minecraft_pipe_block::floor_row() const {
  const double size = tuning::kBlockSize;
  return std::floor((g().GROUND_Y + tuning::kGroundSurface) / size) * size + tuning::kBlockGridTop -
         size;
}

void o_minecraft_pipe_block::fall() {
  const o_minecraft_pipe_block* support = nearest.get();
  if (support == nullptr) return;  // hangs until the next search finds one
  y_speed = std::min(y_speed + tuning::kBlockGravity, tuning::kBlockFallMax);
  const bool below = support->y > y && std::abs(support->x - x) < tuning::kBlockSize;
  // Lands when this frame's move would reach the support: from y 500 at speed 12, with the support
  // at 600, 500 + 12 + 88 meets 600 and y becomes 512. The speed cap of 22 is far below a block's
  // height, so no frame skips past a support.
  if (below && y + y_speed + tuning::kBlockSize >= support->y) {
    y = support->y - tuning::kBlockSize;
    y_speed = 0;
  } else {
    y += y_speed;
  }
  // Stops gravel whose support is not underneath it.
  if (y >= floor_row()) {
    y = floor_row();
    y_speed = 0;
  }
}

bool o_minecraft_pipe_block::bird_inside() const {
  const o_ruvo* bird = g().RUVO.get();
  if (bird == nullptr) return false;
  // The reach widens only the left and top sides: a block at x 500 takes a bird between 468 and
  // 588.
  const double reach = tuning::kBlockHitReach;
  return bird->x > x - reach && bird->x < x + tuning::kBlockSize && bird->y > y - reach &&
         bird->y < y + tuning::kBlockSize;
}

void o_minecraft_pipe_block::on_step() {
  GameState& s = g();
  // -1 means not captured yet; once a value of 0 or more is copied, the block keeps it for life.
  if (dungeon_percent < 0 && x - s.view_x < tuning::kDarkCaptureAhead)
    dungeon_percent = s.dungeon_percent4;
  // Falling comes first, so the bird is tested against the block's new place.
  if (gravel()) fall();
  if (bird_inside()) {
    smash(true);
    return;
  }
  if (y > view().h + tuning::kBlockGoneBelow || x < view().x - tuning::kBlockGoneBehind) destroy();
}

// Debris, sound and removal are common to both causes; puffs, haptics, shake, number and knock
// need by_bird and a live bird.
void o_minecraft_pipe_block::smash(bool by_bird) {
  GameState& s = g();
  const double cx = x + kHalf, cy = y + kHalf;
  o_ruvo* bird = s.RUVO.get();
  if (by_bird && bird != nullptr) {
    burst_bomb_particles(*this, cx, cy, tuning::kBlockHitBombParticles, tuning::kBlockBurstRadius);
    if (s.haptic && ctx().haptics != nullptr) ctx().haptics->play(tuning::kBlockHaptic);
    haptic_stop_after(world(), tuning::kBlockHapticFrames);
    s.kamera_shake_dist += tuning::kBlockShake;
    if (auto number = world().create<o_szam_sebzes>((bird->x + cx) / 2, (bird->y + cy) / 2))
      number->number = s.damage_minecraft_block;
    // A bird 30 left of and 40 above the centre is 50 away, so it gains 7 * -0.6 = -4.2 in x and 4
    // * -0.8 = -3.2 in y. At distance 0 there is no direction and the division is skipped.
    const double dist = std::hypot(bird->x - cx, bird->y - cy);
    if (dist > 0) {
      // Thrown away from the block's centre: cos and sin of the direction to the bird.
      bird->x_speed += tuning::kBlockKnockX * (bird->x - cx) / dist;
      bird->y_speed += tuning::kBlockKnockY * (bird->y - cy) / dist;
    }
  }
  const int pieces =
      s.no_shade ? tuning::kBlockPiecesMin + rng().irandom(tuning::kBlockPiecesRange)
                 : tuning::kBlockPiecesShadedMin + rng().irandom(tuning::kBlockPiecesShadedRange);
  // The max treats an uncaptured -1 as no darkening. At 0.5 with a force of 164 the grey is 255 -
  // 82 = 173.
  const auto grey =
      static_cast<uint8_t>(std::clamp(255 - std::max(0.0, dungeon_percent) * s.force, 0.0, 255.0));
  const int frame = debris_frame(type);
  for (int i = 0; i < pieces; ++i) {
    // The bird's pieces fly from the block's middle half, a blast's from its centre.
    const double px = by_bird ? x + kHalf / 2 + rng().random(kHalf) : cx;
    const double py = by_bird ? y + kHalf / 2 + rng().random(kHalf) : cy;
    if (auto piece = world().create<o_minecraft_block_particle>(px, py)) {
      piece->x_speed = rng().random(tuning::kBlockPieceSpreadX) - tuning::kBlockPieceSpreadX / 2;
      piece->y_speed = -tuning::kBlockPieceUp - rng().random(tuning::kBlockPieceUp);
      piece->im = frame + rng().irandom(2);
      piece->col = {grey, grey, grey};
    }
  }
  // One crunch at a time.
  bool crunching = false;
  // While one of the three clips plays, further blocks break silently, as when a blast takes
  // several at once.
  if (ctx().audio != nullptr)
    for (const SoundName& name : snd_minecraftenvdest)
      crunching = crunching || audio().is_playing(assets().get(name));
  if (!crunching)
    play_sound(ctx(), assets().get(snd_minecraftenvdest[rng().irandom(3)]),
               tuning::kBlockDestroyPriority);
  destroy();
}

void o_minecraft_pipe_block::on_draw() {
  // Stone is the fallback, so a "?" block shows as stone until decide() has run.
  const SpriteName* image = &s_minecraft_pipe_stone;
  if (type == "field") image = &s_minecraft_pipe_field;
  if (type == "field_b") image = &s_minecraft_pipe_field_b;
  if (type == "gravel") image = &s_minecraft_pipe_gravel;
  const GameState& s = g();
  // The extra force draws a block darker than its debris: 0.5 with a force of 164 gives 255 - 98 =
  // 157.
  const auto grey = static_cast<uint8_t>(
      std::clamp(255 - dungeon_percent * (s.force + tuning::kMineBlockExtraForce), 0.0, 255.0));
  draw().sprite(assets().get(*image), static_cast<double>(im), x - 1, y - 1, tuning::kGroundScale,
                tuning::kGroundScale, 0, {grey, grey, grey});
}

// ---- The bomb's blast ----

void minecraft_bomb_blast(Entity& bomb) {
  if (!bomb.g().minecraft) return;
  burst_bomb_particles(bomb, bomb.x, bomb.y, tuning::kBombPuffs, tuning::kBombPuffRadius);
  const double size = tuning::kBlockSize;
  // The blast reaches one block past each side: a block at x 500 goes when bomb.x is between 412
  // and 676.
  bomb.world().each<o_minecraft_pipe_block>([&](o_minecraft_pipe_block& b) {
    if (bomb.x > b.x - size && bomb.x < b.x + 2 * size && bomb.y > b.y - size &&
        bomb.y < b.y + 2 * size)
      b.smash(false);
  });
}

}  // namespace pp

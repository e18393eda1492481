/*
 * Keeps an endless row of gates ahead of the bird and decides which pipes each one gets.
 * create_pipes lays the first gates; from then on each gate the bird passes makes one replacement
 * at the far end and destroys itself. On creation a gate settles its final height first and then
 * builds its pipes or block columns from it. On ordinary levels the pipes are read from repeating
 * strings through pipe_str_offset, a counter in the game state that all gates share, so the
 * pattern follows the order in which gates are created.
 */
#include "level/o_gate.h"

#include <array>
#include <cmath>

#include "level/defeat.h"
#include "level/level_parts.h"
#include "level/o_ruvo.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

constexpr SoundName snd_columnpass{"snd_columnpass"};

struct PipeSet {
  SpriteName pipe, head, crack, particle;
};
constexpr PipeSet kDefaultPipes{SpriteName{"s_pipe"}, SpriteName{"s_pipe_head"},
                                SpriteName{"s_pipe_crack"}, SpriteName{"s_pipe_particle"}};
constexpr PipeSet kEgyptPipes{SpriteName{"s_pipe_egypt"}, SpriteName{"s_pipe_head_egypt"},
                              SpriteName{"s_pipe_crack_egypt"},
                              SpriteName{"s_pipe_particle_egypt"}};
constexpr PipeSet kCastlePipes{SpriteName{"s_pipe_castle"}, SpriteName{"s_pipe_head_castle"},
                               SpriteName{"s_pipe_crack_castle"},
                               SpriteName{"s_pipe_particle_castle"}};
constexpr PipeSet kGardenPipes{SpriteName{"s_pipe_garden"}, SpriteName{"s_pipe_head_garden"},
                               SpriteName{"s_pipe_crack_garden"},
                               SpriteName{"s_pipe_particle_garden"}};

struct LevelStrings {
  int64_t level;
  std::string_view upper, lower;
};
// Spaces count: they are gates without a pipe on that side.
constexpr std::array<LevelStrings, 10> kLevelStrings = {{
    {2, "nnnnnnnnnnn nnnnnnnn", "n nnnn nnnnnnn nnnnn"},
    {3, "    ", "nnnn"},
    {4, "    ", "n nn nn nnn n nn n  n n n"},
    {5, "    ", "nn n nn n nnn "},
    {6, "nnnnn    nnnnnnnnnn          nnn   nnn   nnn   nnn   ",
     "nnnnnnnnnn         nnnnn        nnn   nnn   nnn      "},
    {7, "nnnn", "    "},
    {8, "nnnnnnsnnnns", "nnnnnnsnnnns"},
    {10, "nnnnnnnssnssnsnsnssnssnssnnsnnssnsnsnsssnssnssnsssssnssnssnssssnssssnssns",
     "nnnnnnnnnnnnnnnnnnnnnnnnsssssssssssssssssssssssssnnnnnnnnnnnnnnnnnnnnnnnn"},
    {11, "nnnssnsnnsnnssnnssssss", "nnssnnssnsnsnsssnnssnsssnnnnsn"},
    {12, "n nnnnnnnnn n nnnn n nnn nnnn nn             nnnnnn nn nnnnnnn nnnnnnnnn n nnnn n nnn nn",
     "n nnnn nnnnnnn nn nn n  nnnnnn n            n nnnnnn nnnn nnn n nnnnnnnnn n nnnn n nnn "
     "nnnn nn"},
}};
constexpr PipeStrings kDefaultStrings{"nnn", "nnn"};

void set_pipe_sprites(GameState& g, const Assets& assets, const PipeSet& set) {
  g.pipe_sprite_pipe = assets.get(set.pipe);
  g.pipe_sprite_head = assets.get(set.head);
  g.pipe_sprite_crack = assets.get(set.crack);
  g.pipe_sprite_particle = assets.get(set.particle);
}

char char_at(std::string_view s, int64_t offset) {
  if (s.empty()) return ' ';
  const auto n = static_cast<int64_t>(s.size());
  // Wraps in both directions: with four characters, offset 6 reads index 2 and offset -1 reads
  // index 3. The second remainder is needed because % keeps the sign of a negative offset.
  return s[static_cast<size_t>(((offset % n) + n) % n)];
}

template <class Pipe>
void make_pipe(World& world, char c, double x, double y) {
  // Any other character, a space included, leaves that side open.
  if (c != 'n' && c != 's') return;
  auto pipe = world.create<Pipe>(x, y);
  if (!pipe || c != 's') return;
  // The pipe is created plain and turned to steel afterwards; type has to be set before pipe_type
  // is called, which is handed nothing but the pipe.
  pipe->type = "steel";
  pipe_type(*pipe);
}

// How far the level's theme lifts its gates.
double theme_raise(const GameState& g) {
  // The raises add up if more than one theme flag is set.
  double raise = 0;
  if (g.ocean) raise += tuning::kOceanGateRaise;
  if (g.castle) raise += tuning::kCastleGateRaise;
  if (g.zombie_back) raise += tuning::kGardenGateRaise;
  return raise;
}

}  // namespace

// ---- The course's set-up ----

void pipe_sprites(Ctx& ctx) {
  GameState& g = *ctx.g;
  // The default set goes in first so that a level without a theme is complete; with several flags
  // set, the last one checked wins.
  set_pipe_sprites(g, *ctx.assets, kDefaultPipes);
  if (g.egyipt) set_pipe_sprites(g, *ctx.assets, kEgyptPipes);
  if (g.castle) set_pipe_sprites(g, *ctx.assets, kCastlePipes);
  if (g.zombie_back) set_pipe_sprites(g, *ctx.assets, kGardenPipes);
}

double new_gate_y(Ctx& ctx) {
  Random& rng = *ctx.rng;
  if (ctx.g->classic_mode) return tuning::kClassicGateYMin + rng.random(tuning::kClassicGateYRange);
  // The TNT tutorial wants its gaps low, where the pipes above are long enough to plant on.
  const double drop = tnt_tutorial_running(*ctx.world) ? tuning::kTntTutorialGateDrop : 0;
  // The drop is added to the minimum and taken off the range, so the lowest possible gap stays
  // put. With a minimum of 100, a range of 200 and a drop of 50, heights go from 150 to 300
  // instead of 100 to 300.
  return tuning::kGateYMin + drop + rng.random(tuning::kGateYRange - drop);
}

void create_pipes(Ctx& ctx) {
  // In landscape the first gate starts just beyond the right edge of the view.
  const double offset =
      ctx.g->landscape ? ctx.view->w + tuning::kLandscapeGateMargin - tuning::kFirstGateX : 0;
  const double spacing = ctx.g->minecraft ? tuning::kBlockGateSpacing : tuning::kGateSpacing;
  for (int i = 0; i < tuning::kGatesAhead; ++i) {
    // In landscape the offset cancels kFirstGateX, so the first gate lands at the view's width
    // plus the margin.
    const double x = offset + tuning::kFirstGateX + i * spacing;
    ctx.world->create<o_gate>(x, new_gate_y(ctx));
  }
}

// ---- Pipe strings ----

PipeStrings pipe_strings(const GameState& g) {
  // The bonus level takes its strings from the game state, not from the table.
  if (g.level == 0) return {g.bonus_pipe_string_up, g.bonus_pipe_string_down};
  for (const LevelStrings& s : kLevelStrings)
    if (s.level == g.level) return {s.upper, s.lower};
  return kDefaultStrings;
}

void pipe_string(o_gate& gate) {
  GameState& g = gate.g();
  const PipeStrings strings = pipe_strings(g);
  char upper = char_at(strings.upper, g.pipe_str_offset);
  char lower = char_at(strings.lower, g.pipe_str_offset);
  // Advances once per gate, after both sides are read, so upper and lower stay in step. It moves
  // on during a tutorial too, although the characters are then replaced.
  ++g.pipe_str_offset;
  // A tutorial needs pipes to show on.
  if (g.level != 0 && tutorial_running(gate.world())) upper = lower = 'n';
  make_pipe<o_pipe_down>(gate.world(), upper, gate.x, gate.y - tuning::kHalfGap);
  make_pipe<o_pipe_up>(gate.world(), lower, gate.x, gate.y + tuning::kHalfGap);
}

// ---- The gate ----

void o_gate::on_create() {
  GameState& state = g();
  // Classic gates get two plain pipes directly: no strings, no theme raise, and no advance of
  // pipe_str_offset.
  if (state.classic_mode) {
    const double px = x - tuning::kClassicPipeOffsetX;
    world().create<o_pipe_down>(px, y - tuning::kClassicHalfGap);
    world().create<o_pipe_up>(px, y + tuning::kClassicHalfGap);
    return;
  }
  if (state.minecraft) {
    // Snapped to the block grid before the columns are built, because build_block_columns expects
    // a y that is already on it.
    y = std::round(y / tuning::kBlockSize) * tuning::kBlockSize + tuning::kBlockGridTop;
    build_block_columns(*this);
    return;
  }
  // y grows downward, so subtracting lifts the gate.
  y -= theme_raise(state);
  if (abird_tutorial_running(world())) {
    const auto& heights = state.abird_tut_pipe_y;
    const auto i =
        static_cast<size_t>(state.abird_tut_pipe_i % static_cast<int64_t>(heights.size()));
    // Replaces the height worked out so far, theme raise included. The index wraps, so the list of
    // heights repeats for as long as the tutorial makes gates.
    y = tuning::kAbirdTutorialGateY + heights[i];
    ++state.abird_tut_pipe_i;
  }
  pipe_string(*this);
}

void o_gate::on_step() {
  GameState& state = g();
  const o_ruvo* bird = state.RUVO.get();
  // A gate waits until the bird's x is strictly beyond its own; destroy() at the end then makes
  // the pass count once.
  if (bird == nullptr || bird->x <= x) return;
  const bool defeated = world().exists<o_ruvo_rotate>();
  const double ahead = state.classic_mode ? tuning::kClassicGateAhead
                       : state.minecraft  ? tuning::kGatesAhead * tuning::kBlockGateSpacing
                                          : tuning::kGatesAhead * tuning::kGateSpacing;
  // With gates a distance d apart and N of them ahead, passing the one at 0 adds one at N x d,
  // right after the last at (N - 1) x d, so number and spacing hold. Classic mode has its own
  // distance. A replacement is made even during the defeat, but the classic point is not given
  // then.
  world().create<o_gate>(x + ahead, new_gate_y(ctx()));
  if (state.classic_mode && !defeated) ++state.classic_point;
  // Silent for a while after a hit, a tomato splash or the defeat.
  if (bird->scared > 0 || tomato_splash_up(world()) || defeated)
    state.pipepass = tuning::kPassMuteFrames;
  // Tested after the mute has been set above, so the pass that sets it is silent as well.
  if (state.pipepass == 0 && !state.minecraft)
    play_sound(ctx(), assets().get(snd_columnpass), tuning::kColumnPassPriority);
  destroy();
}

}  // namespace pp

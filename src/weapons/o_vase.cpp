/*
 * Takes a vase on the belt from tap to replacement. The press marks it broken, scatters shards and
 * smoke and starts a timer; when that fires, the weights are built from the game state, a random
 * number is drawn over their sum, and the index it lands on becomes an item code. Weight tables,
 * usage counters and kOutcomeCodes share one index order, so they must change together.
 */
#include "weapons/o_vase.h"

#include <numeric>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "weapons/effects.h"

namespace pp {

namespace {

constexpr SpriteName s_vase{"s_vase"};
constexpr SpriteName s_clock_glow{"s_clock_glow"};
constexpr SoundName snd_vasebreak{"snd_vasebreak"};

constexpr int kOpenTimer = 0;

// Outcomes by index: slingshot bird, bomb, rock, TNT, tomato, fruit, plant, empty, empty.
constexpr char kOutcomeCodes[tuning::kVaseOutcomes] = {'a', 'b', 'r', 't', 'p', 'f', 'z', ' ', ' '};
constexpr VaseWeights kDefaultWeights = {3, 0, 0, 3, 2, 3, 3, 5, 0};
constexpr VaseWeights kEgyptWeights = {3, 10, 0, 3, 2, 3, 3, 3, 2};
constexpr VaseWeights kHullaWeights = {0, 1, 9, 0, 0, 0, 0, 0, 0};
constexpr VaseWeights kCastleWeights = {0, 0, 0, 0, 0, 0, 1, 3, 0};
constexpr VaseWeights kWheatWeights = {1, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

VaseWeights vase_weights(const GameState& g) {
  VaseWeights w = kDefaultWeights;
  if (g.egyipt)
    w = kEgyptWeights;
  else if (g.hulla)
    w = kHullaWeights;
  else if (g.castle)
    w = kCastleWeights;
  else if (g.buza_map)
    w = kWheatWeights;
  // The counters of the weapons the player has used, in outcome order.
  const int64_t used[] = {g.stat_abird,  g.stat_bomb,  g.stat_rock,   g.stat_tnt,
                          g.stat_tomato, g.stat_fruit, g.stat_zombies};
  // The last two weights have no counter and stay: with nothing used, kDefaultWeights keeps only
  // its 5 for empty, while kHullaWeights drops to a total of 0.
  for (size_t i = 0; i < std::size(used); ++i)
    if (used[i] == 0) w[i] = 0;
  return w;
}

int vase_outcome(const VaseWeights& w, double r) {
  double before = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    // Strict bounds mean a zero weight can never match. With kDefaultWeights unchanged, r = 7
    // passes 0 to 3 and 3 to 6 and falls in 6 to 8, index 4.
    if (before < r && r < before + w[i]) return static_cast<int>(i);
    before += w[i];
  }
  return -1;
}

char vase_item_code(int outcome) {
  return outcome < 0 || outcome >= tuning::kVaseOutcomes ? ' ' : kOutcomeCodes[outcome];
}

void o_vase::on_pointer_pressed() {
  // The broken check keeps a second tap from setting the timer again and scattering more shards.
  if (broken || !tapped(false)) return;
  broken = true;
  set_timer(kOpenTimer, 1);
  play_sound(ctx(), assets().get(snd_vasebreak), tuning::kVaseBreakPriority);
  const double xx = drawn_x(), yy = drawn_y();
  for (int i = 0; i < tuning::kVaseShards; ++i) world().create<o_vase_par>(xx, yy);
  world().create<o_vase_smoke>(xx, yy);
  flash_slot();
}

void o_vase::on_timer(int n) {
  if (n != kOpenTimer) return;
  weights = vase_weights(g());
  const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
  const int outcome = vase_outcome(weights, rng().random(total));
  // Made where the vase rides, the item finds the same slot.
  create_belt_item(world(), vase_item_code(outcome), x, y);
  destroy();
}

// Broken, it shows only its shards.
void o_vase::on_draw() {
  if (!plant_latszik || broken) return;
  const double yy = y + tuning::kVaseDrawnBelow;
  draw().sprite(assets().get(s_clock_glow), 0, x, yy);
  draw().sprite(assets().get(s_vase), 0, x, yy);
}

}  // namespace pp

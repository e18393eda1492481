#pragma once
// Per-level tuning: time limits, star thresholds, stars to unlock, the bird's hearts and the
// fly interval; and the damage values of everything that hurts the bird. Pure lookups,
// except for get_next_fly's random draw and damage(), which writes the game state.
#include <cstdint>

#include "platform/engine/random.h"

namespace pp {

struct GameState;

// Stars that never suffice: the level never opens on the map.
inline constexpr int64_t kNeverUnlocks = 500000000000000;

// Time limit in seconds of the level index + 1.
double get_timeleft(int64_t index);
// Used time in seconds that still earns 2 stars, and 3 stars, on level index + 1.
double get_2star(int64_t index);
double get_3stars(int64_t index);
// Total stars the player must own before the level opens.
int64_t need_stars(int64_t level);
// The bird's full hearts on the level, scaled by the difficulty group `skill`.
double get_max_heart(const GameState& g, int64_t level);
// Frames until the next fly, a fresh draw each call; -1 when no flies come.
double get_next_fly(const GameState& g, Random& rng, int64_t level);
// Sets the nine damage fields for the level's theme (flags `minecraft` and `castle`).
void damage(GameState& g);

}  // namespace pp

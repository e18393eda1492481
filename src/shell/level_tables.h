#pragma once
// Per-level tuning: time limits, star thresholds, stars to unlock, the bird's hearts and the
// fly interval; and the damage values of everything that hurts the bird. Pure lookups,
// except for get_next_fly's random draw and damage(), which writes the game state.
#include "platform/engine/random.h"

namespace pp {

struct GameState;

// Stars that never suffice: the level never opens on the map.
inline constexpr double kNeverUnlocks = 500000000000000;

// Time limit in seconds of the level index + 1 (the index is rounded first).
double get_timeleft(double index);
// Used time in seconds that still earns 2 stars, and 3 stars, on level index + 1.
double get_2star(double index);
double get_3stars(double index);
// Total stars the player must own before the level opens.
double need_stars(double level);
// The bird's full hearts on the level, scaled by the difficulty group `skill`.
double get_max_heart(const GameState& g, double level);
// Frames until the next fly, a fresh draw each call; -1 when no flies come.
double get_next_fly(const GameState& g, Random& rng, double level);
// Sets the nine damage fields for the level's theme (flags `minecraft` and `castle`).
void damage(GameState& g);

}  // namespace pp

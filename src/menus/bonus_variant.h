#pragma once
// The bonus level's variant: which earned weapon the slot machine lands on and the game that
// comes with it (the belt string, hearts, clock, pipes, flies and the weapon's mode), drawn
// into the game state at the set-up.
#include <cstdint>
#include <functional>

#include "shell/game_state.h"

namespace pp {

// The weapons of the machine, in the order of their numbers.
enum class BonusWeapon : int { bomb = 0, abird = 1, tnt = 2, fruit = 3, plant = 4 };
inline constexpr int kBonusWeapons = 5;

struct BonusDraw {
  int reel_weapon = 0;     // the weapon the reels stop on: the last one applied
  bool plant_map = false;  // the plant shooter's garden is to be made (o_pvz_map)
};

// Whether weapon w has been earned: its state is no longer "waiting".
bool bonus_weapon_earned(const GameState& g, int w);

// Draws the variant into g: bonus_string, max_heart, timeleft, the pipe strings, the fly
// times, fruit_ninja_map and bonus_type_id (-1 when no weapon has been earned at all). Fields
// a variant leaves alone keep what they held, also from a variant applied and then refused;
// without fly_enable there are no flies, whatever lingers.
// `random(n)` is a uniform draw in [0, n): the game's generator.
BonusDraw draw_bonus_variant(GameState& g, const std::function<double(double)>& random);

}  // namespace pp

#pragma once
// What the level's kinds ask about the weapons above them. Declared here so that the level
// needs no weapon header; each is answered in src/weapons by the kind it asks about.
#include <array>
#include <optional>

#include "platform/engine/types.h"

namespace pp {

class World;
struct GameState;

// A tomato's splash (o_tomato_exp) is up: the bird is stained.
bool tomato_splash_up(const World& w);
// The fruit combo (o_fruit_combo) is running, so its display shows.
bool fruit_combo_running(const World& w);
// A bomb (o_bomb) whose robbanhat is 1 lies nearer than reach to (x, y).
bool live_bomb_within(World& w, double x, double y, double reach);
// The belt's speed is changing (o_slot_speed_up_op or o_slot_speed_down_op runs).
bool belt_speed_changing(const World& w);
// The blade's three newest raw points (two segments), while a fruit phase (o_fruit_foreground)
// lives and its trail is longer than 80 pixels; nothing otherwise.
std::optional<std::array<Vec2, 3>> fruit_blade_points(const GameState& g);

}  // namespace pp

#pragma once
// The game's rooms in their order: the first room runs start-up, the next is the play room.
#include <cstdint>
#include <vector>

#include "platform/engine/world.h"

namespace pp {

std::vector<Room> game_rooms();
// The level benchmark: start-up, then the play room with the level as its intro leaves it,
// its clock and the bird's hearts held so that it never ends.
std::vector<Room> level_bench_rooms(int64_t level);
// The same with a TNT chain always under way and the plant shooter up (o_weapons_bench).
std::vector<Room> weapons_bench_rooms(int64_t level);

}  // namespace pp

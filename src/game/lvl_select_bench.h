#pragma once
// The level-select map as a benchmark scene: every level won with three stars, so every panel
// is open, and the map kept gliding from one end to the other.
#include <vector>

#include "platform/engine/world.h"

namespace pp {

std::vector<Room> map_bench_rooms();

}  // namespace pp

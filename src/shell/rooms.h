#pragma once
// The game's rooms in their order: the first room runs start-up, the next is the play room.
#include <vector>

#include "platform/engine/world.h"

namespace pp {

std::vector<Room> game_rooms();

}  // namespace pp

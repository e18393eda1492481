#pragma once
// The plant shooter of the garden level. The level controller makes the garden's map at level
// start; until the plant shooter comes, it makes nothing.
#include "platform/engine/context.h"

namespace pp {

void create_pvz_map(Ctx& ctx);

}  // namespace pp

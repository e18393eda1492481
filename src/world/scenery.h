#pragma once
// The sky, the cloud bands and the scenery of the themed levels. The level controller makes
// each at its place in the level start.
#include "level/level_parts.h"
#include "platform/engine/context.h"

namespace pp {

// create_sky, create_low_clouds, create_top_clouds and the themes' scenery, which the level
// controller calls, are declared in level/level_parts.h.

}  // namespace pp

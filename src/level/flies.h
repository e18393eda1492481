#pragma once
// Flies that heal the bird, and the prize star of the bonus level. The level controller
// launches the flies and makes the star; until they come, these make nothing.
#include "platform/engine/context.h"

namespace pp {

// A fly coming from (x, y).
void create_fly(Ctx& ctx, double x, double y);
// The bonus level's prize star, at level start on level 0.
void create_bigstar(Ctx& ctx);

}  // namespace pp

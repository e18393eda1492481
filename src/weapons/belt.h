#pragma once
// The weapon belt: its slots along the bottom of the screen and the shadow strip under them.
// The level controller lays the belt out at level start (o_slot.h, a_hud.h).
#include "level/level_parts.h"
#include "platform/engine/context.h"

namespace pp {

// slot_sprites, create_slot and create_slot_overlay, which the level controller calls, are
// declared in level/level_parts.h.

}  // namespace pp

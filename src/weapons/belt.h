#pragma once
// The weapon belt: its slots along the bottom of the screen and the shadow strip under them.
// The level controller lays the belt out at level start (o_slot.h, a_hud.h).
#include "platform/engine/context.h"

namespace pp {

// Sets the six slot sprite fields from the theme flags.
void slot_sprites(Ctx& ctx);
// One slot of the belt at (x, y).
void create_slot(Ctx& ctx, double x, double y);
// The belt's shadow strip.
void create_slot_overlay(Ctx& ctx);

}  // namespace pp

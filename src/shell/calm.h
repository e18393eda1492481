#pragma once
// The "reduce flashing and shaking" setting: with it on, blasts flash no full-screen white and
// nothing shakes the view. The game reads it at start-up (g().calm); --calm turns it on for
// one run without writing it.
#include "platform/engine/types.h"

namespace pp {

struct Ctx;

// Sets the setting, writes it to the save in one access and tells the player.
void set_calm(Ctx& ctx, bool on);
// The desktop's key for the setting, answered on the title, in a level and on the map.
inline constexpr Key kCalmKey = Key::f;

}  // namespace pp

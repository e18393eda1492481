#pragma once
// The options panel, made at level start and by the map, and kept in the game-state field
// OPTIONS.
#include "platform/engine/context.h"

namespace pp {

void create_options_panel(Ctx& ctx);

}  // namespace pp

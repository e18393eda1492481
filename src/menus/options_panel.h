#pragma once
// The options panel, made at level start and kept in the game-state field OPTIONS. Until the
// panel comes, OPTIONS stays empty.
#include "platform/engine/context.h"

namespace pp {

void create_options_panel(Ctx& ctx);

}  // namespace pp

#pragma once
// The block-world dungeon of level 9. The level controller makes its map at level start; until
// the dungeon comes, level 9 plays over the plain ground.
#include "platform/engine/context.h"

namespace pp {

void create_minecraft_map(Ctx& ctx);

}  // namespace pp

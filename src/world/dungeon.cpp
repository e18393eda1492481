#include "world/dungeon.h"

namespace pp {

// Until the dungeon comes, level 9 has none.
void create_minecraft_map(Ctx&) {}

}  // namespace pp

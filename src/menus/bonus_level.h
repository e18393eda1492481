#pragma once
// The bonus level's ending when its clock runs out. Until the bonus level comes, a lost bonus
// level makes nothing and its clock stands at the end.
#include "platform/engine/context.h"

namespace pp {

// Starts the bonus level's loss fade unless one runs.
void start_bonus_level_loss(Ctx& ctx);

}  // namespace pp

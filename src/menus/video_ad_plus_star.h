#pragma once
// A watched reward video's bonus stars on the level-select map: the counter climbs from the
// stars held before, and the levels the new stars open unlock as after a win.
#include "platform/engine/context.h"

namespace pp {

void video_ad_plus_star_on_map(Ctx& ctx, int rewards);

}  // namespace pp

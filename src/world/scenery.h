#pragma once
// The sky, the cloud bands and the scenery of the themed levels. The level controller makes
// each at its place in the level start.
#include "platform/engine/context.h"

namespace pp {

// The sky, its top at y.
void create_sky(Ctx& ctx, double y);
// The low cloud band over the ground, at y.
void create_low_clouds(Ctx& ctx, double y);
// The two cloud bands along the top: the upper one at upper_y, the rear one at rear_y.
void create_top_clouds(Ctx& ctx, double upper_y, double rear_y);
// The castle level's houses and the slingshot level's prop, on their levels.
void create_castle_map(Ctx& ctx);
void create_abird_map(Ctx& ctx);
// The Egypt level's pyramid (it picks its own x within the view) at y, and its breakable box.
void create_pyramid(Ctx& ctx, double x, double y);
void create_egypt_box(Ctx& ctx);
// The easter egg that flies up when the device is held tilted.
void create_easter_dude(Ctx& ctx);
// A cow of the wheat field at (x, y).
void create_cow(Ctx& ctx, double x, double y);

}  // namespace pp

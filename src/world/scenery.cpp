/*
 * Thin factories that let a caller place sky, clouds and themed scenery without including the
 * object types; each creates its objects through the context's world and hands no reference back.
 */
#include "world/scenery.h"

#include "platform/engine/world.h"
#include "world/o_abird_map.h"
#include "world/o_castle.h"
#include "world/o_cloud_bands.h"
#include "world/o_cow.h"
#include "world/o_easter_dude.h"
#include "world/o_egypt_box.h"
#include "world/o_pyramid.h"
#include "world/o_sky.h"

namespace pp {

// The 0 is the starting scroll offset, since o_background draws its row shifted left by x; the
// garden look then raises y on creation.
void create_sky(Ctx& ctx, double y) {
  ctx.world->create<o_background>(0, y);
}

void create_low_clouds(Ctx& ctx, double y) {
  ctx.world->create<o_cloud_2>(0, y);
}

void create_top_clouds(Ctx& ctx, double upper_y, double rear_y) {
  ctx.world->create<o_cloud_top_ol>(0, upper_y);
  ctx.world->create<o_cloud_top_bg>(0, rear_y);
}

void create_castle_map(Ctx& ctx) {
  ctx.world->create<o_castle_map>(0, 0);
}

void create_abird_map(Ctx& ctx) {
  ctx.world->create<o_abird_map>(0, 0);
}

void create_pyramid(Ctx& ctx, double x, double y) {
  ctx.world->create<o_piramis>(x, y);
}

void create_egypt_box(Ctx& ctx) {
  ctx.world->create<o_spelunky>(0, 0);
}

void create_easter_dude(Ctx& ctx) {
  ctx.world->create<o_easter_dude>(0, 0);
}

void create_cow(Ctx& ctx, double x, double y) {
  ctx.world->create<o_cow>(x, y);
}

}  // namespace pp

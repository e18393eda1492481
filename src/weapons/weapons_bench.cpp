/*
 * Makes the map on creation, then at each step scans the TNTs and plants another only while none
 * has robbanhat set. When no pipe suits, nothing is planted and the next step tries again.
 */
#include "weapons/weapons_bench.h"

#include <cmath>

#include "level/pipes.h"
#include "platform/engine/context.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "weapons/o_tnt.h"
#include "weapons/plant_shooter.h"

namespace pp {

namespace {

// A TNT let go on the lower pipe nearest the view's right quarter that is not steel.
void plant_tnt(World& world, const View& view) {
  const double aim_x = view.x + view.w * 0.75;
  o_pipe_up* target = nullptr;
  world.each<o_pipe_up>([&](o_pipe_up& pipe) {
    // With view.x 0 and width 400 the aim is 300, and pipes left of 200 are passed over.
    if (pipe.steel() || pipe.h <= 0 || pipe.x < view.x + view.w / 2) return;
    if (target == nullptr || std::abs(pipe.x - aim_x) < std::abs(target->x - aim_x)) target = &pipe;
  });
  if (target == nullptr) return;
  if (auto tnt = world.create<o_tnt>(target->x + target->w / 2, target->y + 1)) tnt->let_go();
}

}  // namespace

void o_weapons_bench::on_create() {
  create_pvz_map(ctx());
}

void o_weapons_bench::on_step() {
  bool chain = false;
  world().each<o_tnt>([&chain](const o_tnt& tnt) { chain = chain || tnt.robbanhat; });
  if (!chain) plant_tnt(world(), view());
}

}  // namespace pp

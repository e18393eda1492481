/*
 * Checks each frame for the main menu; once it is gone, sets plant_active at once and raises the
 * plant 10 frames later, a single time.
 */
#include "weapons/plant_shooter.h"

#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screens.h"
#include "weapons/o_plant.h"
#include "weapons/tuning.h"

namespace pp {

void o_pvz_map::on_step() {
  if (started || main_menu_up(world())) return;
  started = true;
  g().plant_active = true;
  after(tuning::kPlantRiseDelay, [this] { raise_plant(ctx(), tuning::kPlantForever); });
}

void create_pvz_map(Ctx& ctx) {
  ctx.world->create<o_pvz_map>();
}

}  // namespace pp

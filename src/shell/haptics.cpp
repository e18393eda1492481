/*
 * Counts pulses down as entities, one per haptic_stop_after call.
 */
#include "shell/haptics.h"

#include "platform/engine/context.h"
#include "platform/engine/services.h"
#include "platform/engine/world.h"

namespace pp {

void o_haptic_off::on_step() {
  x -= 1;
  if (x > 0) return;
  // This entity still counts itself here, so 1 means no other countdown is left.
  if (world().count<o_haptic_off>() == 1 && ctx().haptics != nullptr) ctx().haptics->stop_all();
  destroy();
}

void haptic_stop_after(World& world, int frames) {
  world.create<o_haptic_off>(frames, 0);
}

}  // namespace pp

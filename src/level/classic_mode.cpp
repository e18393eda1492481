/*
 * Creates the classic-mode controller and, if one was made, fills in its start values.
 */
#include "level/classic_mode.h"

#include "level/o_classic_mode.h"
#include "platform/engine/world.h"

namespace pp {

void create_classic_mode(Ctx& ctx, double ido, bool from_menu) {
  if (auto mode = ctx.world->create<o_classic_mode>()) {
    mode->ido = ido;
    mode->from_menu = from_menu;
  }
}

}  // namespace pp

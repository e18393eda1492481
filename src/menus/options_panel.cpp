/*
 * Creates an o_options entity and overwrites OPTIONS with the result of create.
 */
#include "menus/options_panel.h"

#include "menus/o_options.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"

namespace pp {

void create_options_panel(Ctx& ctx) {
  ctx.g->OPTIONS = ctx.world->create<o_options>();
}

}  // namespace pp

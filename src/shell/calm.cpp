/*
 * Updates the live flag, then its saved copy, then shows the message.
 */
#include "shell/calm.h"

#include "platform/engine/context.h"
#include "platform/engine/services.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace pp {

void set_calm(Ctx& ctx, bool on) {
  ctx.g->calm = on;
  {
    // The inner block closes the save access before the message appears.
    SaveAccess file(ctx);
    save_write_flag(file.store(), save::calm, on);
  }
  ctx.messages->show(on ? "reduce flashing and shaking: on" : "reduce flashing and shaking: off",
                     false);
}

}  // namespace pp

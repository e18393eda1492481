/*
 * Sends the event "pausemenu enter" through the context's analytics service.
 */
#include "platform/engine/context.h"
#include "platform/engine/services.h"

namespace pp {

void pause_opened(Ctx& ctx) {
  ctx.analytics->event("pausemenu enter");
}

}  // namespace pp

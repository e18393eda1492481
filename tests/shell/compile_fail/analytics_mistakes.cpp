// Analytics events the catalogue refuses at compile time. tests/CMakeLists.txt compiles this
// file once per case (-DCASE_<name>) and expects the case's message; with no case it must
// compile cleanly.
#include "shell/analytics_events.h"

namespace pp {

void send_some(Ctx& ctx) {
  send_event<"fly", "heal">(ctx, 1);
  send_event(ctx, "first bomb");
#if defined(CASE_event_unknown)
  send_event<"flies", "heal">(ctx, 1);
#elif defined(CASE_parameter_unknown)
  send_event<"fly", "healed">(ctx, 1);
#elif defined(CASE_parameter_missing)
  send_event<"level_start", "level">(ctx, 1);
#elif defined(CASE_name_without_parameters_unknown)
  send_event(ctx, "first bombs");
#endif
}

}  // namespace pp

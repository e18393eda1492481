#pragma once
// The pause and options buttons of a level (the options button on the map too), and the pause
// menu they and the back key open.
#include "platform/engine/context.h"

namespace pp {

void create_pause_button(Ctx& ctx);
void create_options_button(Ctx& ctx);
// Opens the pause menu unless one is open.
void open_pause_menu(Ctx& ctx);

}  // namespace pp

#include "menus/in_level_buttons.h"

namespace pp {

// Until the pause menu comes, a level has no buttons and the back key opens nothing.
void create_pause_button(Ctx&) {}
void create_options_button(Ctx&) {}
void open_pause_menu(Ctx&) {}

}  // namespace pp

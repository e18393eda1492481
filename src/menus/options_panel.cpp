#include "menus/options_panel.h"

namespace pp {

// Until the options panel comes, OPTIONS stays empty.
void create_options_panel(Ctx&) {}

}  // namespace pp

#pragma once
// Classic mode: the player flaps the bird through the gates (o_classic_mode).
#include "platform/engine/context.h"

namespace pp {

// Makes the classic-mode controller with its clock at ido, unless one exists; from_menu says
// the main menu or the map started it.
void create_classic_mode(Ctx& ctx, double ido, bool from_menu);

}  // namespace pp

#include "weapons/belt.h"

namespace pp {

// Until the belt comes, the level has no slots, no strip and no slot sprites.
void slot_sprites(Ctx&) {}
void create_slot(Ctx&, double, double) {}
void create_slot_overlay(Ctx&) {}

}  // namespace pp

#include "demo/demo_room.h"

namespace pp {

void create_demo_room(World&) {}

}  // namespace pp

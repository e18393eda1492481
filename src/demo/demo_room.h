#pragma once
#include "platform/engine/world.h"

namespace pp {

// A small scene that shows the framework working: sprites at several depths with tilt
// parallax, a scrolling view, sprite-font text and a sound on a tap.
void create_demo_room(World& w);

}  // namespace pp

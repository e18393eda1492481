#pragma once
// The end of a haptic pulse, which weapons, pipes, blocks and the defeat all start.
#include <string_view>

#include "platform/engine/entity.h"

namespace pp {

class World;

// Its x is the countdown in frames. When it runs out the last one alive stops every haptic
// effect, so overlapping pulses last until the last countdown ends.
struct o_haptic_off final : kind<o_haptic_off> {
  static constexpr std::string_view kName = "o_haptic_off";
  void on_step();
};

// The end of a haptic pulse `frames` from now (0: in the next step).
void haptic_stop_after(World& world, int frames);

}  // namespace pp

#pragma once
// The ground layers: a front ground before the pipes and three layers behind them, each an
// endless strip sliding left at its own speed. The level controller makes them at level start;
// until the themed layers come, a plain grass ground stands in.
#include "platform/engine/context.h"

namespace pp {

// Makes the layers at GROUND_Y, the back ones raised by half their drawing depth.
void create_ground_layers(Ctx& ctx);

}  // namespace pp

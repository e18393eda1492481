#include "platform/engine/world.h"
#include "shell/game_state.h"

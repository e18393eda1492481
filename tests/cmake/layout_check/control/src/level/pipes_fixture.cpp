#include "shell/game_state.h"
#include "weapons/o_bomb.h"

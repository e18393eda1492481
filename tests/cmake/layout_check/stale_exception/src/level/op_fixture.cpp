#include "shell/game_state.h"

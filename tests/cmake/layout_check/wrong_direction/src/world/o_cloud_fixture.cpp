#include "menus/o_menu.h"
#include "shell/game_state.h"

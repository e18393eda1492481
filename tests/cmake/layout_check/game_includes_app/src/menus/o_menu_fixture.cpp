#include "platform/app/app.h"
#include "shell/game_state.h"

#include "level/op.h"
#include "menus/o_menu.h"
#include "shell/screens.h"

#include "platform/engine/world.h"
#include "platform/sdl/video.h"

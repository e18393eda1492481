/*
 * Asks the world by object name whether any "o_tnt" exists.
 */
#include "platform/engine/world.h"

namespace pp {

bool tnt_up(const World& world) {
  return world.count_named("o_tnt") > 0;
}

}  // namespace pp

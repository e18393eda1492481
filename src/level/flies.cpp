#include "level/flies.h"

namespace pp {

// Until the flies come, none is launched and level 0 has no prize star.
void create_fly(Ctx&, double, double) {}
void create_bigstar(Ctx&) {}

}  // namespace pp

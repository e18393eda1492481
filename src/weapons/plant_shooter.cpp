#include "weapons/plant_shooter.h"

namespace pp {

// Until the plant shooter comes, the garden has no map.
void create_pvz_map(Ctx&) {}

}  // namespace pp

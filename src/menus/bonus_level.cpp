#include "menus/bonus_level.h"

namespace pp {

// Until the bonus level comes, its lost clock stands at the end.
void start_bonus_level_loss(Ctx&) {}

}  // namespace pp

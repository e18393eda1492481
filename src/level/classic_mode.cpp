#include "level/classic_mode.h"

namespace pp {

// Until classic mode comes, nothing starts it.
void create_classic_mode(Ctx&, double, bool) {}

}  // namespace pp

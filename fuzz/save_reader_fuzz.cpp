// The save file as the game reads it: the start-up (settings, counters, A/B groups, play
// counts), the star count over every level, each level's guarded record, the bonus weapons
// and the weapon statistics, from any file. Sanitizers catch a number from the file that
// reaches a conversion unchecked.
#include <string>

#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "game/o_init.h"
#include "shell/save_file.h"
#include "support/fakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pp::testing::TestGame t;
  t.write_ini(std::string(reinterpret_cast<const char*>(data), size));
  t.world.create<pp::o_init>();
  pp::get_number_of_stars(t.ctx);
  for (int64_t level = 0; level <= 40; ++level) {
    pp::level_record_read(t.ctx, level);
    pp::level_play_number(t.ctx, level);
    pp::get_timeleft(level);
    pp::need_stars(level);
  }
  pp::bonus_weapons_read(t.ctx);
  t.store.open();
  pp::read_stats(t.store, t.g);
  t.store.close();
  return 0;
}

#include "game/lvl_select_bench.h"

#include <string>
#include <string_view>

#include "game/o_init.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/context.h"
#include "shell/game_state.h"
#include "shell/save_file.h"

namespace pp {

namespace {

constexpr int kBenchGlideFrames = 90;  // the map turns back this often
constexpr double kBenchRecordTime = 30;

void save_every_level_at_three_stars(Ctx& ctx) {
  SaveAccess file(ctx);
  for (int64_t level = 1; level <= tuning::kMapLastLevel; ++level) {
    save_write(file.store(), save::star.at(level), 3);
    save_write(file.store(), save::time.at(level), kBenchRecordTime);
    save_write_text(file.store(), save::check.at(level),
                    level_digest(ctx.g->HASH_PASSWORD, level, 3, kBenchRecordTime));
  }
}

// Keeps the map gliding from one end to the other. Made after the map, whose creation
// removes every entity that was there before it.
struct o_map_bench final : kind<o_map_bench> {
  static constexpr std::string_view kName = "o_map_bench";
  void on_create() {
    every(kBenchGlideFrames, [this] {
      if (o_menu_lvl_select* map = world().first<o_menu_lvl_select>()) {
        to_end_ = !to_end_;
        map->aim_at(to_end_ ? tuning::kMapLastLevel : 0);
      }
    });
  }

 private:
  bool to_end_ = false;
};

}  // namespace

std::vector<Room> map_bench_rooms() {
  return {{"rm_init", [](World& w) { w.create<o_init>(); }},
          {"rm_bench_map", [](World& w) {
             save_every_level_at_three_stars(w.ctx());
             w.create<o_menu_lvl_select>();
             w.create<o_map_bench>();
           }}};
}

}  // namespace pp

/*
 * Connects the engine's Game interface to the game's rooms, its benchmark scenes and its
 * autoplayer.
 */
#include "game/game.h"

#include "game/lvl_select_bench.h"
#include "game/rooms.h"

namespace pp {

std::vector<Room> PobbinGame::rooms() { return game_rooms(); }

std::vector<Room> PobbinGame::bench_rooms(const std::string& scene, int64_t level) {
  if (scene == "level") return level_bench_rooms(level);
  if (scene == "weapons") return weapons_bench_rooms(level);
  if (scene == "map") return map_bench_rooms();
  return {};
}

// Only the first call's level counts: the player made then is kept, since its gestures and waits
// run over many frames.
void PobbinGame::autoplay(Ctx& ctx, std::optional<int64_t> level, std::vector<PointerEvent>& out) {
  if (!player_) player_ = std::make_unique<autoplay::Player>(level);
  player_->frame(ctx, out);
}

void PobbinGame::show_state(FieldVisitor& v) const {
  state_.show_fields(v);
}

}  // namespace pp

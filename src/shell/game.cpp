/*
 * Both methods delegate: rooms to game_rooms, field display to state_.
 */
#include "shell/game.h"

#include "shell/rooms.h"

namespace pp {

std::vector<Room> PobbinGame::rooms() { return game_rooms(); }

void PobbinGame::show_state(FieldVisitor& v) const {
  state_.show_fields(v);
}

}  // namespace pp

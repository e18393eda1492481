#include "shell/rooms.h"

#include "demo/demo_room.h"
#include "shell/o_init.h"

namespace pp {

std::vector<Room> game_rooms() {
  return {
      // Start-up: o_init runs once, then moves on to the play room.
      {"rm_init", [](World& w) { w.create<o_init>(); }},
      // The play room; until the level's entities exist it holds the demonstration.
      {"rm_play", [](World& w) { create_demo_room(w); }},
  };
}

}  // namespace pp

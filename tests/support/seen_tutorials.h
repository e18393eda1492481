#pragma once
// The save of a player who has seen every tutorial: each tutorial's flag 0, and the bonus
// weapons with a valid digest, so that start-up's check does not bring the awarding tutorials
// back. For whole runs that play a level as it is, without its tutorial.
#include <string>

#include "shell/game_state.h"
#include "shell/save_file.h"

namespace pp::testing {

inline std::string seen_tutorials_save() {
  const GameState g;  // every bonus weapon "waiting", the build's salt
  std::string ini = "[Section]\n";
  for (const char* key : {"tutorial_rock", "tutorial_fly", "tutorial_abird", "tutorial_abird2",
                          "tutorial_plants", "tutorial_tomato", "tutorial_fruit", "tutorial_tnt"})
    ini += std::string(key) + "=0\n";
  ini +=
      "[bonus_weapons]\nbomb=\"waiting\"\nabird=\"waiting\"\ntnt=\"waiting\"\n"
      "fruit=\"waiting\"\nplant=\"waiting\"\nhash=\"" +
      bonus_weapons_digest(g) + "\"\nfirst=\"no\"\n";
  return ini;
}

}  // namespace pp::testing

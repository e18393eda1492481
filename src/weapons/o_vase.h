#pragma once
// The vase: a belt item that breaks when tapped and, a frame later, leaves another item on its
// slot. What it may hold depends on the level's theme and on which weapons the player has ever
// used: a weapon never used is never in a vase.
#include <array>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"
#include "weapons/tuning.h"

namespace pp {

struct GameState;

// Chances of each outcome: slingshot bird, bomb, rock, TNT, tomato, fruit, plant, and two
// empty slots.
using VaseWeights = std::array<double, tuning::kVaseOutcomes>;
VaseWeights vase_weights(const GameState& g);
// The outcome whose share of the total holds r strictly; -1 (an empty slot) when none does:
// all weights 0, or r exactly on a boundary.
int vase_outcome(const VaseWeights& w, double r);
// The slot-string code of an outcome; a space for the empty ones.
char vase_item_code(int outcome);

struct o_vase final : kind<o_vase, a_hud> {
  static constexpr std::string_view kName = "o_vase";
  PP_FIELDS((Numbers<tuning::kVaseOutcomes>, weights),  // built when it opens
            (Flag, broken))                             // tapped; it opens in the next frame

  void on_pointer_pressed();
  void on_timer(int n);
  void on_draw();
};

}  // namespace pp

#pragma once
// o_fruit_combo: the running fruit combo, at most one. The first cut fruit makes it; every
// further cut and one blade pass through the bird add to its count and give it 30 more
// frames. It ends when those run out, when the finger is lifted, when the stroke turns sharply
// or when the phase is gone: valid (the bird was hit) it hurts the bird through the phase,
// otherwise it shows the missed sign.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_fruit_combo final : kind<o_fruit_combo> {
  static constexpr std::string_view kName = "o_fruit_combo";
  PP_FIELDS((Count, szam),  // fruits cut, plus one for the bird ("szam": number)
            (Count, ttl),   // frames left
            (Flag, valid))  // the blade hit the bird

  void on_create();
  void on_step();
  void on_pointer_released();

  // Ends the combo at its next step; nothing joins it meanwhile.
  void end() { ttl = 0; }

 private:
  void finish();
  void hit_bird();
};

}  // namespace pp

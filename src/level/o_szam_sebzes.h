#pragma once
// o_szam_sebzes: a hit number, the one way damage reaches the bird ("szam": number, "sebzes":
// damage). Its creator sets number to the damage in hearts; one frame later it is taken from
// heart, then shown x 1000 as a number that swells and shrinks away. Made during a defeat or in
// classic mode it removes itself at once and takes nothing.
#include <array>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_szam_sebzes final : kind<o_szam_sebzes> {
  static constexpr std::string_view kName = "o_szam_sebzes";

  // The four colours a number may take; a combo number cycles through them.
  static constexpr std::array<std::string_view, 4> kColours = {"#ff1c5f", "#00d2ff", "#ff6d1c",
                                                               "#75d842"};

  PP_FIELDS((Number, number),  // damage in hearts until applied, then the value shown
            (Flag, combo),     // combo damage
            (Colour, col),
            (Count, col_im),  // index into kColours
            (Number, scale, 1),
            (Number, velo, 0.06),
            (Number, acc, -0.008),
            (Number, alp),
            (Number, x_speed, 0),
            (Number, y_speed, 0),
            (Flag, applied))  // the damage has been taken from heart

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

  // Size the value is drawn at: its swell, a little larger for bigger values.
  double text_size() const;

 private:
  void keep_clear_of_others();
  double lift_ = 0;  // pixels drawn higher, clear of the numbers already shown here
  // No damage lands while the bird spins after its defeat, nor in classic mode.
  bool damage_blocked() const;
};

}  // namespace pp

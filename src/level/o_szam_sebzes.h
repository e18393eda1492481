#pragma once
// o_szam_sebzes: a hit number, the one way damage reaches the bird ("szam": number, "sebzes":
// damage). Its creator sets number to the damage in hearts; one frame later it is taken from
// heart, then shown x 1000 as a number that swells and shrinks away.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_szam_sebzes final : kind<o_szam_sebzes> {
  static constexpr std::string_view kName = "o_szam_sebzes";

  PP_FIELDS((Number, number),  // damage in hearts until applied, then the value shown
            (Flag, combo),     // combo damage
            (Colour, col),
            (Count, col_im),
            (Number, scale, 1),
            (Number, velo, 0.06),
            (Number, acc, -0.008),
            (Number, alp),
            (Number, x_speed, 0),
            (Number, y_speed, 0))
};

}  // namespace pp

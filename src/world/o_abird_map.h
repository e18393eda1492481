#pragma once
// The slingshot level's scenery: a big slingshot that passes by once, slower than the world,
// and after a while a row of pipe ruins, which then keep coming round while the theme lasts.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_abird_map final : kind<o_abird_map> {
  static constexpr std::string_view kName = "o_abird_map";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),  // frames of play ("ido": time)
            (Number, sling_x),
            (Number, sling_y))

  void on_create();
  void on_step();
  void on_draw();

 private:
  void lay_ruins();
};

}  // namespace pp

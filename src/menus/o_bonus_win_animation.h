#pragma once
// o_bonus_win_animation: the bonus star won, on the map. It swells over level 0's page for two
// seconds, flies to the star counter at the top and turns white there (frame 95), when the
// counter takes it and the bonus lock's timer slides in; the map is held meanwhile.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_lvl_select_level;

struct o_bonus_win_animation final : kind<o_bonus_win_animation> {
  static constexpr std::string_view kName = "o_bonus_win_animation";

  PP_FIELDS((Ref<o_menu_lvl_select_level>, owner),  // level 0's page
            (Number, size, 3),                      // the star's scale
            (Number, alpha, -1),                    // its opacity (below 0: not yet visible)
            (Number, white, -0.75),                 // the white star's opacity
            (Number, shade),                        // the glow behind it, times alpha
            (Number, tilt_depth, -40),
            (Number, approach, 15),  // the divisor of the last 50 pixels' approach
            (Count, phase))          // 0 swelling, 1 flying, 2 arrived

  void on_create();
  void on_step();
  void on_timer(int n);
  void on_draw_screen();

 private:
  void fly();
};

}  // namespace pp

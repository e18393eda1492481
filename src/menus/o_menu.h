#pragma once
// o_menu: the main menu and the intro of every level, one entity beside the level controller.
// With menu_autostart 0 it shows the title over the standing level scene and waits; with 1000
// its elements start out of sight and the intro runs at once: a countdown, the level plate,
// the three word signs, the due tutorial, then the level begins and the menu goes.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu final : kind<o_menu> {
  static constexpr std::string_view kName = "o_menu";
  PP_FIELDS((Number, ido, 14),        // the menu clock ("ido": time)
            (Number, eltolas_y),      // the intro offset ("eltolas": shift)
            (Flag, from_lvl_select),  // made with menu_autostart 1000
            (Flag, btn),              // the start button is pressed
            (Flag, tutorial_now),     // a tutorial flag was set at creation
            (Count, starcount),       // total stars at creation
            (Number, starcount_y),
            (Number, ready_x, 3020),  // the three words and their targets
            (Number, ready_x_cel, 3020),
            (Number, steady_x, 3020),
            (Number, steady_x_cel, 3020),
            (Number, zedidiz_x, 3020),
            (Number, zedidiz_x_cel, 3020),
            (Number, level_y, -300),  // the level plate and its target
            (Number, level_y_cel, -300),
            (Count, im_zedidiz),   // frame 0 or 1 of the third word
            (Number, flesh, -25),  // the start button's flash counter and opacity
            (Number, flesh_alp),
            (Number, cam_x),                       // the view and the bird's x at creation, held
            (Number, madar_x),                     // ("madar": bird)
            (Flag, tut_start),                     // a tutorial has been seen running
            (Count, tutorial_analitics_time, -1),  // frames a tutorial ran
            (Flag, tut_tnt_pipes),  // the TNT and slingshot tutorials lay out the pipes
            (Flag, tut_abird_pipes),
            (Flag, classic_mode_lehet),  // the classic-mode tilt gesture: armed ("lehet": may be)
            (Count, classic_mode_szamlalo),  // ... and its frame counter ("szamlalo": counter)
            (Number, elapsed_time),          // real time of the last frame, microseconds
            (Number, last_time))
};

}  // namespace pp

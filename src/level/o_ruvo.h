#pragma once
// o_ruvo: the bird, the target of the whole game ("ruvo": the bird's name). It flies by
// itself through the gates with a flap controller and keeps its station in the view; weapons
// and pipes knock it about through its speeds and its swing time.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_ruvo final : kind<o_ruvo> {
  static constexpr std::string_view kName = "o_ruvo";
  PP_FIELDS((Number, x_speed, 12),  // pixels per frame; y grows downwards
            (Number, y_speed, 0),
            (Number, cel_y),         // target height ("cel": target)
            (Number, create_y),      // the y at creation
            (Count, time),           // frame counter; the flap check resets it
            (Count, frame_numb),     // frames flown while no main menu exists
            (Count, kileng_ido),     // swing time: frames out of control ("kileng": swing)
            (Count, scared),         // frames left of the alarmed face
            (Number, plusz_ruvo_x),  // smoothed offset of the station, pixels
            (Number, im_body),       // frames of the body, face and wing sprites
            (Count, im_face),        // 0 calm, 1 alarmed, 2 classic mode, 3 hungry
            (Number, im_wing),
            (Number, im_wing_spd),    // wing-beat speed, frames per frame
            (Colour, col),            // multiplied into the sprites; red during a hit tint
            (Number, fruit_hitsize),  // the fruit-slicing target ring: size 0 to 1,
            (Number, fruit_hitrot),   // rotation, hit pulse and red opacity
            (Number, fruit_hit_numb),
            (Number, fruit_hit_red_alp),
            (Number, image_angle))  // drawing angle, degrees
};

}  // namespace pp

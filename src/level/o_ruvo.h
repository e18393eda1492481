#pragma once
// o_ruvo: the bird, the target of the whole game ("ruvo": the bird's name). It flies by
// itself through the gates with a flap controller and keeps its station in the view; weapons
// and pipes knock it about through its speeds and its swing time. It also applies the camera
// shake to the view. In classic mode the player flaps it by tapping instead.
#include <cstdint>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/types.h"

namespace pp {

struct GameState;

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

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();

  // The x the bird steers to: RUVO_VIEW_X from the view's left on a 640-pixel view, shifted by
  // plusz_ruvo_x and kept centred on wider views.
  double station_x() const;
  // Draws the bird as it looks while OP's combo has ruvo_combo frames left at combo_timer.
  void draw_bird(int64_t ruvo_combo, int64_t combo_timer);

 private:
  void fly();          // the flight on its own, outside classic mode
  void fly_classic();  // classic mode: hover until the first tap, then fall and flap
  void choose_mood();
  void beat_wing();
  void follow_next_gate();
  void flap();
  void ease_fruit_ring();
  void shake_view();
};

// The fill of the health bar's first segment (the bird's last health), 1 without a bar.
double ruvo_health_fill(const GameState& g);
// The fill of its second segment; the bird wears a shield while it is above 0.01.
double ruvo_shield_fill(const GameState& g);
bool ruvo_shield_up(const GameState& g);
// A colour as the block-world level darkens it: each channel lowered by dungeon_percent x
// force; unchanged on other levels.
Color dungeon_darken(const GameState& g, Color c);

}  // namespace pp

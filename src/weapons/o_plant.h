#pragma once
// The plant shooter. o_plant rises from the bottom of the screen and serves for seven seconds
// (the garden's plant for ever), then sinks and gives the belt back. While a finger is held
// near it, it shoots an o_plant_ball every 10 frames at its aim, which the finger steers like
// a slingshot: the aim moves three times as far as the finger, the other way. Let go, the aim
// idles along a figure of eight. o_plant_crosshair shows the aim while the plant is held.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/tuning.h"

namespace pp {

struct o_plant_crosshair final : kind<o_plant_crosshair> {
  static constexpr std::string_view kName = "o_plant_crosshair";
  PP_FIELDS((Number, crosshair_alp),  // opacity
            (Number, cr_xx),          // centre
            (Number, cr_yy),
            (Number, forgat, tuning::kCrosshairStart))  // turn, degrees ("forgat": turns)

  void on_create();
  void on_step();
  void on_draw();
};

struct o_plant final : kind<o_plant> {
  static constexpr std::string_view kName = "o_plant";
  static constexpr Single kSingle = Single::refuse;  // one plant at a time

  PP_FIELDS((Number, ttl, tuning::kPlantServiceFrames),  // frames of service left
            (Number,
             bejon_y,
             tuning::kPlantRiseFrom),  // how far below its place ("bejon": comes in)
            (Number, xx),              // head
            (Number, yy),
            (Number, cel_x),  // aim ("cel": target)
            (Number, cel_y),
            (Number, crosshair_x),  // the aim the finger asks for
            (Number, crosshair_y),
            (Number, press_mouse_x, -1),  // grab circle's centre, view pixels; -1: no finger
            (Number, press_mouse_y, -1),
            (Number, loves),   // frames until the next shot may go ("loves": shooting)
            (Number, bumm_x),  // recoil of the head, pixels, and its tilt, radians
            (Number, bumm_y),
            (Number, bumm_z),
            (Number, d_x),  // head turn: where the mouth and the leaf sit
            (Number, d_y),
            (Number, mouth_factor, -1.35),
            (Number, path_ind),         // 0 to 1 along the idle aim path
            (Number, grab_no_time),     // frames since the plant was last held
            (Number, grab_alp),         // opacity of the grab hint
            (Number, dont_y),           // stand thickness from the tilt
            (Flag, sound_mehet, true),  // the sink sound is still to play
            (Ref<o_plant_crosshair>, o_crosshair))

  void on_create();
  void on_end_step();
  void on_pointer_held();
  void on_pointer_released();
  void on_draw();
  void on_draw_screen();

  // A finger is down within reach of the grab circle.
  bool grabbed() const;

 private:
  void serve();
  void follow_view();
  void aim();
  void turn_head();
  void shoot();
  void update_hint();
  Vec2 finger_on_screen() const;

  double last_view_x = 0;
};

// The plant of a tapped item, or of the garden: made unless one stands (a sinking one rises
// again), it serves `ttl` frames and hides the belt meanwhile. The plants tutorial's item
// makes one that never runs out and shows its hint sooner (grab_no_time 60).
void raise_plant(Ctx& ctx, double ttl, double grab_no_time = 0);

}  // namespace pp

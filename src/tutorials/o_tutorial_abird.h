#pragma once
// The slingshot bird tutorial, on level 2 (and on level 8 once more for the A/B group that has
// it): the player drags a sleeping bird from the belt onto a target marker in the sky; let go
// on the marker it flies its full attack and the tutorial succeeds, let go elsewhere it drops
// almost at once. While it runs the course slides by under the standing view with upper pipes
// only. Gone, it awards the bonus weapon "abird".
//
// o_tutorial_abird: the controller (the shade; the marker carries the message).
// o_tutorial_abird_b: the target marker, which draws the hand's demonstration too.
// o_tut_abird_hud: the sleeping bird on the belt. o_tut_abird: the bird being dragged.
// o_tut_abird_title_off: after success, fades the shade and the demonstration away.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_abird final : kind<o_tutorial_abird, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_abird";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),                                    // frames since creation
            (Flag, text_on, true),                           // 1 until success
            (Number, text_alp),                              // the shade's opacity
            (Number, bomb_im, tuning::kAbirdTutDemoLength),  // the demonstration clock
            (Flag, first, true))  // the first demonstration cycle has not run to its end

  void on_create();
  void on_step();
  void on_draw();

  DemoClock demo{tuning::kAbirdTutDemoLength};

 private:
  void slide_course();
};

struct o_tutorial_abird_b final : kind<o_tutorial_abird_b> {
  static constexpr std::string_view kName = "o_tutorial_abird_b";
  PP_FIELDS((Number, alp),       // the marker's opacity
            (Number, plusztav),  // the arrows' spread, 0 to 1
            (Count, t))          // frames, for the arrows' pulse
  void on_step();
  void on_draw();

 private:
  TargetMarker marker_;
};

struct o_tut_abird_hud final : kind<o_tut_abird_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_abird_hud";
  void on_create();
  void on_pointer_pressed();
  void on_draw();
};

struct o_tut_abird final : kind<o_tut_abird> {
  static constexpr std::string_view kName = "o_tut_abird";
  PP_FIELDS((Number, scale, 1),
            (Flag, robbanhat),  // let go above the ground: the flying bird goes next step
            (Flag, esik),       // dropped below the ground line, falling
            (Number, x_speed),
            (Number, y_speed),
            (Number, depth_cel),
            (Number, mouse_prev_x))

  void on_create();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool held() const { return !robbanhat && !esik; }

 private:
  void launch();
};

struct o_tut_abird_title_off final : kind<o_tut_abird_title_off> {
  static constexpr std::string_view kName = "o_tut_abird_title_off";
  PP_FIELDS((Number, alp, 1))  // falls to -6, then it goes

  void on_step();
  void on_draw();

  DemoClock demo{tuning::kAbirdTutDemoLength};  // handed over, finished without a restart
};

// The marker's place: the view's centre, 150 pixels below its top.
Vec2 abird_marker_place(const World& w);
// The demonstration's hand from the belt to the marker, at its clock's opacity times fade.
void draw_abird_demo(Entity& e, const DemoClock& demo, double fade);

}  // namespace pp

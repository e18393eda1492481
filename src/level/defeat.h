#pragma once
// The bird's defeat and its companions: the spin and fall of a defeated bird, the stun spin of
// a pipe piece's hit, feathers, the combo's smoke trail and the combo announcement.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct Ctx;

// The defeated bird. It waits until the bird has flown on to its spot, then takes the bird
// along in a tumbling fall, bounces and rolls; once it rolls slower than 5 pixels per frame
// the win fade starts (never in classic mode). It lives until the room restarts.
struct o_ruvo_rotate final : kind<o_ruvo_rotate> {
  static constexpr std::string_view kName = "o_ruvo_rotate";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Flag, zuhan),  // 0 waiting for the bird to reach its spot, 1 falling ("zuhan": falls)
            (Number, x_speed, 12),  // 8.76 in classic mode
            (Number, y_speed, 0),
            (Number, im),   // frame of the spin sprite
            (Number, rot),  // drawing angle, degrees
            (Count, time),  // frames
            (Flag, win_fade_started))

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

 private:
  void pull_bird_to_spot();
  void start_fall();
  void fall();
};

// The stun spin after a falling pipe piece hits the bird: one turn of the spin sprite, then
// the bird flies on with the spin's speeds and a short knock. Not made during a defeat.
struct o_ruvo_rotate2 final : kind<o_ruvo_rotate2> {
  static constexpr std::string_view kName = "o_ruvo_rotate2";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS(
      (Number, x_speed, 12), (Number, y_speed, 3), (Number, im, 0), (Number, rot), (Count, time))

  void on_create();
  void on_step();
  void on_draw();
};

// A feather, or a shield shard while the shield is up; it leaves the bird after a short delay.
struct o_ruvo_feather final : kind<o_ruvo_feather> {
  static constexpr std::string_view kName = "o_ruvo_feather";

  PP_FIELDS((Number, x_speed),  // each random -5 to 5 at creation
            (Number, y_speed),
            (Number, acc, 0.3),  // gravity; 0.8 for the heavier shards
            (Sprite, img),
            (Number, im),  // random frame
            (Number, image_angle),
            (Number, angle_speed),  // random -30 to 30
            (Number, depth_cel),    // random whole -5 to 5
            (Flag, go))             // released

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

 private:
  double last_view_x_ = 0;  // it keeps its place relative to the scrolling view
};

// One puff of the combo's smoke trail. OP sets its age im right after creating it.
struct o_ruvo_smoke final : kind<o_ruvo_smoke> {
  static constexpr std::string_view kName = "o_ruvo_smoke";

  PP_FIELDS((Number, im, -1),          // age in frames; OP sets the start
            (Number, im_loop),         // frame shown
            (Number, rot),             // random whole 0 to 359
            (Number, rot_speed),       // random -4 to 4
            (Number, size),            // 2 to 2.4
            (Number, size_szorzo, 1),  // size factor ("szorzo": multiplier)
            (Number, alpha, 1),
            (Number, x_speed),  // random -1 to 1
            (Number, y_speed))  // random -2 to -1

  void on_create();
  void on_end_step();
  void on_draw();

 private:
  bool aged_ = false;  // im_loop has taken the start age OP gave
};

// The combo announcement: pops in where it was made and scrolls out of the view.
struct o_ruvo_combo final : kind<o_ruvo_combo> {
  static constexpr std::string_view kName = "o_ruvo_combo";

  PP_FIELDS((Count, im),    // random frame 0 to 5
            (Number, rot),  // random -15 to 15
            (Number, ind, 1),
            (Number, alpha),
            (Number, size))

  void on_create();
  void on_end_step();
  void on_draw();
};

// Starts the win fade (o_win_menu_fade_in, src/menus) for a defeated bird.
void start_win_fade(Ctx& ctx);

}  // namespace pp

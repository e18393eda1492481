#pragma once
// o_health_bar: the bird's health in up to three stacked segments at the top of the view; the
// second segment is the bird's shield. OP makes it at level start (HEALTHBAR); it slides in
// with the foreground's sziv_beuszas. Others read c1 (last health) and c2 (shield), set
// hit_alp = 1 (a combo keeps the flash lit) and heal_alp = 2.5 (a fly heals). It draws its
// hearts green while the foreground's heart_green counts down.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_health_bar final : kind<o_health_bar> {
  static constexpr std::string_view kName = "o_health_bar";

  PP_FIELDS((Number, hearth_per_bar, 2.5),  // hearts in one full segment
            (Count, bar_number),            // segments, 1 to 3
            (Number, w_size),               // width of one segment, pixels
            (Number, c1),                   // fill of the first, second and third segment, 0 to 1
            (Number, c2),
            (Number, c3),
            (Number, c_actual),      // fill of the segment draining now
            (Count, draining),       // which segment that is, 0 to 2
            (Number, hit_alp),       // opacity of the hit flash
            (Number, heal_alp),      // opacity of the heal glow
            (Number, last_heart),    // heart at the end of the previous frame
            (Number, shade_x, 1.2),  // position of the sweeping shine, in bar widths
            (Count, time),
            (Number, scale, 1),
            (Number, alpha, 1))

  void on_create();
  void on_timer(int n);
  void on_end_step();
  void on_draw();

  // Sizes the segments for max_heart and fills them. Runs one frame after creation; the bonus
  // level runs it again after it sets max_heart.
  void setup_segments();
  // Eases the draining segment towards heart (one frame's worth).
  void update_fills(double heart);
  // Hearts one segment holds.
  double hearts_per_segment() const;

 private:
  double fill_of(int segment) const;
  void draw_segment(int segment, double left, double width);
  void draw_green_hearts(double left, double width);
};

}  // namespace pp

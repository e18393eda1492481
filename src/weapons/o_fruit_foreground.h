#pragma once
// Fruit slicing. Picking the fruit item (o_ninja_hud) starts an o_fruit_foreground: a short
// phase in which the finger is a blade. It throws volleys of fruits (o_fruit_fruit) up from
// below the screen; a fruit the blade cuts starts or extends the combo (o_fruit_combo), and a
// combo that also passes the bird is valid and, when it ends, hurts the bird by its count.
// On the fruit level one phase runs for the whole level, behind which the scene becomes a
// silhouette theatre on a backdrop (o_fruit_background).
//
// The blade is the newest points of the raw trail. Fruits, the combo, pipes and flies test
// themselves against it with blade_hit / fruit_blade_points while its trail is long enough.
#include <array>
#include <optional>
#include <string_view>

#include "level/weapon_questions.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/types.h"

namespace pp {

struct GameState;

struct o_fruit_foreground final : kind<o_fruit_foreground> {
  static constexpr std::string_view kName = "o_fruit_foreground";
  static constexpr int kTrail = 8;      // raw trail points, newest first
  static constexpr int kSmoothed = 29;  // two finomit passes: 8 -> 15 -> 29

  PP_FIELDS((Numbers<kTrail>, c_x),  // the raw trail, world pixels, newest first
            (Numbers<kTrail>, c_y),
            (Count, n, 7),              // highest index the shift writes
            (Numbers<kSmoothed>, u_x),  // the smoothed trail that is drawn
            (Numbers<kSmoothed>, u_y),
            (Count, u_n),               // smoothed points in use: 29, or 15 without shading
            (Numbers<kSmoothed>, s_x),  // left edge of the drawn blade
            (Numbers<kSmoothed>, s_y),
            (Numbers<kSmoothed>, s_x2),  // right edge
            (Numbers<kSmoothed>, s_y2),
            (Flag, szamol),          // recording ("szamol": counts)
            (Number, szum),          // trail length, pixels ("szum": sum)
            (Number, mouse_prev_x),  // the finger a frame ago, world pixels
            (Number, mouse_prev_y),
            (Number, mouse_dir),  // direction of its last move, degrees
            (Number, ido),        // frames since the phase began ("ido": time)
            (Number, ido_hatar),  // phase length ("hatar": limit)
            (Count, sound, -1),   // the next swish, 0 to 2
            (Count, combo_szam),  // the running combo's count and validity
            (Flag, combo_valid),
            (Number, combo_alp),     // combo display opacity
            (Number, remeg_radius),  // shake of the combo number ("remeg": trembles)
            (Number, bbx),           // fling point of the last release
            (Number, bby))

  void on_create();
  void on_destroy();
  void on_timer(int timer);
  void on_step();
  void on_pointer_pressed();
  void on_pointer_held();
  void on_pointer_released();
  void on_draw();
  void on_draw_screen();

  // The fruit level's clearing: everything deeper than the scene goes, the backdrop comes.
  // The pause menu runs it again one frame after play resumes (timer kClearTimer).
  void clear_scene();
  // A volley of two to four fruits from below the ground line.
  void volley();
  // The running combo has ended with this count: a valid one hurts the bird at the phase's
  // next step, even when a new combo has started meanwhile.
  void combo_ended(int64_t szam, bool valid);

  static constexpr int kClearTimer = 0;
  static constexpr int kVolleyTimer = 1;

 private:
  bool fruit_level() const;
  bool strokes_taken() const;  // the blade follows the finger
  Vec2 finger_world() const;
  void shift_trail();
  void smooth_trail();
  void swish(bool moved, double move_dir);
  void follow_combo();
  void deal_combo_damage();
  void throw_extra_fruit();

  bool finger_down_ = false;  // held since the last press
  bool damage_due_ = false;   // a valid combo ended since the last step
  Vec2 last_move_{};          // the finger's last move, world pixels
  Vec2 shake_{};              // this frame's offset of the combo number
};

// fruit_blade_points, which the level asks too, is declared in level/weapon_questions.h.

// Where the blade first comes within radius of (x, y): each segment is sampled every 40
// pixels from its start while the sample lies short of the segment's end (a segment of no
// length has no sample). dir is the segment's direction, degrees.
struct BladeHit {
  double x, y, dir;
};
std::optional<BladeHit> blade_hit(const std::array<Vec2, 3>& blade,
                                  double x,
                                  double y,
                                  double radius);
std::optional<BladeHit> blade_hit(const GameState& g, double x, double y, double radius);

}  // namespace pp

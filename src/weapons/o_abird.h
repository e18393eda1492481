#pragma once
// The slingshot bird, a pipe cutter. o_abird_hud is its sleeping bird on the belt: tapped, it
// becomes an o_abird that follows the finger. Let go above the ground line, the held bird
// launches an o_abird_ruvo, which hovers at that spot of the screen for five and a half
// seconds while the world scrolls past. The pipes test the point ahead of each flying bird
// themselves and call strike(): a normal pipe is cut there, a steel one bounces a fresh bird
// off, and it falls. Let go on the ground line or below, the held bird falls away.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"
#include "shell/pixel_strip.h"
#include "weapons/tuning.h"

namespace pp {

class World;
struct GameState;
struct o_pipe;

struct o_abird_hud final : kind<o_abird_hud, a_hud> {
  static constexpr std::string_view kName = "o_abird_hud";

  void on_pointer_pressed();
  void on_draw();
};

struct o_abird final : kind<o_abird> {
  static constexpr std::string_view kName = "o_abird";
  PP_FIELDS((Number, scale, 1),
            (Flag, robbanhat),  // let go above the ground: the flying bird is launched
            (Flag, esik),       // thrown away, falling ("falls")
            (Number, x_speed),
            (Number, y_speed),
            (Number, depth_cel),  // depth the falling bird eases to ("cel": target)
            (Number, cel_x),      // the hint's target point, top centre of the view
            (Number, cel_y),
            (Number, tut_alp),         // hint opacity; hidden at 0.05 and below
            (Number, plusztav),        // hint spread, 0 to 1: the arrows open out
            (Number, tav),             // arrow distance from the target, pixels
            (Count, time),             // hint clock, frames
            (Number, destroy_alp, 1),  // 1 until launch, then fades out
            (Number, mouse_prev_x))    // the finger's world x a frame ago

  void on_create();
  void on_begin_step();
  void on_end_step();
  void on_pointer_released();
  void on_draw();

  bool held() const { return !robbanhat && !esik; }

 private:
  void launch();
  // The hint's target, at the top centre of the view.
  void aim_target();
  void update_hint();
  void draw_hint();
};

struct o_abird_ruvo final : kind<o_abird_ruvo> {
  static constexpr std::string_view kName = "o_abird_ruvo";
  PP_FIELDS((Number, elet, tuning::kAbirdLife),  // life points ("elet"); 0 or less: falls
            (Number, ido),                       // age, seconds
            (Number, x_speed, tuning::kAbirdSpeed),
            (Number, y_speed),
            (Number, start_x),       // its x from the view's left edge at launch, held while alive
            (Number, d_dir, -180),   // flight direction, degrees
            (Flag, rotate_falling),  // bounced off steel: spins as it falls
            (Number, rot_fall),      // the spin, degrees
            (Number, max_x),         // largest x reached
            (Number, scale, tuning::kAbirdLaunchScale),
            (Number, im),         // wing frame
            (Sound, this_sound),  // launch cry
            (Count, hossz),       // trail sections in the ring ("hossz": length)
            (Count, aktual),      // newest section, counted up; the index is aktual mod hossz
            (Count, meret, 1),    // sections in use, up to hossz ("meret": size)
            // The trail ring: each section's two edge points, 30 pixels either side of the
            // flight, and its opacity.
            (Numbers<tuning::kAbirdTrailCapacity>, s_x),
            (Numbers<tuning::kAbirdTrailCapacity>, s_y),
            (Numbers<tuning::kAbirdTrailCapacity>, s_x2),
            (Numbers<tuning::kAbirdTrailCapacity>, s_y2),
            (Numbers<tuning::kAbirdTrailCapacity>, alp))

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();

  // The point the pipes test against themselves.
  Vec2 pipe_test_point() const { return {x + tuning::kAbirdPipeTestAhead, y}; }
  // A pipe found the test point (px, py) on itself: a normal pipe is cut there and costs a
  // life point; steel bounces a bird that is alive and not brand new, and lets the others
  // pass in front.
  void strike(o_pipe& pipe, double px, double py);

 private:
  // The next section of the trail about (cx, cy), its opacity `fade` above the previous one.
  void add_trail_section(double cx, double cy, double fade);
  void set_trail_section(size_t i, double cx, double cy, double opacity);
  void bounce_off(const o_pipe& pipe, double py);
  void draw_trail();
  std::vector<StripQuad> trail_quads_;  // the streak of this frame, kept to reuse its memory
};

// The hint shows while its A/B arm says so and no main menu is up: "ALWAYS"; "NORMAL" after
// three misses in a row; "FRIRST3" also until three good releases in this run.
bool abird_hint_shown(const GameState& g, bool menu_up);
// A release lower than this far below the hint's target counts as a miss.
bool abird_release_missed(double release_y, double cel_y);
// A plant shooter blast at (x, y) takes the life of every slingshot bird close to it.
void plant_blast_hits_slingshot_birds(World& world, double x, double y);

}  // namespace pp

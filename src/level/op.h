#pragma once
// OP: the level controller. Its creation is the level start: it resets the level's game
// state, sets the theme and creates the bird, the HUD, the ground, the belt and the scenery.
// Each frame it scrolls the world, runs the clock and its time-out, drives the tilt parallax,
// the shake and the flash, turns health losses into hit reactions and combos.
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

inline constexpr int kComboWindowFrames = 60;  // frames of health loss the combo window keeps

// The working values of the tilt parallax, kept by whoever drives it: the controller, or the
// lose menu while the controller is frozen.
struct TiltDrive {
  double& y_ios_szorzo;
  double& x_ios_szorzo;
  double& doles_y;
  double& doles_szog;
  double& doles_offset_2;
  double& y_arany;
};
// Starts neutral at the angle the device is held now; doles at its level-start value.
void start_tilt_parallax(Ctx& ctx, TiltDrive t);
// One frame of doles and doles_x; extra_angle (degrees) tilts the scene further while a weapon
// is aimed or a plant shooter is up.
void run_tilt_parallax(Ctx& ctx, TiltDrive t, double extra_angle);

struct OP final : kind<OP> {
  static constexpr std::string_view kName = "OP";

  PP_FIELDS((Count, display_width),  // the display (desktop: window) size at the last check
            (Count, display_height),
            (Count, performance_chance, 3),  // slow measurements still forgiven in this level
            (Count, measure_number),         // frame-rate watch: measurements taken,
            (Flag, ronthat, true),           // whether it may still act ("ronthat": may spoil),
            (Number, elapsed_time_fps),      // microseconds of the last 30 frames,
            (Number, last_time_fps),         // the clock at the last measurement
            (Number, y_ios_szorzo, 1),       // tilt signs: -1 on iOS and Windows Phone
            (Number, x_ios_szorzo, 1),
            (Number, doles_y),         // smoothed vertical tilt reading ("doles": tilt)
            (Number, doles_szog),      // tilt angle, degrees ("szog": angle)
            (Number, doles_offset_2),  // the neutral tilt angle
            (Number, y_arany, 0.8),    // vertical parallax strength ("arany": ratio)
            (Number, bomb_offset),     // extra tilt angles while a weapon is aimed
            (Number, plant_offset),    // ... and while a plant shooter is active
            (Flag, celzas, true),      // 0 while the player aims a weapon ("celzas": aiming)
            (Count,
             ruvo_piros_villanas),  // frames left of the red hit tint ("piros villanas": red flash)
            (Flag, txt_half, true),  // the half-health and so-close texts may still show
            (Flag, txt_so_close, true),
            (Count, cow_ido),      // frame counter of the cow spawner ("ido": time)
            (Count, ruvo_combo),   // frames left of the current combo; 0 none
            (Count, combo_timer),  // frames of the combo's fire and damage ticks
            (Numbers<kComboWindowFrames>,
             ruvo_combo_window),  // health lost in each of the last 60 frames
            (Count, ruvo_combo_window_index),
            (Number, ruvo_last_smoke_x),  // where the last smoke puff of the trail was laid
            (Number, ruvo_last_smoke_y))

  void on_create();  // the level start
  void on_step();
  void on_end_step();
  void on_timer(int n);  // 0: the next fly; 2: the frame-rate watch
  void on_draw_screen();
  void on_key_pressed(Key key);  // debug keys
  void on_key_held(Key key);

  // The fly timer's next check in `frames` (the intro's set-up sets it on every level).
  void fly_check_in(int frames);

 private:
  void set_theme();
  void create_level_entities();
  void start_tilt();
  void run_clock();
  void tilt_parallax();
  void hit_reaction();
  void half_health_texts();
  void cows();
  void combo();
  void lay_smoke_trail();
  void launch_fly();
  void watch_frame_rate();
  void fit_screen();
  void ask_for_level();
  TiltDrive tilt() {
    return {y_ios_szorzo, x_ios_szorzo, doles_y, doles_szog, doles_offset_2, y_arany};
  }

  // Set once the low-time sound has started at or below 10 seconds; cleared while the clock is
  // above, so a time bonus earns the warning again but a short jingle is not replayed.
  bool low_time_warned_ = false;
};

// Presents the game's drawing frame on the screen. The program presents it after every frame
// while Loop::auto_present is on; the screen passes that need the frame keep it on.
void appsurface_draw(Ctx& ctx);

// A weapon held for aiming clears OP.celzas while it is in the hand, and sets it back when let go.
void set_aiming(World& world, bool aiming);

}  // namespace pp

#pragma once
// o_menu: the main menu and the intro of every level, one entity beside the level controller.
// With menu_autostart 0 it shows the title over the standing level scene and waits; with 1000
// its elements start out of sight and the intro runs at once: a countdown, the level plate,
// the three word signs, the due tutorial, then the level begins and the menu goes.
#include <string_view>
#include <vector>

#include "menus/tuning.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "platform/engine/types.h"

namespace pp {

struct GameState;
class SaveStore;

struct o_menu final : kind<o_menu> {
  static constexpr std::string_view kName = "o_menu";
  PP_FIELDS((Number, ido, tuning::kMenuClockStart),  // the menu clock ("ido": time)
            (Number, eltolas_y),                     // the intro offset ("eltolas": shift)
            (Flag, from_lvl_select),                 // made with menu_autostart 1000
            (Flag, btn),                             // the start button is pressed
            (Flag, tutorial_now),                    // a tutorial flag was set at creation
            (Count, starcount),                      // total stars at creation
            (Number, starcount_y),
            (Number, ready_x, tuning::kMenuWordOffscreen),  // the three words and their targets
            (Number, ready_x_cel, tuning::kMenuWordOffscreen),
            (Number, steady_x, tuning::kMenuWordOffscreen),
            (Number, steady_x_cel, tuning::kMenuWordOffscreen),
            (Number, zedidiz_x, tuning::kMenuWordOffscreen),
            (Number, zedidiz_x_cel, tuning::kMenuWordOffscreen),
            (Number, level_y, tuning::kMenuPlateHidden),  // the level plate and its target
            (Number, level_y_cel, tuning::kMenuPlateHidden),
            (Count, im_zedidiz),                   // frame 0 or 1 of the third word
            (Number, flesh, tuning::kFlashStart),  // the start button's flash counter and opacity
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
            (Number, last_time),
            (Count, quit_asked))  // desktop: frames left to confirm quitting with a second back

  void on_create();
  void on_destroy();
  void on_key_pressed(Key key);
  void on_pointer_pressed();
  void on_pointer_released();
  void on_step();
  void on_draw_screen();

  // The start and tutorial buttons' way into a new game: level 1's intro, after a fade.
  void start_new_game();
  // "number_of_jatek" + 1, kept in jatek_number.
  void count_game_started(SaveStore& store);
  void fade_rays();
  // A fade out of the menu runs: the buttons have been answered.
  bool leaving() const;

 private:
  void hold_bird_and_view();
  void ease_words_and_plate();
  void run_timeline(int clock);
  void begin_level();
  void flash_start_button();
  void watch_classic_gesture();
  void keep_tutorial_theme();
  bool start_button_hit() const;

  int timeline_done_ = static_cast<int>(tuning::kMenuClockStart);  // last clock value acted on
  bool sounds_reset_ = false;
  bool tutorial_theme_played_ = false;
};

// The controllers of the tutorials that the intro starts on this level (by their flags).
std::vector<std::string_view> due_tutorials(const GameState& g);
// The game state of a return to the title, before the room restarts: level 1 with its full
// clock, classic mode off, and the menu coming up idle after a short fade from black.
void reset_for_title(GameState& s);

}  // namespace pp

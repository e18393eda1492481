/*
 * Keeps a button in place below the main menu and turns a press and release on it into a new game
 * with the tutorials switched on again. on_end_step takes the position from the owning menu and
 * destroys the button once that menu is gone. shown() gates drawing and input alike, so a hidden
 * button cannot be pressed.
 */
#include "menus/o_menu_tutorial_btn.h"

#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {
constexpr SpriteName s_tutorial_opt{"s_tutorial_opt"};
constexpr SoundName snd_buttons{"snd_buttons"};
}  // namespace

void o_menu_tutorial_btn::on_create() {
  depth = tuning::kMenuDepth;
}

bool o_menu_tutorial_btn::shown() const {
  return g().stat_ruvo > 0;
}

bool o_menu_tutorial_btn::hit() const {
  // The converted pointer is relative to the screen, so the view's origin is taken off the
  // button's centre, as on_draw_screen does.
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  const double cx = x - view().x, cy = y - view().y;
  return rect_contains_point(cx - tuning::kTutorialButtonW / 2, cy - tuning::kTutorialButtonH / 2,
                             tuning::kTutorialButtonW, tuning::kTutorialButtonH, p.x, p.y);
}

void o_menu_tutorial_btn::on_pointer_pressed() {
  if (shown() && hit() && !options_panel_open(world())) pressed = true;
}

void o_menu_tutorial_btn::on_pointer_released() {
  // Cleared before the checks, so no early return leaves the button drawn as pressed.
  const bool was_pressed = pressed;
  pressed = false;
  o_menu* menu = owner.get();
  if (!was_pressed || !shown() || !hit() || !menu || menu->leaving() || splash_showing(world()))
    return;

  // Every tutorial comes again, for this run only; the second slingshot one stays as it is.
  GameState& s = g();
  s.tut_rock = s.tut_fly = s.tut_abird = s.tut_plants = s.tut_tomato = s.tut_fruit = s.tut_tnt =
      true;
  s.bonus_hand = true;

  SaveAccess file(ctx());  // the games counted and the retry's level: one read, one write-back
  // The sound, the event and the game count belong to a menu with no offset; the new game starts
  // either way.
  if (menu->eltolas_y == 0) {
    menu->fade_rays();
    play_sound(ctx(), assets().get(snd_buttons), tuning::kMenuButtonPriority);
    send_event(ctx(), "start tutorial button");
    menu->count_game_started(file.store());
  }
  menu->start_new_game();

  // Set after start_new_game, so 1 is the value that stands and is saved.
  s.temp_actual_level = 1;
  save_write_count(file.store(), save::temp_actual_level, s.temp_actual_level);
}

void o_menu_tutorial_btn::on_end_step() {
  const o_menu* menu = owner.get();
  if (!menu) {
    destroy();
    return;
  }
  const View& v = view();
  x = v.x + v.w / 2;
  // A weighted mean of the view's bottom and a point below the ground: with a share of 0.25, 1000
  // and 800 give 850. The menu's offset is added so the button moves with it.
  y = tuning::kTutorialButtonViewShare * (v.y + v.h) +
      (1 - tuning::kTutorialButtonViewShare) * (g().GROUND_Y + tuning::kTutorialButtonBelowGround) +
      menu->eltolas_y;
}

void o_menu_tutorial_btn::on_draw_screen() {
  if (!shown()) return;
  draw().sprite(assets().get(s_tutorial_opt), pressed ? 1 : 0, x - view().x, y - view().y,
                tuning::kMenuArtScale, tuning::kMenuArtScale);
}

}  // namespace pp

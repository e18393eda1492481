/*
 * Gives the pause and options buttons one shared behaviour and lets each supply its place,
 * picture, action and the condition for being seen. on_end_step refreshes latszik from wanted(),
 * and input and drawing both go by that flag. A press marks the button, and a release still inside
 * it calls act().
 */
#include "menus/o_pause_btn.h"

#include <cmath>

#include "shell/screens.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_pause.h"
#include "menus/o_options.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_pause_btn{"s_pause_btn"};
constexpr SpriteName s_options_btn{"s_options_btn"};
constexpr SoundName snd_buttons{"snd_buttons"};

}  // namespace

// ---- Shared behaviour ----

void a_corner_btn::on_create() {
  depth = kCornerButtonDepth;
  size = kCornerButtonSize;
  alp = kCornerButtonRestAlpha;
  place();
}

void a_corner_btn::place() {
  x = view().x + place_x();
  y = view().y + kCornerButtonDown;
}

void a_corner_btn::on_end_step() {
  // Moves a fixed part of the remaining way each frame: with an ease of 5 and a rest alpha of 0.5,
  // it goes 0, 0.1, 0.18.
  alp += ((mouse_press ? 1 : kCornerButtonRestAlpha) - alp) / kCornerButtonEase;
  const bool show = wanted();
  if (show && !latszik) {  // coming into sight: it fades in, unpressed
    mouse_press = false;
    alp = 0;
  }
  latszik = show;
  place();
}

bool a_corner_btn::inside() const {
  const Vec2 p = pointer();
  return std::abs(p.x - x) < size / 2 && std::abs(p.y - y) < size / 2;
}

void a_corner_btn::on_pointer_pressed() {
  if (latszik && inside()) mouse_press = true;
}

void a_corner_btn::on_pointer_held() {
  // Sliding off cancels the press for good; coming back does not restore it.
  if (mouse_press && !inside()) mouse_press = false;
}

void a_corner_btn::on_pointer_released() {
  const bool marked = mouse_press;
  mouse_press = false;
  if (marked && latszik && inside()) act();
}

void a_corner_btn::on_draw() {
  if (latszik) draw().sprite(picture(), 0, x, y, kCornerButtonScale, kCornerButtonScale, 0, kWhite, alp);
}

// ---- Pause ----

bool o_pause_btn::wanted() const {
  // A running tutorial shows the button even while a menu object exists.
  return (!world().exists<o_menu>() && !world().exists<o_menu_loose>()) ||
         tutorial_running(world());
}
double o_pause_btn::place_x() const {
  return view().w - kCornerButtonInset;
}
void o_pause_btn::act() {
  // A second tap must not stack another pause on an open one.
  if (!world().exists<o_menu_pause>()) world().create<o_menu_pause>();
}
int o_pause_btn::picture() const {
  return assets().get(s_pause_btn);
}

// ---- Options ----

bool o_options_btn::wanted() const {
  return !world().exists<o_menu_loose>();
}
double o_options_btn::place_x() const {
  return kCornerButtonInset;
}
void o_options_btn::act() {
  // The panel may be gone, in which case only the click is heard.
  if (o_options* panel = g().OPTIONS.get()) panel->on = !panel->on;
  play_sound(ctx(), assets().get(snd_buttons), kOptionsButtonPriority);
}
int o_options_btn::picture() const {
  return assets().get(s_options_btn);
}

}  // namespace pp

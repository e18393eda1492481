/*
 * Runs a pause from its opening to one of two ways out. on_create saves the statistics, then
 * either freezes the world and pauses the sounds or destroys the menu at once. From then on
 * on_step fits the layout to the view and advances the quit fade, while the key and pointer
 * handlers pick the way out. Continue sets a timer that ends in resume; quit starts a fade that
 * ends in quit_to_menus. Once either is picked, leaving() holds and further input is ignored.
 */
#include "menus/o_menu_pause.h"

#include <algorithm>
#include <string>

#include "level/op.h"
#include "shell/screens.h"
#include "menus/o_menu.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "weapons/o_fruit_foreground.h"

namespace pp {

namespace {

using namespace tuning;

constexpr int kResumeTimer = 0;

constexpr SpriteName s_pause_bg{"s_pause_bg"};
constexpr SpriteName s_pause_restart2{"s_pause_restart2"};
constexpr SpriteName s_pause_title{"s_pause_title"};
constexpr SpriteName s_pause_continue{"s_pause_continue"};
constexpr SpriteName s_pause_stat{"s_pause_stat"};
constexpr SpriteName s_kerdojel{"s_kerdojel"};
constexpr SpriteName s_stat_birds{"s_stat_birds"};
constexpr SpriteName s_rock{"s_rock"};
constexpr SpriteName s_bomb3{"s_bomb3"};
constexpr SpriteName s_tomato{"s_tomato"};
constexpr SpriteName s_plant_hud{"s_plant_hud"};
constexpr SpriteName s_ninja{"s_ninja"};
constexpr SpriteName s_tnt_hud{"s_tnt_hud"};
constexpr SoundName snd_buttons{"snd_buttons"};

// Twenty steps of 0.05 fall a hair short of 1 in floating point.
constexpr double kOpaque = 1 - 1e-9;

}  // namespace

// ---- The buttons' areas ----

bool PauseArea::contains(double px, double py) const {
  return rect_contains_point(x, y, w, h, px, py);
}
PauseArea pause_continue_area(double view_w, double yy4) {
  // Centred across the view: in a view 800 wide, an area 200 wide would start at 300. Its line yy4
  // lies kPauseContinueAbove below the top edge, not at the middle as the quit area's line does.
  return {(view_w - kPauseContinueW) / 2, yy4 - kPauseContinueAbove, kPauseContinueW,
          kPauseContinueH};
}
PauseArea pause_quit_area(double view_w, double yy1) {
  return {(view_w - kPauseQuitW) / 2, yy1 - kPauseQuitH / 2, kPauseQuitW, kPauseQuitH};
}

// ---- Opening ----

void o_menu_pause::on_create() {
  depth = kPauseMenuDepth;
  if (ctx().haptics != nullptr) ctx().haptics->stop_all();
  if (OP* op = world().first<OP>()) op->measure_number = 0;  // the pause is no slow frame
  const bool in_level = !world().exists<o_menu>() && !world().exists<o_menu_lvl_select>();
  // Saved before the check below, so the statistics reach the file even when the menu destroys
  // itself at once.
  save_stat(ctx());
  // A running tutorial can be paused even while one of the menu objects exists.
  if (!in_level && !tutorial_running(world())) {
    destroy();
    return;
  }
  // The menu leaves itself out of the freeze: its own step and timer must go on, or nothing would
  // lead back to the game.
  world().freeze_all_except({ref()});
  audio().pause_all();
  // Played after pause_all, which would otherwise pause the click too.
  play_sound(ctx(), assets().get(snd_buttons), kPauseButtonPriority);
  send_event<"pausemenu enter">(ctx());
  place_lines();
  // Remembering the size now keeps the first on_step from taking it for a change and calling
  // resize.
  const ScreenSize now = screen_size(*ctx().device);
  display_w_ = now.w;
  display_h_ = now.h;
}

// ---- Each frame ----

void o_menu_pause::on_key_pressed(Key key) {
  // Works like the continue button but with its own delay. Without the leaving() check, repeated
  // presses would set the timer anew and could start a resume during the quit fade.
  if ((key == Key::back || key == Key::p) && !leaving()) {
    resuming_ = true;
    set_timer(kResumeTimer, kPauseBackFrames);
  }
}

void o_menu_pause::on_step() {
  // 0 means no quit is under way. The last step sets a value above 1, which fails this test
  // afterwards, so quit_to_menus runs once while leaving() stays true.
  if (fade_out > 0 && fade_out <= 1) {
    fade_out += kPauseFadeStep;
    if (fade_out >= kOpaque) {
      fade_out = 1 + kPauseFadeStep;  // past 1: it acts once
      quit_to_menus();
    }
  }
  const ScreenSize now = screen_size(*ctx().device);
  if (now.w != display_w_ || now.h != display_h_) {
    resize(ctx());
    display_w_ = now.w;
    display_h_ = now.h;
  }
  place_lines();
}

// On a short (landscape) view the board shrinks so that it keeps clear of the title and the
// continue button.
void o_menu_pause::place_lines() {
  const double h = view().h;
  yy1 = h * kPauseQuitLine;
  yy2 = h * kPauseTitleLine;
  yy3 = h * kPauseStatLine;
  yy4 = h * kPauseContinueLine;
  // Each quotient is the largest scale at which that side of the board still fits: the free room
  // between the board's line and its neighbour, less a gap, over the board's full extent on that
  // side.
  const double above = (yy3 - yy2 - kPauseTitleHalf - kPauseStatGap) / kPauseStatBoardUp;
  const double below = (yy4 - kPauseContinueAbove - yy3 - kPauseStatGap) / kPauseStatBoardDown;
  // The tighter side decides: 0.75 above and 1.2 below give 0.75. The lower bound keeps the scale
  // positive when a very short view leaves no room, the upper one keeps the board from growing
  // past its full size.
  scale = std::clamp(std::min(above, below), 0.1, 1.0);
}

void o_menu_pause::on_timer(int n) {
  if (n == kResumeTimer) resume();
}

void o_menu_pause::resume() {
  world().unfreeze_all();
  GameState& s = g();
  // With sound off the paused sounds are left paused.
  if (sound_on(s)) {
    audio().resume_all();
    // resume_all wakes the music track along with the rest, so with music off it has to be paused
    // again.
    if (!s.music && s.music_snd != kNoAsset) audio().pause(s.music_snd);
    keep_menu_themes(ctx());  // a tutorial's theme stays paused with music off
  }
  world().each<o_fruit_foreground>([](o_fruit_foreground& f) { f.set_timer(0, 1); });
  destroy();
}

// The map for a player with stars, else the waiting title; the level is abandoned, not lost.
void o_menu_pause::quit_to_menus() {
  // Without stars the room restarts and the steps below are skipped.
  if (get_number_of_stars(ctx()) == 0) {
    world().restart_room();
    return;
  }
  world().unfreeze_all();
  // The check runs inside the delayed call, so a level select that appeared during that frame is
  // not doubled. The pause menu is not destroyed here; its fade stays above 1 and on_draw keeps
  // the view black.
  after(1, [this] {
    if (!world().exists<o_menu_lvl_select>()) world().create<o_menu_lvl_select>();
  });
}

// ---- Buttons ----

void o_menu_pause::on_pointer_pressed() {
  if (leaving()) return;
  const Vec2 p = pointer();
  // The button areas are in view pixels, so the view's origin is taken off the pointer's position.
  const double px = p.x - view().x, py = p.y - view().y;
  if (pause_continue_area(view().w, yy4).contains(px, py)) continue_btn = true;
  if (pause_quit_area(view().w, yy1).contains(px, py)) restart_btn = true;
}

void o_menu_pause::on_pointer_released() {
  // The marks are copied and cleared before any return, so a release outside the buttons, or while
  // leaving, drops the press. A button acts when both press and release fall on it; sliding off
  // and back in between still counts.
  const bool continue_marked = continue_btn, quit_marked = restart_btn;
  continue_btn = restart_btn = false;
  if (leaving()) return;
  const Vec2 p = pointer();
  const double px = p.x - view().x, py = p.y - view().y;
  if (continue_marked && pause_continue_area(view().w, yy4).contains(px, py)) {
    play_sound(ctx(), assets().get(snd_buttons), kPauseButtonPriority);
    send_event<"pausemenu continue button">(ctx());
    resuming_ = true;
    set_timer(kResumeTimer, kPauseContinueFrames);
  } else if (quit_marked && pause_quit_area(view().w, yy1).contains(px, py)) {
    // The game state is set back to level 1 at the release, so it is ready before the fade ends
    // and quit_to_menus runs.
    GameState& s = g();
    s.classic_mode = false;
    s.splash_time = 1;
    s.level = 1;
    s.timeleft = get_timeleft(0);
    s.menu_autostart = 0;
    play_sound(ctx(), assets().get(snd_buttons), kPauseButtonPriority);
    send_event<"pausemenu restart button">(ctx());
    // The start value must be above 0, since on_step advances the fade only from there.
    fade_out = kPauseFadeStart;
  }
}

// ---- Drawing ----

void o_menu_pause::on_draw() {
  const GameState& s = g();
  const double vx = view().x, vy = view().y, vw = view().w, vh = view().h;
  const double cx = vx + vw / 2;
  draw().sprite_stretched(assets().get(s_pause_bg), 0, vx, vy, vw, vh);
  draw().sprite(assets().get(s_pause_restart2), restart_btn ? 1 : 0, cx, vy + yy1, kPauseArtScale,
                kPauseArtScale);
  draw().sprite(assets().get(s_pause_title), 0, cx, vy + yy2, kPauseArtScale, kPauseArtScale);
  draw().sprite(assets().get(s_pause_continue), continue_btn ? 1 : 0, cx, vy + yy4,
                kPauseArtScale, kPauseArtScale);

  const double line = vy + yy3;
  draw().sprite(assets().get(s_pause_stat), 0, cx, line, kPauseArtScale * scale,
                kPauseArtScale * scale);
  // Every offset is multiplied by the board's scale, so icons and numbers keep their places on the
  // board when it shrinks.
  const double outer = kPauseStatIconX * scale, inner = kPauseStatIconX2 * scale;
  const double top_icon = line - kPauseStatIconUp * scale, top_number = line - kPauseStatNumberUp * scale;
  const double low_icon = line + kPauseStatIconDown * scale, low_number = line + kPauseStatNumberDown * scale;
  const SpriteId birds = assets().get(s_stat_birds);
  // Two rows of four counters, at the outer and inner columns on either side of the centre.
  draw_counter(s.stat_ruvo, birds, 0, cx - outer, top_icon, top_number);
  draw_counter(s.stat_rock, assets().get(s_rock), 0, cx - inner, top_icon, top_number);
  draw_counter(s.stat_bomb, assets().get(s_bomb3), 0, cx + inner, top_icon, top_number);
  draw_counter(s.stat_abird, birds, 1, cx + outer, top_icon, top_number);
  draw_counter(s.stat_tomato, assets().get(s_tomato), 0, cx - outer, low_icon, low_number);
  draw_counter(s.stat_zombies, assets().get(s_plant_hud), 0, cx - inner, low_icon, low_number);
  draw_counter(s.stat_fruit, assets().get(s_ninja), 0, cx + inner, low_icon, low_number);
  draw_counter(s.stat_tnt, assets().get(s_tnt_hud), 0, cx + outer, low_icon, low_number);

  // Drawn last to cover the whole menu; the cap is needed because fade_out ends above 1.
  if (fade_out > 0) draw().rect(vx, vy, vx + vw, vy + vh, kBlack, std::min(1.0, fade_out));
}

// A counter still at 0 is a faint black icon over a question mark; numbers of four digits or
// more shrink to fit the column.
void o_menu_pause::draw_counter(int64_t value, int icon, double frame, double at_x,
                                double icon_y, double number_y) {
  const double icon_scale = kPauseArtScale * scale;
  if (value == 0) {
    draw().sprite(icon, frame, at_x, icon_y, icon_scale, icon_scale, 0, kBlack, kPauseZeroAlpha);
    draw().sprite(assets().get(s_kerdojel), 0, at_x, number_y, icon_scale, icon_scale);
    return;
  }
  draw().sprite(icon, frame, at_x, icon_y, icon_scale, icon_scale);
  const std::string text = std::to_string(value);
  // The max leaves short numbers at the board's scale. With a kPauseDigitsFull of 3, a six-digit
  // number would be drawn at 3/6, half that size.
  const double k =
      scale * kPauseDigitsFull / std::max(kPauseDigitsFull, static_cast<double>(text.size()));
  const FontId font = g().FONT_medium;
  draw().text(font, at_x + kPauseShadowOffset, number_y + kPauseShadowOffset, text, HAlign::center,
              VAlign::middle, kBlack, kPauseShadowAlpha, k, k);
  draw().text(font, at_x, number_y, text, HAlign::center, VAlign::middle, kWhite, 1, k, k);
}

void o_menu_pause::on_draw_screen() {
  appsurface_draw(ctx());
}

}  // namespace pp

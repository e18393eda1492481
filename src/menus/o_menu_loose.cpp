#include "menus/o_menu_loose.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "menus/o_loose_retry.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose_board.h"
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
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/sounds.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_gameover_fg_shade{"s_gameover_fg_shade"};
constexpr SpriteName s_temp_loose_back_to_menu{"s_temp_loose_back_to_menu"};
constexpr SpriteName s_temp_loose_retry{"s_temp_loose_retry"};
constexpr SpriteName s_gameover_title{"s_gameover_title"};
constexpr SpriteName s_gameover_reason{"s_gameover_reason"};
constexpr SoundName snd_buttons{"snd_buttons"};

// The weapons' looping sounds, silenced at once: the level that made them is frozen.
constexpr SoundName snd_bombfuse{"snd_bombfuse"};
constexpr SoundName snd_dynatick{"snd_dynatick"};
constexpr SoundName snd_jetbird1{"snd_jetbird1"};
constexpr SoundName snd_jetbird2{"snd_jetbird2"};
constexpr SoundName snd_jetbird3{"snd_jetbird3"};

// Fifteen steps of 1/15 fall a hair short of 1 in floating point.
constexpr double kOpaque = 1 - 1e-9;

}  // namespace

// ---- The buttons' areas ----

bool LooseArea::contains(double px, double py) const {
  return rect_contains_point(x, y, w, h, px, py);
}

double loose_retry_line(double view_h) {
  return view_h - kLooseRetryAboveBottom;
}
double loose_back_line(double view_h) {
  return view_h - kLooseBackAboveBottom;
}
LooseArea loose_retry_area(double view_w, double yyretry) {
  return {(view_w - kLooseRetryW) / 2, yyretry - kLooseRetryH / 2, kLooseRetryW, kLooseRetryH};
}
// The release area is smaller than the press area: a finger that drifts towards the bottom
// edge while pressing does not go back to the menu.
LooseArea loose_back_press_area(double view_w, double yy4) {
  return {(view_w - kLooseBackW) / 2, yy4 - kLooseBackPressTop, kLooseBackW, kLooseBackPressH};
}
LooseArea loose_back_release_area(double view_w, double yy4) {
  return {(view_w - kLooseBackW) / 2, yy4 - kLooseBackReleaseTop, kLooseBackW, kLooseBackReleaseH};
}

// ---- Opening ----

void o_menu_loose::on_create() {
  depth = kLooseMenuDepth;
  text_num = kLooseFirstLetter;
  GameState& s = g();
  SaveAccess file(ctx());  // one write-back of the file for everything the loss records
  s.temp_actual_level = s.level;
  save_write_count(file.store(), save::temp_actual_level, s.temp_actual_level);
  if (ctx().haptics != nullptr) ctx().haptics->stop_all();

  // The level stops where it is and is no longer drawn; so do its pause and options buttons,
  // and the back key, which the controller handles, does nothing here.
  world().freeze_all_except({ref()});
  view().x = 0;
  view().y = 0;

  record_loss();
  world().create<o_menu_loose_bg>();
  for (int i = 1; i <= kLooseBoxes; ++i) {
    if (auto box = world().create<o_menu_loose_slot>(kLooseBoxSpacing * i + kLooseFirstBoxX, 0))
      box->letter = loose_letter(next_character());
  }
  save_stat(ctx());
  for (const SoundName* loop :
       {&snd_bombfuse, &snd_dynatick, &snd_jetbird1, &snd_jetbird2, &snd_jetbird3})
    if (const SoundId id = assets().get(*loop); id != kNoAsset) audio().set_gain(id, 0, 0);

  start_tilt_parallax(ctx(), tilt());
  place_buttons();
  const ScreenSize now = screen_size(*ctx().device);
  display_w_ = now.w;
  display_h_ = now.h;
}

// The highest level lost and the analytics of the loss.
void o_menu_loose::record_loss() {
  GameState& s = g();
  if (s.level > s.best_level) {
    s.best_level = s.level;
    SaveAccess file(ctx());
    save_write_count(file.store(), save::best_level, s.best_level);
  }
  send_event<"level_failed", "lvlnum", "play_number", "lvltime">(
      ctx(), s.level, level_play_number(ctx(), s.level), std::round(s.time_used_in_level));
  // The share of rocks that hit, in steps of 5 percent.
  if (s.rock_number > 0) {
    const double share = static_cast<double>(s.rock_talalt) / static_cast<double>(s.rock_number);
    send_event<"rock arany", "num">(ctx(), std::round(share * 20) * 5);
  }
}

char o_menu_loose::next_character() {
  if (text.empty()) return ' ';
  const auto n = static_cast<int64_t>(text.size());
  text_num = ((text_num % n) + n) % n;
  const char c = text[static_cast<size_t>(text_num)];
  text_num = (text_num + 1) % n;
  return c;
}

// ---- Each frame ----

void o_menu_loose::on_step() {
  ido += kLooseSecondsPerFrame;
  run_tilt_parallax(ctx(), tilt(), 0);
  watch_display();
  place_buttons();  // after a resize, so that the next tap meets the buttons where they are drawn
  if (fade_out_alp > 0 && fade_out_alp < 1) {
    fade_out_alp += kLooseFadeStep;
    if (fade_out_alp >= kOpaque) {
      fade_out_alp = 1;
      close_to_main_menu();
    }
  }
}

void o_menu_loose::place_buttons() {
  yyretry = loose_retry_line(view().h);
  yy4 = loose_back_line(view().h);
}

void o_menu_loose::watch_display() {
  const ScreenSize now = screen_size(*ctx().device);
  if (now.w == display_w_ && now.h == display_h_) return;
  resize(ctx());
  view().x = 0;
  view().y = 0;
  display_w_ = now.w;
  display_h_ = now.h;
}

// The main menu comes up idle, after a short fade from black.
void o_menu_loose::close_to_main_menu() {
  reset_for_title(g());
  world().restart_room();
}

// ---- Buttons ----

bool o_menu_loose::chosen() const {
  return fade_out_alp > 0 || world().exists<o_loose_retry>();
}

void o_menu_loose::on_pointer_pressed() {
  if (chosen()) return;
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  if (loose_retry_area(view().w, yyretry).contains(p.x, p.y)) retry_btn = true;
  if (loose_back_press_area(view().w, yy4).contains(p.x, p.y)) restart_btn = true;
}

void o_menu_loose::on_pointer_released() {
  const bool retry_marked = retry_btn, back_marked = restart_btn;
  retry_btn = restart_btn = false;
  if (chosen()) return;
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  if (retry_marked && loose_retry_area(view().w, yyretry).contains(p.x, p.y)) {
    play_sound(ctx(), assets().get(snd_buttons), kLooseButtonPriority);
    send_event<"retry", "level">(ctx(), g().level);
    world().create<o_loose_retry>();
  } else if (back_marked && loose_back_release_area(view().w, yy4).contains(p.x, p.y)) {
    play_sound(ctx(), assets().get(snd_buttons), kLooseButtonPriority);
    fade_out_alp = kLooseFadeOutStart;
  }
}

// ---- Drawing ----

// The view sits at the origin, so world pixels are view pixels here.
void o_menu_loose::on_draw() {
  const View& v = view();
  const double fg_top = v.h * (1 - kLooseFgShadeShare);
  draw().sprite_stretched(assets().get(s_gameover_fg_shade), 0, v.x, v.y + fg_top, v.w,
                          v.h - fg_top);
  // A still headline over the rolling belt: the belt's letters never read whole at once.
  const double title_y = v.y + v.h * kLooseTitleShare;
  draw().sprite(assets().get(s_gameover_title), 0, v.x + v.w / 2, title_y, kLooseArtScale,
                kLooseArtScale);
  draw().sprite(assets().get(s_gameover_reason), 0, v.x + v.w / 2, title_y + kLooseReasonBelow,
                kLooseArtScale, kLooseArtScale);
  // The back button's art sits in its press area, a little above the middle so that it keeps
  // clear of the bottom edge.
  const LooseArea back = loose_back_press_area(v.w, yy4);
  draw().sprite(assets().get(s_temp_loose_back_to_menu), restart_btn ? 1 : 0, v.x + v.w / 2,
                v.y + back.y + back.h / 2 - kLooseBackArtRaise, kLooseArtScale, kLooseArtScale);
  draw().sprite(assets().get(s_temp_loose_retry), retry_btn ? 1 : 0, v.x + v.w / 2, v.y + yyretry,
                kLooseArtScale, kLooseArtScale);
  // Black for the first second, then the menu comes up over half a second.
  const double black = std::clamp(1 - (ido - kLooseBlackSeconds) * kLooseFadeInPerSecond, 0.0, 1.0);
  if (black > 0) draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, kBlack, black);
  if (fade_out_alp > 0)
    draw().rect(v.x, v.y, v.x + v.w, v.y + v.h, kBlack, std::min(1.0, fade_out_alp));
}

void o_menu_loose::on_draw_screen() {
  appsurface_draw(ctx());
}

}  // namespace pp

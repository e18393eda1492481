#include "menus/o_options.h"

#include <algorithm>

#include "level/op.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_pause.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/op_music.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_vibration_opt{"s_vibration_opt"};
constexpr SpriteName s_sound_opt{"s_sound_opt"};
constexpr SpriteName s_music_opt{"s_music_opt"};
constexpr SpriteName s_3d_opt{"s_3d_opt"};
constexpr SpriteName s_options_landscape{"s_options_landscape"};
constexpr SoundName snd_buttons{"snd_buttons"};

constexpr int kMusicDisabledImage = 2;

double sprite_w(const Assets& a, SpriteId id) {
  return id == kNoAsset ? 0 : a.sprite_info(id).w;
}

void reset_frame_rate_watch(World& world) {
  if (OP* op = world.first<OP>()) op->measure_number = 0;
}

}  // namespace

void o_options::on_create() {
  depth = kOptionsDepth;
  create = false;
  y = view().h + kOptionsParked;
  const ScreenSize now = screen_size(*ctx().device);
  display_width = now.w;
  display_height = now.h;
}

// The program draws the frame to the screen again by itself once the panel is gone.
void o_options::on_destroy() {
  free_targets();
  appsurface_draw(ctx());
}

// ---- Begin of each frame ----

bool o_options::has_haptic_row() const {
  return ctx().device->facts().os == "android";
}

double o_options::bottom_offset() const {
  return g().no_shade ? kOptionsRowH : 0;
}

bool o_options::in_menu() const {
  const o_menu* menu = world().first<o_menu>();
  return menu != nullptr && menu->eltolas_y == 0;
}

void o_options::on_begin_step() {
  GameState& s = g();
  if (s.no_shade) s.parallax = false;  // slow devices go without it; the row is out of reach
  // The blurred copy is made from a frame's drawing. Its targets are made here, a frame ahead:
  // a new target spoils the drawing of the frame it is made in on some renderers.
  if (!state && on && !in_menu() && !captured_) make_targets();
  if (!state && on && !in_menu() && (captured_ || ctx().draw == nullptr)) freeze();
  if (state && !on) thaw();
  const double target = view().h + bottom_offset() + (on ? -kOptionsOpenAbove : kOptionsHiddenBelow);
  y += (target - y) / kOptionsEase;
  if (input().key_went_down(Key::m) && !world().exists<o_menu_pause>() &&
      !world().exists<o_menu_lvl_select>() && !world().exists<o_menu_loose>())
    on = !on;
  if (!create) {
    y = view().h + kOptionsParked;
    create = true;
  }
}

// Everything stands still but the panel and the music's keeper.
void o_options::make_targets() {
  if (ctx().draw == nullptr) return;
  const int w = std::max(1, view().frame_w()), h = std::max(1, view().frame_h());
  if (screenshot >= 0 && scratch_ >= 0) return;
  if (screenshot < 0) screenshot = draw().create_target(w, h);
  if (scratch_ < 0) scratch_ = draw().create_target(w, h);
  targets_made_ = world().frame_number();
}

void o_options::free_targets() {
  if (ctx().draw == nullptr) return;
  for (int64_t* t : {&screenshot, &scratch_}) {
    if (*t >= 0) draw().free_target(static_cast<int>(*t));
    *t = -1;
  }
}

void o_options::freeze() {
  if (ctx().draw != nullptr && scratch_ >= 0) draw().free_target(static_cast<int>(scratch_));
  scratch_ = -1;
  reset_frame_rate_watch(world());
  // A frozen level cannot open the pause that saves its statistics when the window closes, so
  // they are saved now, as the pause saves them when it opens.
  if (in_level(world())) save_stat(ctx());
  world().freeze_all_except({ref()});
  world().unfreeze_kind<OP_music>();
  state = true;
}

void o_options::thaw() {
  free_targets();
  captured_ = false;
  world().unfreeze_all();
  state = false;
}

// ---- Each frame: the screen size ----

// A change thaws at once and skips this frame's drawing; a panel still open freezes again
// over a fresh copy of the next frame.
void o_options::on_step() {
  nodraw = false;
  const ScreenSize now = screen_size(*ctx().device);
  if (now.w == display_width && now.h == display_height) return;
  if (state) thaw();
  free_targets();  // made for the old size
  captured_ = false;
  nodraw = true;
  resize(ctx());
  reset_frame_rate_watch(world());
  display_width = now.w;
  display_height = now.h;
}

// ---- Taps ----

o_options::Row o_options::row_at(double py) const {
  if (has_haptic_row() && py > y - kOptionsRowH && py < y) return Row::haptic;
  if (py > y && py < y + kOptionsRowH) return Row::sound;
  if (py > y + kOptionsRowH && py < y + 2 * kOptionsRowH) return Row::music;
  if (py > y + 2 * kOptionsRowH && py < y + 3 * kOptionsRowH) return Row::parallax;
  return Row::none;
}

void o_options::on_pointer_pressed() {
  if (!on) return;
  const Vec2 p = pointer();
  const double px = p.x - view().x, py = p.y - view().y;
  const double top = has_haptic_row() ? y - kOptionsRowH : y;
  const bool on_menu_button =
      world().exists<o_menu>() && px < kOptionsMenuCorner && py < kOptionsMenuCorner;
  if (py < top && !on_menu_button) {
    on = false;
    play_sound(ctx(), assets().get(snd_buttons), kOptionsButtonPriority);
  } else if (const Row row = row_at(py); row != Row::none) {
    toggle(row);
  }
  keep_menu_themes(ctx());
}

void o_options::toggle(Row row) {
  GameState& s = g();
  SaveAccess file(ctx());
  switch (row) {
    case Row::haptic:
      s.haptic = !s.haptic;
      save_write_flag(file.store(), save::haptic, s.haptic);
      break;
    case Row::sound:
      if (s.sound) {
        s.sound = false;
        if (s.music_snd != kNoAsset) audio().pause(s.music_snd);
        audio().stop_all();
      } else {
        s.sound = true;
        if (s.music && s.music_snd != kNoAsset) audio().resume(s.music_snd);
      }
      save_write_flag(file.store(), save::sound, s.sound);
      break;
    case Row::music:
      if (!s.sound) return;  // disabled while sound is off
      s.music = !s.music;
      if (s.music_snd != kNoAsset) {
        if (s.music)
          audio().resume(s.music_snd);
        else
          audio().pause(s.music_snd);
      }
      save_write_flag(file.store(), save::music, s.music);
      break;
    case Row::parallax:
      s.parallax = !s.parallax;
      save_write_flag(file.store(), save::parallax, s.parallax);
      break;
    case Row::none:
      return;
  }
  play_sound(ctx(), assets().get(snd_buttons), kOptionsButtonPriority);
}

// ---- Drawing ----

void o_options::on_draw() {
  if (!create) return;
  const GameState& s = g();
  const double vx = view().x, vy = view().y, vw = view().w;
  if (state && screenshot >= 0 && captured_) {
    // The copy is of the screen as it was: it is drawn turned with the view, so that it
    // stands as it stood.
    const Vec2 corner = view().screen_to_world(0, 0);
    const double k = vw / std::max(1, view().frame_w());
    draw().set_blend(false);
    draw().target(static_cast<int>(screenshot), corner.x, corner.y, k,
                  view().h / std::max(1, view().frame_h()), view().angle);
    draw().set_blend(true);
  }
  if (nodraw) return;
  const double cx = vx + vw / 2;
  struct Shown {
    const SpriteName* sprite;
    double top;
    int image;
  };
  Shown rows[] = {{&s_sound_opt, y, s.sound ? 1 : 0},
                  {&s_music_opt, y + kOptionsRowH, s.sound ? (s.music ? 1 : 0) : kMusicDisabledImage},
                  {&s_3d_opt, y + 2 * kOptionsRowH, s.parallax ? 1 : 0},
                  {&s_vibration_opt, y - kOptionsRowH, s.haptic ? 1 : 0}};
  const int count = has_haptic_row() ? 4 : 3;
  const SpriteId side = assets().get(s_options_landscape);
  const double side_w = sprite_w(assets(), side);
  const double row_half = sprite_w(assets(), assets().get(s_sound_opt)) * kOptionsArtScale / 2;
  for (int i = 0; i < count; ++i) {
    const double mid = vy + rows[i].top + kOptionsRowH / 2;
    if (s.landscape && side_w > 0) {
      // Side pieces carry the row out to the screen's edges, the left one mirrored.
      const double stretch = std::max(0.0, vw / 2 - row_half) / side_w;
      draw().sprite(side, 0, cx - row_half, mid, -stretch, kOptionsArtScale);
      draw().sprite(side, 0, cx + row_half, mid, stretch, kOptionsArtScale);
    }
    draw().sprite(assets().get(*rows[i].sprite), rows[i].image, cx, mid, kOptionsArtScale,
                  kOptionsArtScale);
  }
}

// The blurred copy is taken from the frame just drawn, the last one before the game stands
// still, in four passes along the two diagonals.
void o_options::on_draw_screen() {
  appsurface_draw(ctx());
  if (!on || state || captured_ || in_menu() || nodraw || screenshot < 0 || scratch_ < 0 ||
      world().frame_number() <= targets_made_)
    return;
  capture();
}

void o_options::capture() {
  const TargetId shot = static_cast<int>(screenshot), scratch = static_cast<int>(scratch_);
  draw().copy_frame(shot);
  draw().set_blend(false);
  const double du = 1.0 / view().w, dv = 1.0 / view().h;
  for (int pass = 0; pass < kOptionsBlurPasses; ++pass) {
    draw().blur(shot, scratch, du, dv);
    draw().blur(scratch, shot, du, -dv);
  }
  draw().set_blend(true);
  captured_ = true;
}

}  // namespace pp

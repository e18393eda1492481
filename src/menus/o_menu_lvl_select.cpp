/*
 * Runs the level-select map: it clears the room, builds the row of pages, scrolls among them and
 * draws the belt, clouds, arrows and star counter. The position, counted in pages, lives in
 * GameState as lvl_select_view and glides toward lvl_select_view_cel; the pages steer the map by
 * writing that target, max_roll_speed and the hold. Each step moves the position, and
 * on_end_step() then turns it into the view's place and hands the play line to the pages, so
 * drawing sees finished values. Arrow releases and the back key are noted as flags and acted on at
 * the start and the end of a frame.
 */
#include "menus/o_menu_lvl_select.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "menus/lvl_select_companions.h"
#include "menus/o_bonus_win_animation.h"
#include "menus/o_facebook_btn.h"
#include "menus/o_menu.h"
#include "menus/o_menu_lvl_select_level.h"
#include "menus/o_options.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "services/adreel.h"
#include "shell/analytics_events.h"
#include "shell/calm.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_slot{"s_slot"};
constexpr SpriteName s_slot_back{"s_slot_back"};
constexpr SpriteName s_lvl_select_slotshade{"s_lvl_select_slotshade"};
constexpr SpriteName s_cloud_top_ol{"s_cloud_top_ol"};
constexpr SpriteName s_lvl_select_arrow{"s_lvl_select_arrow"};
constexpr SpriteName s_lvl_select_starcount{"s_lvl_select_starcount"};
constexpr SpriteName s_lvl_select_starcount_shade{"s_lvl_select_starcount_shade"};
constexpr FontName FONT_starcount{"FONT_starcount"};
constexpr SoundName snd_lvlselect_click{"snd_lvlselect_click"};
constexpr SoundName snd_lvlselect_bonuslock{"snd_lvlselect_bonuslock"};
constexpr SoundName snd_buttons{"snd_buttons"};
constexpr SoundName snd_theme_menu_intro{"snd_theme_menu_intro"};
constexpr SoundName snd_theme_menu{"snd_theme_menu"};

// Steps v by at most `step` toward target.
double approach(double v, double target, double step) {
  // The min and max stop v at the target instead of stepping past it: 0.95 toward 1 by 0.1 gives
  // 1, not 1.05.
  return v < target ? std::min(target, v + step) : std::max(target, v - step);
}

}  // namespace

// ---- Rules ----

int64_t weakest_level(const LevelStars& stars, int64_t total_stars) {
  // Level 1 is the starting answer without a look at its need, so a level comes back even when the
  // total opens nothing. The strict comparison keeps the lower level on a tie: 3, 1 and 1 stars on
  // open levels 1 to 3 give level 2.
  int64_t weakest = 1;
  for (int64_t level = 2; level <= kMapLastLevel; ++level)
    if (need_stars(level) <= total_stars && stars[level] < stars[weakest]) weakest = level;
  return weakest;
}

// A level from 2 up that is not open keeps 0 stars in the array. That does not make it the
// weakest, because the rule above tests the need again before it compares.
int64_t weakest_level(Ctx& ctx, int64_t total_stars) {
  LevelStars stars{};
  SaveAccess file(ctx);  // one read of the file for all twelve records
  for (int64_t level = 1; level <= kMapLastLevel; ++level)
    if (need_stars(level) <= total_stars) stars[level] = level_record_read(ctx, level);
  return weakest_level(stars, total_stars);
}

// Returns at the first need above the total, so it does not rely on the needs rising from level to
// level.
int64_t first_locked_level(int64_t total_stars) {
  for (int64_t level = 1; level <= kMapLastLevel; ++level)
    if (need_stars(level) > total_stars) return level;
  return kMapNoLockedLevel;
}

int64_t last_map_target(bool landscape) {
  return landscape ? kMapLastLevel : kMapSocialPage;
}

// A finger moving right has a positive view_acc and brings lower pages into view, hence the minus.
// If a page were 600 pixels wide, position 3, view_acc -30 and flick 20 would give 3 + 1 = 4. The
// limit comes after the rounding, so a throw past an end lands on the end page.
int64_t swipe_target(double position, double view_acc, double flick, bool landscape) {
  const double thrown = std::round(position - view_acc / kMapPageWidth * flick);
  return std::clamp(static_cast<int64_t>(thrown), int64_t{0}, last_map_target(landscape));
}

// At the reference height the line stands kMapPlayLineAboveBottom over the view's bottom; each
// further pixel of height moves it by kMapPlayLineSlope more.
double map_slot_create_y(double view_top, double view_h) {
  return view_top + view_h - kMapPlayLineAboveBottom -
         (view_h - kMapPlayLineRefHeight) * kMapPlayLineSlope;
}

// The page at the centre gets doles_x unchanged. For the page to its right the difference is -1,
// so one share is added; to the left one is taken off.
double page_tilt_x(const GameState& g, int64_t level) {
  const double share = g.landscape ? kMapPageTiltLandscape : kMapPageTiltPortrait;
  return g.doles_x - (g.lvl_select_view - static_cast<double>(level)) * kMapPageTiltShare * share;
}

// ---- Creation ----

void o_menu_lvl_select::on_create() {
  GameState& s = g();
  depth = kMapDepth;
  s.video_plus_star_enable = true;
  SaveAccess file(ctx());  // the star count, the arrows and the position: one read, one write-back
  // Equal totals mean that no page finds a level just opened. Whoever creates the map can lower
  // prev_stars afterwards, because the pages read it a frame later in load().
  starcount = prev_stars = get_number_of_stars(ctx());
  arrow_prefer = save_read_flag(file.store(), save::lvl_select_arrow_prefer);
  arrow_alpha = arrow_prefer ? 1 : 0;
  bonus_enable = s.bonus_time < ctx().clock->now();
  // A bonus level that is already open starts with its animation finished, so the opening plays
  // when the time runs out while the map is up.
  bonus_open_anim = bonus_enable ? 1 : 0;

  // The map replaces everything: the level scene, the menus and their overlays.
  world().unfreeze_all();
  // The refs are gathered first because destroying entities inside the walk would change the set
  // being walked. Each ref is resolved again before use, and one that no longer leads to an entity
  // is skipped.
  std::vector<EntityRef> others;
  world().each_entity([&](const Entity& e) {
    if (&e != this) others.push_back(e.ref());
  });
  for (const EntityRef& ref : others)
    if (Entity* e = handle_cast<Entity>(ref).get()) world().destroy(e);
  s.fruit_ninja_map = false;

  world().create<o_menu_lvl_select_back>();
  world().create<o_menu_lvl_select_scenery>();
  create_options_button(ctx());
  world().create<o_menu_lvl_select_foreground>();
  create_options_panel(ctx());

  fade_in_color = kBlack;
  fade_in_alpha = kMapFadeInStart;
  view().x = view().y = 0;
  // The target, the held position and the last ticked page all start from the same rounded page,
  // so the map merely settles there and plays no tick.
  const double start = std::round(s.lvl_select_view);
  save_write(file.store(), save::lvl_select_view, start);
  lvl_select_view_cel = static_cast<int64_t>(start);
  lvl_select_locked_view = start;
  last_rounded_lvl_select_view = static_cast<int64_t>(start);
  slot_create_y = map_slot_create_y(view().y, view().h);

  // A page below 0 or above the last level is marked as background, which leaves it without an
  // interface and deaf to presses. The fields are set after create() returns, so a page cannot
  // read them in its own on_create().
  for (int64_t level = kMapFirstPage; level <= kMapLastPage; ++level) {
    auto page =
        world().create<o_menu_lvl_select_level>(kMapPageWidth * static_cast<double>(level), 0);
    if (!page) continue;
    page->level = level;
    page->background = level < 0 || level > kMapLastLevel;
    page->owner = handle();
    page->play_y = slot_create_y;
    page->depth = kMapPageDepth;
    if (level == kMapLastLevel + 1) {
      if (auto link = world().create<o_facebook_btn>()) link->panel = page;
    }
  }

  tilt_sign_ = tilt_sign(ctx().device->facts());
  s.doles = kMapDolesStart;
  menu_music_playing = false;
  menu_music_intro = true;
  // Dividing by a physical length in pixels makes a throw depend on the finger's speed in inches,
  // not on the screen's density. The max keeps the divisor from reaching 0.
  flick_ = kMapFlickFrames * kMapFlickPixels / std::max(1.0, inch_to_pixel(ctx(), kMapFlickInches));
  arrow_size();
  const ScreenSize screen = screen_size(*ctx().device);
  screen_w_ = screen.w;
  screen_h_ = screen.h;
  after(kMapOpeningDelay, [this] { opening_step(); });
}

// The hand-off flags are read here and not in on_create(), since whoever creates the map can set
// them only once create() has returned.
void o_menu_lvl_select::opening_step() {
  GameState& s = g();
  if (!from_win) {
    menu_music_playing = true;
    aim_at_next_level();
    s.lvl_select_view = static_cast<double>(lvl_select_view_cel);
    lvl_select_locked_view = s.lvl_select_view;
    last_rounded_lvl_select_view = lvl_select_view_cel;  // a jump, not a scroll: no tick
  }
  // After a win the presentation on the won page takes over from here: it holds the map on
  // the level and lets it go when the stars have landed.
  lock_plus_y = bonus_animation ? 1 : 0;
  // A lock_plus_y of 1 draws the bonus lock 600 pixels below its place. bonus_lock() eases it to 0
  // only while bonus_animation is off, so after a lost bonus level the lock slides in at once.
  if (from_bonus_loose) {
    bonus_animation = false;
    lock_plus_y = 1;
  }
  if (from_bonus_win) start_bonus_star_flight();
  // Uses the total with the win included, so a level that is about to unlock is not picked. Until
  // this line the field holds its large default, which holds back no page.
  first_unlock_level = first_locked_level(starcount);
}

// The bonus star won rises over level 0's page and flies to the counter, which holds it back
// until it arrives.
void o_menu_lvl_select::start_bonus_star_flight() {
  o_menu_lvl_select_level* page = nullptr;
  world().each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (p.level == 0) page = &p;
  });
  const double page_x = page != nullptr ? page->x : 0;
  auto flight = world().create<o_bonus_win_animation>(page_x, kBonusFlightStartHeight * slot_create_y);
  if (flight && page != nullptr) flight->owner = page->handle();
  // draw_counter() shows starcount less this number: with a total of 20 it reads 19 until the
  // number drops again.
  starcount_anim_minus += 1;
  shake(kBonusWinShake);
}

// ---- The hold and the target ----

void o_menu_lvl_select::hold() {
  // Sets the flag alone. drag_and_glide() then pulls the map to lvl_select_locked_view, so a
  // caller who wants another place must set that field too.
  lvl_select_lock = true;
}
void o_menu_lvl_select::release_hold() {
  lvl_select_lock = false;
}
// The speed limit left by the last throw would otherwise carry over to the new target;
// drag_and_glide() builds it up again from 0.
void o_menu_lvl_select::aim_at(int64_t level) {
  lvl_select_view_cel = level;
  max_roll_speed = 0;
}
void o_menu_lvl_select::aim_at_next_level() {
  aim_at(bonus_enable ? 0 : weakest_level(ctx(), starcount));
}

// ---- Each frame ----

void o_menu_lvl_select::on_begin_step() {
  pending_arrow_step();
}

// Order counts where one step reads another's result: drag_and_glide() moves the position before
// page_tick() looks for a new page and idle_nudge() asks how far out the map stands.
void o_menu_lvl_select::on_step() {
  fade_in_alpha = std::max(0.0, fade_in_alpha - kMapFadeStep);
  arrow_preference();
  arrow_size();
  bonus_lock();
  drag_and_glide();
  page_tick();
  idle_nudge();
  vibrate_radius = ease(vibrate_radius, 0, kMapShakeEase);
  follow_screen_size();
  tilt_parallax();
  classic_mode_gesture();
  menu_music();
  // back_key() leaves a small value above 0 here, which sets the fade running.
  if (fade_out_alp_back_to_menu > 0) {
    fade_out_alp_back_to_menu += kMapFadeStep;
    // The tolerance lets a sum that rounding leaves just under 1 count as full: ten additions of
    // 0.1 give 0.9999999999999999.
    if (fade_out_alp_back_to_menu >= 1 - 1e-9) world().restart_room();
  }
}

// A tap on an arrow adds 1 to the vote, a swipe takes 1 off, and a long time without a swipe adds
// 1 per frame. From 0 one swipe gives -1 and changes nothing; the second gives -2, which hides the
// arrows and is set back to -1. The save file is written here only if arrow_prefer still holds the
// other value, not on each frame at the limit.
void o_menu_lvl_select::arrow_preference() {
  if (time_without_swipe > kMapArrowPreferAfter) arrow_prefer_index += 1;
  if (arrow_prefer_index < -1) {
    arrow_prefer_index = -1;
    if (arrow_prefer) {
      SaveAccess file(ctx());
      save_write_flag(file.store(), save::lvl_select_arrow_prefer, false);
    }
    arrow_prefer = false;
  }
  if (arrow_prefer_index > 1) {
    arrow_prefer_index = 1;
    if (!arrow_prefer) {
      SaveAccess file(ctx());
      save_write_flag(file.store(), save::lvl_select_arrow_prefer, true);
    }
    arrow_prefer = true;
  }
  arrow_alpha = approach(arrow_alpha, arrow_prefer ? 1 : 0, kMapArrowFadeStep);
  time_without_swipe += 1;
}

// Sizes the arrows in inches, larger on larger displays. 1080 by 1920 pixels at 400 dpi are 2.7 by
// 4.8 inches, a diagonal of about 5.5; with growth from 4.7 inches by 1 per 4 inches, extra_size
// becomes 1.2.
void o_menu_lvl_select::arrow_size() {
  const DeviceFacts& f = ctx().device->facts();
  const double inches =
      std::hypot(f.display_w / std::max(1.0, f.dpi_x), f.display_h / std::max(1.0, f.dpi_y));
  extra_size =
      std::min(kMapExtraSizeMax, 1 + std::max(0.0, inches - kMapExtraSizeFrom) / kMapExtraSizePer);
  arrow_w = inch_to_pixel(ctx(), kMapArrowInches * extra_size);
  arrow_h = view().h;
  // Rounded down to a whole factor. A strip narrower than the art gives 0, which draw_arrows()
  // raises to 1.
  arrow_scale = std::floor(arrow_w / kMapArrowArtWidth);
}

bool o_menu_lvl_select::in_right_arrow(double sx) const {
  return sx > view().w - arrow_w;
}

void o_menu_lvl_select::bonus_lock() {
  const SoundId lock_sound = assets().get(snd_lvlselect_bonuslock);
  // The sound's condition holds for several frames, so without the is_playing() test it would
  // start anew in each of them.
  if (!bonus_animation) {
    if (lock_plus_y > kMapBonusLockSoundAbove && !audio().is_playing(lock_sound))
      play_sound(ctx(), lock_sound, kMapBonusLockPriority);
    lock_plus_y = ease(lock_plus_y, 0, kMapBonusLockEase);
  }
  // Compared with the clock in each frame, so the bonus level can open while the player is looking
  // at the map.
  bonus_enable = g().bonus_time < ctx().clock->now();
  if (bonus_enable) {
    if (bonus_open_anim < kMapBonusOpenSoundBelow && !audio().is_playing(lock_sound))
      play_sound(ctx(), lock_sound, kMapBonusLockPriority);
    bonus_open_anim = std::min(1.0, bonus_open_anim + kMapBonusOpenStep);
  }
}

void o_menu_lvl_select::drag_and_glide() {
  GameState& s = g();
  double& position = s.lvl_select_view;
  // A press that began on a play button belongs to that button for as long as it is held, and the
  // map stays still under it.
  bool page_button_pressed = false;
  world().each<o_menu_lvl_select_level>(
      [&](const o_menu_lvl_select_level& p) { page_button_pressed |= p.play_btn; });
  const bool dragging = input().held && !page_button_pressed && !ad_overlay_up(world());
  const double finger_x = view().window_to_screen(input().window_x, input().window_y).x;

  if (dragging) {
    // The first frame of a drag takes the finger's place as its start; otherwise the gap from the
    // end of the last drag would count as movement and fling the map.
    if (!touch) {
      touch = true;
      view_acc = 0;
      prev_mouse_x = finger_x;
    }
    view_acc = ease(view_acc, finger_x - prev_mouse_x, kMapFingerEase);
    prev_mouse_x = finger_x;
    // The finger's speed in pages per frame times the throw factor becomes the limit of the glide,
    // so a quick swipe travels fast after the release.
    if (!lvl_select_lock) max_roll_speed = std::abs(view_acc / kMapPageWidth * flick_);
    time_without_tap = 0;
    // The divisor scales how far the map follows the finger. Past either end kMapDragBeyondDivisor
    // replaces the held one. Under the hold the position is also eased back in each frame, so the
    // map gives a little and returns.
    double divisor = lvl_select_lock ? kMapDragHeldDivisor : 1;
    if (position < 0 || position > kMapLastLevel) divisor = kMapDragBeyondDivisor;
    position -= view_acc / kMapPageWidth / divisor;
    if (lvl_select_lock) position = ease(position, lvl_select_locked_view, kMapDragHeldReturn);
  } else {
    if (touch) {
      touch = false;
      if (!lvl_select_lock) {
        const int64_t from = lvl_select_view_cel;
        lvl_select_view_cel = swipe_target(position, view_acc, flick_, s.landscape);
        send_swipe(0, from, lvl_select_view_cel);
        lvl_select_locked_view = position;
        time_without_swipe = 0;
        // With an arrow still marked as pressed the release is a tap on it, which
        // pending_arrow_step() votes the other way, so it does not count against the arrows.
        if (!arrow_1_btn && !arrow_2_btn) arrow_prefer_index -= 1;
      }
    }
    const auto target = static_cast<double>(lvl_select_view_cel);
    // The position and the held position glide by the same rule: a share of the way left, limited
    // by max_roll_speed. A held map can therefore still travel to a new target, because the place
    // it is held on moves.
    position += std::clamp((target - position) / kMapGlideEase, -max_roll_speed, max_roll_speed);
    lvl_select_locked_view += std::clamp((target - lvl_select_locked_view) / kMapGlideEase,
                                         -max_roll_speed, max_roll_speed);
    // The fixed part gets a glide going from a limit of 0; the share of itself makes it gather
    // speed.
    max_roll_speed += kMapGlideAccel + max_roll_speed / kMapGlideAccelShare;
    if (lvl_select_lock) {
      time_without_swipe = 0;
      position = ease(position, lvl_select_locked_view, kMapGlideHeldReturn);
    }
  }
  position = std::clamp(position, kMapPositionMin, kMapPositionMax);
}

void o_menu_lvl_select::page_tick() {
  // The timer is refilled for as long as the hold lasts, so pages passed in the first
  // kMapHoldQuiet frames after it are silent too.
  if (lvl_select_lock)
    lvl_select_lock_timer = kMapHoldQuiet;
  else if (lvl_select_lock_timer > 0)
    lvl_select_lock_timer -= 1;
  const auto page = static_cast<int64_t>(std::round(g().lvl_select_view));
  if (page != last_rounded_lvl_select_view && lvl_select_lock_timer == 0)
    play_sound(ctx(), assets().get(snd_lvlselect_click), kMapClickPriority);
  // Updated whether or not a sound was played, so a page passed in silence does not tick later.
  last_rounded_lvl_select_view = page;
}

void o_menu_lvl_select::idle_nudge() {
  if (time_without_tap <= kMapIdleFrames) {
    time_without_tap += 1;
    return;
  }
  // The map may rest as far out as the first locked level, or one page further in landscape. With
  // level 5 the first locked one, a portrait map is called back from beyond 5 and a landscape map
  // from beyond 6.
  const double beyond = static_cast<double>(first_unlock_level) + (g().landscape ? 1 : 0);
  if (g().lvl_select_view <= beyond) return;
  time_without_tap = 0;
  const int64_t weakest = weakest_level(ctx(), starcount);
  aim_at(weakest);
  // This is a request: the page starts its hint once the map has come within a page of the target.
  world().each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (p.level == weakest) p.get_more_stars_anim = true;
  });
}

void o_menu_lvl_select::tilt_parallax() {
  GameState& s = g();
  const InputState& in = input();
  const double gain = s.tablet ? kMapTiltGainTablet : kMapTiltGainPhone;
  doles_y = std::clamp(ease(doles_y, -tilt_sign_ * in.tilt_z * gain, kMapTiltEase), -kMapTiltMax,
                       kMapTiltMax);
  // doles_offset_2 slowly follows the angle and is taken off it, so a steady way of holding the
  // device becomes the new middle. A change of tilt moves the scenery, which then drifts back.
  doles_szog = s.parallax ? tilt_angle(doles_y) : 0;
  if (!s.parallax) doles_offset_2 = 0;
  s.doles = ease(s.doles, kMapDolesGain * degrees_sin(doles_szog - doles_offset_2), kMapTiltEase);
  doles_offset_2 = ease(doles_offset_2, doles_szog, kMapTiltNeutralEase);
  double t = tilt_sign_ * in.tilt_x;
  // With the device on its side the sideways lean is read from tilt_y, and the sign of tilt_x
  // tells which of the two ways it was turned.
  if (s.landscape) t = in.tilt_x < 0 ? in.tilt_y : -in.tilt_y;
  s.doles_x = s.parallax ? ease(s.doles_x, -t, kMapTiltEase) : 0;
}

void o_menu_lvl_select::follow_screen_size() {
  const ScreenSize now = screen_size(*ctx().device);
  if (now.w == screen_w_ && now.h == screen_h_) return;
  screen_w_ = now.w;
  screen_h_ = now.h;
  resize(ctx());
}

// A tilt above kClassicArmTilt arms the gesture, and nothing here disarms it. After that the tilt
// must stay below kClassicTriggerTilt for more than kClassicHoldFrames frames in a row; a frame at
// or above it, or with the splash showing, starts the count again.
void o_menu_lvl_select::classic_mode_gesture() {
  GameState& s = g();
  const double tilt = tilt_sign_ * input().tilt_y;
  if (tilt > kClassicArmTilt) classic_mode_lehet = true;
  if (!classic_mode_lehet || splash_showing(world()) || tilt >= kClassicTriggerTilt) {
    classic_mode_szamlalo = 0;
    return;
  }
  if (classic_mode_szamlalo <= kClassicHoldFrames) {
    ++classic_mode_szamlalo;
    return;
  }
  // Setting classic_mode below makes the following frames leave here, so the restart is scheduled
  // once.
  if (s.landscape || s.classic_mode) return;
  s.classic_mode = true;
  create_classic_mode(ctx(), 0, true);
  audio().set_gain(assets().get(snd_theme_menu_intro), 0, kMapMusicFadeMs);
  audio().set_gain(assets().get(snd_theme_menu), 0, kMapMusicFadeMs);
  after(kMapClassicRestartDelay, [this] {
    GameState& st = g();
    st.splash_time = 0;
    st.level = 1;
    st.timeleft = get_timeleft(0);
    st.menu_autostart = 0;
    world().restart_room();
  });
}

// The intro is played first. As menu_music_intro then falls, the loop is started when nothing is
// playing any more. Switching music off pauses the tracks, so they go on from the same place
// later, and menu_music_playing keeps the map silent until the opening step or the end of a
// presentation sets it.
void o_menu_lvl_select::menu_music() {
  const SoundId intro = assets().get(snd_theme_menu_intro);
  const SoundId loop = assets().get(snd_theme_menu);
  if (!music_on(g())) {
    audio().pause(intro);
    audio().pause(loop);
    return;
  }
  if (audio().is_paused(intro)) audio().resume(intro);
  if (audio().is_paused(loop)) audio().resume(loop);
  if (!menu_music_playing || audio().is_playing(intro) || audio().is_playing(loop)) return;
  play_music(ctx(), menu_music_intro ? intro : loop, kMapMusicPriority);
  menu_music_intro = false;
}

// ---- Input ----

void o_menu_lvl_select::on_pointer_pressed() {
  const double sx = view().window_to_screen(input().window_x, input().window_y).x;
  if (in_left_arrow(sx)) arrow_1_btn = true;
  if (in_right_arrow(sx)) arrow_2_btn = true;
  if (arrow_1_btn || arrow_2_btn) time_without_tap = 0;
}

void o_menu_lvl_select::on_pointer_released() {
  // Only armed here, so that drag_and_glide() meets the release while the arrow flags are still
  // up; pending_arrow_step() acts and clears them at the start of the next frame.
  arrow_step_armed_ = true;
}

void o_menu_lvl_select::pending_arrow_step() {
  if (!arrow_step_armed_) return;
  arrow_step_armed_ = false;
  const double sx = view().window_to_screen(input().window_x, input().window_y).x;
  // The finger must have gone down on the same arrow it was lifted from.
  const bool left = in_left_arrow(sx) && arrow_1_btn;
  const bool right = in_right_arrow(sx) && arrow_2_btn;
  if (left || right) {
    const int64_t from = lvl_select_view_cel;
    const int64_t to = from + (right ? 1 : -1);
    send_swipe(1, from, to);
    lvl_select_view_cel = std::clamp(to, int64_t{0}, last_map_target(g().landscape));
    // A high limit left by an earlier glide would make the step rush; a small one is kept.
    if (max_roll_speed > kMapArrowStopRoll) max_roll_speed = 0;
    arrow_prefer_index += 1;
    arrow_prefer = true;
  }
  if (in_left_arrow(sx) || in_right_arrow(sx)) time_without_tap = 0;
  arrow_1_btn = arrow_2_btn = false;
}

void o_menu_lvl_select::on_key_pressed(Key k) {
  if (k == Key::back) back_pressed_ = true;
  if (k == Key::m)
    if (o_options* panel = g().OPTIONS.get()) panel->on = !panel->on;
  if (k == kCalmKey) set_calm(ctx(), !g().calm);
}

void o_menu_lvl_select::send_swipe(int type, int64_t from, int64_t to) {
  send_event<"swipe", "0=swipe 1=button", "from", "to", "difference">(ctx(), type, from, to,
                                                                      std::abs(to - from));
}

// ---- End of the frame ----

void o_menu_lvl_select::on_end_step() {
  back_key();

  const double sx = view().window_to_screen(input().window_x, input().window_y).x;
  // An arrow loses its press as soon as the finger leaves its strip, and sliding back does not
  // restore it.
  if (!in_left_arrow(sx)) arrow_1_btn = false;
  if (!in_right_arrow(sx)) arrow_2_btn = false;

  GameState& s = g();
  double r = vibrate_radius;
  if (r < kMapShakeMin) r = 0;
  // Taking off half the radius centres the shake: a radius of 10 gives offsets from -5 to 5.
  s.remeg_x = std::round(rng().random(r) - r / 2);
  s.remeg_y = std::round(rng().random(r) - r / 2);
  // Puts the position in the middle of the view. If a page were 700 pixels wide and the view 800,
  // position 2 would give 1400 - 400 = 1000.
  s.view_x = std::round(s.lvl_select_view * kMapPageWidth - view().w / 2);
  s.view_y = 0;
  view().x = s.view_x + (s.calm ? 0 : s.remeg_x);
  view().y = s.view_y + (s.calm ? 0 : s.remeg_y);

  // Measured from the view's top, so it must follow the placing of the view above; the pages get
  // the new line before they draw.
  slot_create_y = map_slot_create_y(view().y, view().h);
  world().each<o_menu_lvl_select_level>(
      [&](o_menu_lvl_select_level& p) { p.play_y = slot_create_y; });
}

void o_menu_lvl_select::back_key() {
  if (!back_pressed_) return;
  back_pressed_ = false;
  // While an advertisement is up the key is the ad package's (adreel_on_back_pressed).
  if (ad_overlay_up(world())) {
    adreel_on_back_pressed(ctx());
    return;
  }
  // Later presses during the fade are dropped, so the state is reset once.
  if (menu_closing) return;
  reset_for_title(g());
  menu_closing = true;
  play_sound(ctx(), assets().get(snd_buttons), kMapButtonPriority);
  fade_out_alp_back_to_menu = 0.01;
  audio().set_gain(assets().get(snd_theme_menu_intro), 0, kMapMusicFadeMs);
  audio().set_gain(assets().get(snd_theme_menu), 0, kMapMusicFadeMs);
}

// ---- Drawing ----

void o_menu_lvl_select::on_draw() {
  draw_near_clouds();
  draw_belt();
}

void o_menu_lvl_select::draw_belt() const {
  const GameState& s = g();
  const View& v = view();
  const SpriteId box = assets().get(s_slot);
  const SpriteId lid = assets().get(s_slot_back);
  const double shift_x = -kMapBeltDepth * s.doles_x;
  const double shift_y = -kMapBeltDepth * s.doles;
  // The remainder after whole box widths is enough, as all boxes look alike; a fixed number of
  // them then serves any position.
  const double scroll = std::fmod(
      s.lvl_select_view * kMapBeltScroll * kMapPageWidth + kMapBeltOffset, kMapBoxSpacing);
  // A view of 1000 with boxes 300 apart gives 4 + 2 = 6, so i runs from -1 to 5. The spare boxes
  // cover the scroll and the tilt shift at both edges.
  const int boxes = static_cast<int>(std::ceil(v.w / kMapBoxSpacing)) + 2;
  for (int i = -1; i < boxes; ++i) {
    const double bx = v.x + i * kMapBoxSpacing - scroll;
    // The curve is read at the box's centre as a share of the view's width, 0 at the left edge and
    // 1 at the right, and raises the box by that much of kMapBeltSag.
    const double by = slot_create_y - gorbe((bx + kMapBoxHalf - v.x) / v.w) * kMapBeltSag;
    // The division by kMapBeltSag gives the curve's value back, so the gap between lid and box
    // changes along the belt. The lid goes up by the lift and the box down by half of it.
    const double lift =
        s.doles * kMapLidTilt + kMapLidLift -
        std::max(kMapLidSagMin, (slot_create_y - by) / kMapBeltSag * kMapLidSagShare);
    draw().sprite(lid, 0, bx + shift_x, by - lift + shift_y, kMapArtScale, kMapArtScale);
    draw().sprite(box, 0, bx + shift_x, by + lift / 2 + shift_y, kMapArtScale, kMapArtScale);
  }
  const SpriteId shade = assets().get(s_lvl_select_slotshade);
  const SpriteInfo& info = assets().sprite_info(shade);
  const double h = info.h * kMapArtScale;
  draw().sprite_stretched(shade, 0, v.x, v.y + v.h - h, v.w, h);
}

void o_menu_lvl_select::draw_near_clouds() const {
  const GameState& s = g();
  const View& v = view();
  const double line = kMapNearCloudY * slot_create_y - kMapNearCloudUp;
  const double shift_x = -kMapNearCloudDepth * s.doles_x;
  const double shift_y = -kMapNearCloudDepth * s.doles;
  // The sky reaches 2 pixels past the clouds' upper line, so no gap shows between them.
  draw().rect(v.x, v.y, v.x + v.w, line + shift_y + 2, make_color_hex(kMapSkyColour), 1);
  const double scroll = std::fmod(
      s.lvl_select_view * kMapBeltScroll * kMapPageWidth + kMapNearCloudOffset, kMapNearCloudTile);
  const int tiles = s.landscape ? 5 : 3;
  const SpriteId cloud = assets().get(s_cloud_top_ol);
  // One tile beyond the count fills the right side, which the scroll uncovers by up to a tile.
  for (int i = 0; i < tiles + 1; ++i)
    draw().sprite(cloud, 0, v.x + i * kMapNearCloudTile - scroll + shift_x, line + shift_y,
                  kMapArtScale, kMapArtScale);
}

void o_menu_lvl_select::on_draw_screen() {
  draw_arrows();
  draw_counter();
}

void o_menu_lvl_select::draw_arrows() const {
  if (arrow_alpha <= 0) return;
  const SpriteId arrow = assets().get(s_lvl_select_arrow);
  // This is drawn in screen coordinates, so the view's top is taken off the play line.
  const double at = kMapArrowY * (slot_create_y - view().y);
  const double scale = std::max(1.0, arrow_scale);
  draw().sprite(arrow, arrow_1_btn ? 1 : 0, arrow_w / 2, at, scale, scale, 0, kWhite, arrow_alpha);
  // The negative horizontal scale mirrors the left arrow's art.
  draw().sprite(arrow, arrow_2_btn ? 1 : 0, view().w - arrow_w / 2, at, -scale, scale, 0, kWhite,
                arrow_alpha);
}

void o_menu_lvl_select::draw_counter() const {
  const View& v = view();
  const SpriteId shade = assets().get(s_lvl_select_starcount_shade);
  draw().sprite_stretched(shade, 0, 0, 0, v.w, assets().sprite_info(shade).h * kMapArtScale);
  draw().sprite(assets().get(s_lvl_select_starcount), 0, v.w / 2, 0, kMapArtScale, kMapArtScale);
  const std::string shown = std::to_string(starcount - starcount_anim_minus);
  const FontId font = assets().get(FONT_starcount);
  const double left = v.w / 2 + kMapCounterX;
  draw().text(font, left + kMapCounterShadow, kMapCounterY + kMapCounterShadow, shown, HAlign::left,
              VAlign::top, kBlack, kMapCounterShadowAlpha);
  draw().text(font, left, kMapCounterY, shown);
}

}  // namespace pp

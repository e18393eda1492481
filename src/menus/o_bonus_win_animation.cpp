/*
 * Carries a won star from the map page to the star counter, driven by two hooks that meet in the
 * phase field. on_timer runs a chain of three timers, one started by the other, and moves phase
 * on; on_step reads phase and either swells the star in place or calls fly() to move it. on_create
 * takes a hold on the map that the last timer gives back, so the chain has to run to its end.
 * Drawing reads the eased values and changes none of them.
 */
#include "menus/o_bonus_win_animation.h"

#include <algorithm>
#include <cmath>

#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_lvl_select_level.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_win_star{"s_win_star"};
constexpr SpriteName s_win_star_white{"s_win_star_white"};
constexpr SpriteName s_win_star_bonus_shade{"s_win_star_bonus_shade"};
constexpr SoundName snd_lvlselect_bonusstar{"snd_lvlselect_bonusstar"};

constexpr int kFlightTimer = 0;
constexpr int kArrivalTimer = 1;
constexpr int kEndTimer = 2;
enum Phase : int64_t { kSwelling = 0, kFlying = 1, kArrived = 2 };

o_menu_lvl_select* map_of(const o_bonus_win_animation& e) {
  // Looked up anew at each use and null when no map exists, so callers test it first.
  return e.world().first<o_menu_lvl_select>();
}

}  // namespace

void o_bonus_win_animation::on_create() {
  depth = kBonusFlightDepth;
  if (o_menu_lvl_select* map = map_of(*this)) map->hold();
  if (sound_on(g())) play_sound(ctx(), assets().get(snd_lvlselect_bonusstar), kBonusSoundPriority);
  set_timer(kFlightTimer, kBonusFlightSwellFrames);
}

void o_bonus_win_animation::on_step() {
  alpha = ease(alpha, 1, kBonusFlightFadeIn);
  depth = kBonusFlightDepth;
  // The page's presentation may not end while the star is on its way.
  if (o_menu_lvl_select_level* page = owner.get()) page->time = kBonusFlightPageClock;
  if (phase == kSwelling) {
    // alpha starts at -1, so the star keeps its first size until the fade has climbed past 0;
    // growing earlier would spend the swell unseen.
    if (alpha > 0) size = ease(size, kBonusFlightBigSize, kBonusFlightSwellEase);
    shade = 1;
    return;
  }
  fly();
}

// Towards the counter at the top of the view: x waits for the white to show, y comes down at
// most 25 pixels a frame, and the last 50 pixels close in ever faster.
void o_bonus_win_animation::fly() {
  const double tx = view().x + view().w / 2 - kBonusFlightTargetLeft;
  const double ty = view().y + kBonusFlightTargetBelowTop;
  shade = ease(shade, 0, kBonusFlightShadeEase);
  if (white > 0) x = ease(x, tx, kBonusFlightXEase);
  y += std::min(kBonusFlightMaxDrop, (ty - y) / kBonusFlightYEase);
  // Measured after the move above. approach starts at 15 and sinks towards 1 here, so the two
  // eases below take a small part of the gap at first and nearly all of it in the end.
  if (std::hypot(tx - x, ty - y) < kBonusFlightNear) {
    approach = ease(approach, 1, kBonusFlightApproachEase);
    x = ease(x, tx, approach);
    y = ease(y, ty, approach);
  }
  tilt_depth = ease(tilt_depth, 0, kBonusFlightTiltEase);
  size = ease(size, kBonusFlightSmallSize, kBonusFlightShrinkEase);
  white = phase == kArrived ? ease(white, 0, kBonusFlightWhiteOutEase)
                            : ease(white, 1, kBonusFlightWhiteInEase);
}

void o_bonus_win_animation::on_timer(int n) {
  o_menu_lvl_select* map = map_of(*this);
  switch (n) {
    case kFlightTimer:
      phase = kFlying;
      set_timer(kArrivalTimer, kBonusFlightFrames);
      break;
    case kArrivalTimer:
      phase = kArrived;
      if (map != nullptr) {
        map->starcount_anim_minus -= 1;  // the counter takes the star
        map->bonus_animation = false;    // and the lock's timer may slide in
      }
      set_timer(kEndTimer, kBonusFlightLingerFrames);
      break;
    case kEndTimer:
      if (map != nullptr) map->release_hold();
      destroy();
      break;
    default:
      break;
  }
}

void o_bonus_win_animation::on_draw_screen() {
  const GameState& s = g();
  // With tilt_depth -40 and doles_x 0.1 the star sits 4 pixels to the right. tilt_depth eases to 0
  // in flight, so the star meets the counter without a tilt offset.
  const double sx = x - view().x - tilt_depth * s.doles_x;
  const double sy = y - view().y - tilt_depth * s.doles;
  Draw& d = draw();
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (shade * a > 0)
    d.sprite(assets().get(s_win_star_bonus_shade), 0, sx, sy, size, size, 0, kWhite, shade * a);
  // After arrival just the white star is left, fading out as fly() eases white back to 0.
  if (phase != kArrived && a > 0)
    d.sprite(assets().get(s_win_star), 0, sx, sy, size, size, 0, kWhite, a);
  const double w = std::clamp(white, 0.0, 1.0);
  if (w > 0) d.sprite(assets().get(s_win_star_white), 0, sx, sy, size, size, 0, kWhite, w);
}

}  // namespace pp

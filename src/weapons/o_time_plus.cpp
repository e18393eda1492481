/*
 * Offers extra seconds on the belt and pays them out while a clock flies to the level's timer. The
 * belt item withdraws at creation if the bonus is not due; a tap marks it taken, counts the use
 * and creates the flight, while the item lingers until its glow is gone. The flight runs on two
 * tracks: on_timer adds the seconds one by one, and on_step steers and fades the picture. It ends
 * only when both are finished.
 */
#include "weapons/o_time_plus.h"

#include <algorithm>
#include <cmath>

#include "level/o_foreground.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/sounds.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_time_plus{"s_time_plus"};
constexpr SpriteName s_time_fx1{"s_time_fx1"};
constexpr SpriteName s_time_fx2{"s_time_fx2"};
constexpr SoundName snd_timegive{"snd_timegive"};
constexpr SoundName snd_loose{"snd_loose"};
constexpr SoundName snd_loose_recordreached{"snd_loose_recordreached"};

constexpr int kSecondTimer = 0;

}  // namespace

// ---- The item ----

void o_time_plus_hud::on_create() {
  const GameState& s = g();
  // time_bonus_used rises on a tap, so the limit counts bonuses taken, not offered.
  if (s.time_bonus_used >= tuning::kTimeBonusMostPerLevel ||
      s.timeleft > tuning::kTimeBonusOfferedBelow) {
    world().create<o_hud_dummy>(x, y);
    // The destroy flag hides the inherited method of the same name, so the call has to be
    // qualified.
    Entity::destroy();
  }
}

void o_time_plus_hud::on_step() {
  // The base has just removed an item this far behind the view.
  if (!destroy && view().x > x + tuning::kItemGone) {
    send_event(ctx(), "time_bonus_missed");
    return;
  }
  if (destroy) {
    effect_alp -= tuning::kTimeBonusGlowFade;
    if (effect_alp <= 0) Entity::destroy();
  }
  effect_rot += tuning::kTimeBonusGlowTurn;
}

void o_time_plus_hud::on_pointer_pressed() {
  // While the glow fades the item still exists; without the flag test another tap could pay out
  // again.
  if (destroy || !tapped(false)) return;
  destroy = true;
  flash_slot();
  g().time_bonus_used += 1;
  send_event(ctx(), "time_bonus_used");
  world().create<o_time_plus_effect>(x, y);
  play_sound(ctx(), assets().get(snd_timegive), tuning::kTimeGivePriority);
}

void o_time_plus_hud::on_draw() {
  if (!plant_latszik) return;
  if (!g().no_shade) {
    const double gy = y - tuning::kTimeBonusGlowAbove;
    draw().sprite(assets().get(s_time_fx2), 0, x, gy, 1, 1, -effect_rot, kWhite, effect_alp);
    draw().sprite(assets().get(s_time_fx1), 0, x, gy, 1, 1, effect_rot, kWhite, effect_alp);
  }
  if (!destroy)
    draw().sprite(assets().get(s_time_plus), 0, x, y, tuning::kTimeBonusIconScale,
                  tuning::kTimeBonusIconScale);
}

// ---- The flight ----

void o_time_plus_effect::on_create() {
  GameState& s = g();
  depth = tuning::kTimeFlightScreenDepth;
  // Shifts the random range to run from -kTimeFlightSpread to +kTimeFlightSpread, so the clock may
  // start off to either side.
  x_speed = rng().random(2 * tuning::kTimeFlightSpread) - tuning::kTimeFlightSpread;
  if (o_foreground* fg = s.FOREGROUND.get()) fg->time_effect_mehet = tuning::kClockGlowFrames;
  // The level music comes back over the low-time sound, which goes.
  for (const SoundId music : {s.snd_music_theme_intro, s.snd_music_theme})
    if (music != kNoAsset) audio().set_gain(music, s.snd_music_volume, tuning::kTimeFlightMusicMs);
  for (const SoundName& name : {snd_loose_recordreached, snd_loose})
    if (const SoundId warning = assets().get(name); warning != kNoAsset)
      audio().set_gain(warning, 0, tuning::kTimeFlightWarningMs);
  set_timer(kSecondTimer, 1);
}

void o_time_plus_effect::on_timer(int n) {
  if (n != kSecondTimer) return;
  // With 15 seconds and a tick of two frames, the first second comes after 1 frame and the last
  // after 29.
  g().timeleft += 1;
  plus_time -= 1;
  if (plus_time > 0) {
    set_timer(kSecondTimer, tuning::kTimeFlightTick);
    return;
  }
  // on_create only turned these sounds down to 0; they are stopped once the last second is in.
  for (const SoundName& name : {snd_loose_recordreached, snd_loose})
    if (const SoundId warning = assets().get(name); audio().is_playing(warning))
      audio().stop(warning);
}

void o_time_plus_effect::on_step() {
  d_depth = ease(d_depth, 0, tuning::kTimeFlightDepthEase);
  rot_speed = ease(rot_speed, tuning::kTimeFlightSpin, tuning::kTimeFlightSpinEase);
  rot += rot_speed;
  // x_speed is relative to the screen, so the view's own scroll is added on top.
  x += x_speed + tuning::kScrollSpeed;
  y += y_speed;
  // Worked out anew each step, since the clock's place in the world moves with the view.
  const double tx = view().x + view().w / 2 + tuning::kTimeFlightClockRight;
  const double ty = view().y + view().h - tuning::kTimeFlightClockAbove;
  const double ease_k = std::max(1.0, tuning::kTimeFlightSpeedEase * sp_s);
  // As sp_s eases to 0 the divisor stops at 1, which avoids a division by zero. The speed aimed
  // for is then the whole remaining distance: 30 pixels left asks for 30 in one step.
  const double reach_k = std::max(1.0, tuning::kTimeFlightReach * sp_s);
  x_speed = ease(x_speed, (tx - x) / reach_k, ease_k);
  y_speed = ease(y_speed, (ty - y) / reach_k, ease_k);
  // Once set it stays set, so a later upward correction does not undo the shrinking and fading.
  if (y_speed > 0) eff_max = true;
  // Falling toward the clock, it homes ever tighter, shrinks and fades.
  if (eff_max) {
    sp_s = ease(sp_s, 0, tuning::kTimeFlightTighten);
    scale = ease(scale, tuning::kTimeFlightShrink, tuning::kTimeFlightShrinkEase);
    alpha = ease(alpha, 0, tuning::kTimeFlightFadeEase);
  }
  // Applied again on each step spent near the clock, so the dimming compounds: a factor of 0.5
  // would leave 0.5, 0.25, then 0.125 of the opacity.
  if (std::hypot(tx - x, ty - y) < tuning::kTimeFlightNear) alpha *= tuning::kTimeFlightDim;
  // Moving y_speed across the comparison tests where the next step would take the clock, not where
  // it is now.
  if (y > ty - tuning::kTimeFlightBelow - y_speed) alpha *= tuning::kTimeFlightDim;
  // An invisible clock must live on until plus_time is used up, because its timer is what adds the
  // remaining seconds.
  if (plus_time <= 0 && alpha < tuning::kTimeFlightGone) destroy();
}

// Its own tilt depth, which eases from the belt's to none on the way to the clock.
void o_time_plus_effect::on_draw() {
  const GameState& s = g();
  const double sc = tuning::kTimeBonusIconScale * scale;
  // alpha may exceed 1, in which case the clock stays solid until the fade brings it below 1.
  draw().sprite(assets().get(s_time_plus), 0, x - s.doles_x * d_depth, y - s.doles * d_depth, sc,
                sc, rot, kWhite, std::min(1.0, alpha));
}

}  // namespace pp

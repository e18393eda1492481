/*
 * Runs the short signs over the level: their steps age them and destroy them once faded, and
 * drawing only reads what the step left. The missed sign and the stunned stars copy the bird's
 * position, while the half-way and so-close banners hang from the view and give way to a fruit
 * combo.
 */
#include "level/banners.h"

#include <algorithm>

#include "level/defeat.h"
#include "level/o_ruvo.h"
#include "level/tuning.h"
#include "level/weapon_questions.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"

namespace pp {

namespace {

constexpr SpriteName s_half_way{"s_half_way"};
constexpr SpriteName s_so_close{"s_so_close"};
constexpr SpriteName s_missed{"s_missed"};
constexpr SpriteName s_stunned{"s_stunned"};

}  // namespace

// ---- Half-way and so-close banners ----

void o_half_text::on_create() {
  depth = tuning::kBannerDepth;
}

void o_half_text::on_step() {
  const bool combo = fruit_combo_running(world());  // its display shows
  if (!started) {
    // Until the combo has gone, neither alpha nor the fall moves on.
    if (combo) return;
    started = true;
  }
  // A fruit combo that shows up meanwhile cuts the banner short.
  if (combo) {
    // The first combo step ends the opaque hold by dropping alpha to 1; later ones fade faster, on
    // top of the normal fade.
    if (alpha > 1) {
      alpha = 1;
    } else {
      alpha -= tuning::kBannerComboFade;
    }
  }
  alpha -= tuning::kBannerFade;
  if (alpha <= 0) {
    destroy();
    return;
  }
  // Alpha above 1 is holding time, since drawing caps it at 1. From 1 down the banner fades and
  // falls together.
  if (alpha <= 1) {
    fall_speed += tuning::kBannerFallAccel;
    fall += fall_speed;
  }
}

void o_half_text::on_draw() {
  if (g().classic_mode) return;
  const double cx = view().x + view().w / 2, by = view().y + tuning::kBannerY + fall;
  const double a = std::min(1.0, alpha);
  if (im == 0) {
    const SpriteId s = assets().get(s_half_way);
    draw().sprite(s, 0, cx, by, 1, 1, 0, kWhite, a);
    draw().sprite(s, 1, cx + tuning::kHalfWayPieceGap, by, 1, 1, 0, kWhite, a);
  } else {
    draw().sprite(assets().get(s_so_close), 0, cx, by, 1, 1, 0, kWhite, a);
  }
}

// ---- Missed sign ----

namespace {

// Follows the bird; stays where it is once the bird is gone.
template <class E>
void follow_bird(E& e) {
  if (const o_ruvo* bird = e.g().RUVO.get()) {
    e.x = bird->x;
    e.y = bird->y;
  }
}

}  // namespace

void o_missed::on_create() {
  depth = tuning::kBannerDepth;
  follow_bird(*this);
  // y grows downwards, so a smaller y is higher in the air.
  im = y < g().GROUND_Y - tuning::kMissedHighAboveGround ? 0 : 1;
}

void o_missed::on_step() {
  follow_bird(*this);
  im = y < g().GROUND_Y - tuning::kMissedHighAboveGround ? 0 : 1;
  if (++time > tuning::kMissedFadeInFrames) fading = true;
  alpha = ease(alpha, fading ? 0 : 1, tuning::kMissedEase);
  // Without the fading test the sign would vanish in its first steps, while alpha is still small.
  if (fading && alpha < tuning::kMissedGoneAlpha) destroy();
}

void o_missed::on_draw() {
  draw().sprite(assets().get(s_missed), static_cast<double>(im), x, y, 1, 1, 0, kWhite, alpha);
}

// ---- Stunned stars ----

void o_stunned::on_create() {
  if (world().exists<o_ruvo_rotate>()) {
    destroy();
    return;
  }
  depth = tuning::kBannerDepth;
  follow_bird(*this);
}

void o_stunned::on_step() {
  ++time;
  follow_bird(*this);
  // The same swell and shrink as a hit number.
  scale += velo;
  velo += acc;
  // With the starting values 1, 0.06 and -0.008, scale climbs to 1.256 in eight steps; then velo
  // is negative and the fade begins.
  if (velo < 0) {
    alpha = std::min(1.0, (scale - tuning::kHitNumberVanishScale) / tuning::kHitNumberFadeSpan);
    if (scale <= tuning::kHitNumberVanishScale) destroy();
  }
}

void o_stunned::on_draw() {
  const double s = tuning::kStunnedScale * scale;
  draw().sprite(assets().get(s_stunned), static_cast<double>(time / tuning::kStunnedFrameTime), x,
                y - tuning::kStunnedAbove, s, s, 0, kWhite, alpha);
}

// ---- Start marker ----

void o_szam::on_step() {
  // Alpha serves purely as a clock here: from 3 it lasts about 3 / kStartMarkerFade steps.
  alpha -= tuning::kStartMarkerFade;
  if (alpha <= 0) destroy();
}

}  // namespace pp

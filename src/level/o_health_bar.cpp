/*
 * Splits max_heart into equal segments, tracks how full they are and draws them over one another
 * in the same place. on_create picks the hearts per full segment from the skill, and a timer then
 * runs setup_segments. Until that has run, bar_number and w_size are 0, so update_fills and
 * on_draw return early. From then on on_end_step follows the view, fades the effects and moves one
 * fill towards the current heart, and on_draw turns the fills into widths.
 */
#include "level/o_health_bar.h"

#include <algorithm>
#include <cmath>

#include "level/o_foreground.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"

namespace pp {

namespace {

constexpr int kSetupTimer = 0;

constexpr SpriteName s_hbar_color{"s_hbar_color"};
constexpr SpriteName s_hbar_color_end{"s_hbar_color_end"};
constexpr SpriteName s_hbar_color_bonus{"s_hbar_color_bonus"};
constexpr SpriteName s_hbar_color_bonus_end{"s_hbar_color_bonus_end"};
constexpr SpriteName s_hbar_color_egypt{"s_hbar_color_egypt"};
constexpr SpriteName s_hbar_color_egypt_end{"s_hbar_color_egypt_end"};
constexpr SpriteName s_hbar_color_minecraft{"s_hbar_color_minecraft"};
constexpr SpriteName s_hbar_color_minecraft_end{"s_hbar_color_minecraft_end"};
constexpr SpriteName s_hbar_hit{"s_hbar_hit"};
constexpr SpriteName s_hbar_heal{"s_hbar_heal"};
constexpr SpriteName h_bar_heal_end{"h_bar_heal_end"};
constexpr SpriteName s_hbar_end{"s_hbar_end"};
constexpr SpriteName s_hbar_body{"s_hbar_body"};
constexpr SpriteName s_hbar_shade{"s_hbar_shade"};

// A sprite's size in art pixels; 0 for a sprite the registry lacks.
double art_w(const Assets& a, SpriteId s) {
  return s == kNoAsset ? 0 : a.sprite_info(s).w;
}
double art_h(const Assets& a, SpriteId s) {
  return s == kNoAsset ? 0 : a.sprite_info(s).h;
}

}  // namespace

void o_health_bar::on_create() {
  depth = tuning::kHealthBarDepth;
  // A skill other than these two strings gets the normal value. setup_segments divides by it, so
  // it has to be set before the timer fires.
  if (g().skill == "EASY") {
    hearth_per_bar = tuning::kHeartsPerBarEasy;
  } else if (g().skill == "HARD") {
    hearth_per_bar = tuning::kHeartsPerBarHard;
  } else {
    hearth_per_bar = tuning::kHeartsPerBarNormal;
  }
  // OP sets max_heart after it makes the bar, so the segments wait a frame.
  set_timer(kSetupTimer, 1);
}

void o_health_bar::on_timer(int n) {
  if (n == kSetupTimer) setup_segments();
}

// Undoes the scaling in setup_segments: a segment at 0.8 of the full width, with 2.5 hearts to a
// full one, holds 2 hearts. The result is 0 before the set-up.
double o_health_bar::hearts_per_segment() const {
  return w_size / tuning::kBarFullSegmentWidth * hearth_per_bar;
}

void o_health_bar::setup_segments() {
  const double hearts = std::max(0.0, g().max_heart);
  // Rounds up so that the remainder gets a segment too: 6 hearts at 2.5 each is 2.4, which gives
  // 3. The lower limit keeps one segment even for no hearts; the upper one must stay within the
  // three fill fields.
  bar_number = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(hearts / hearth_per_bar)), 1,
                                   tuning::kBarSegmentsMax);
  // The hearts are shared out equally instead of leaving the last segment short: 6 hearts in 3
  // segments is 2 each, or 2 / 2.5 = 0.8 of the full width.
  w_size = hearts / static_cast<double>(bar_number) / hearth_per_bar * tuning::kBarFullSegmentWidth;
  c1 = 1;
  c2 = bar_number >= 2 ? 1 : 0;
  c3 = bar_number >= 3 ? 1 : 0;
  draining = bar_number - 1;
  c_actual = 1;
  // Starts from the current heart, so the set-up itself does not count as a hit.
  last_heart = g().heart;
}

void o_health_bar::update_fills(double heart) {
  const double p = hearts_per_segment();
  // p is 0 before the set-up and when max_heart is 0; the division below needs it positive.
  if (p <= 0) return;
  const double h = heart / p;  // in segments
  // With 3 segments of 2 hearts, a heart of 3 gives h = 1.5, so lost is 1, draining is 1 and the
  // second fill aims at 0.5. A heart of exactly 4 gives h = 2 and the same segment, aimed at 1.
  const int64_t lost = bar_number - static_cast<int64_t>(std::ceil(h));
  // Segments below the draining one are full, those above it empty. With two or three
  // segments an empty bar (no segment left to drain) keeps its fills; a single segment eases
  // on, below 0 too.
  if (bar_number == 1) {
    draining = 0;
  } else if (lost >= 0 && lost < bar_number) {
    draining = bar_number - 1 - lost;
  } else {
    return;
  }
  double* fills[] = {&c1, &c2, &c3};
  for (int64_t i = 0; i < draining; ++i) *fills[i] = 1;
  // These empty at once, without easing, so a hit that takes more than a segment leaves no
  // part-filled one above.
  for (int64_t i = draining + 1; i < bar_number; ++i) *fills[i] = 0;
  double& c = *fills[draining];
  c = ease(c, h - static_cast<double>(draining), tuning::kBarFillEase);
  c_actual = c;
}

void o_health_bar::on_end_step() {
  ++time;
  const o_foreground* fg = g().FOREGROUND.get();
  // Without a foreground the slide is 0 and the bar stays at its hidden height.
  const double slide = fg ? fg->sziv_beuszas : 0;
  x = view().x + view().w / 2;
  y = view().y + slide * tuning::kBarSlideRange + tuning::kBarHiddenY;
  hit_alp = ease(hit_alp, 0, tuning::kBarHitFade);
  heal_alp = ease(heal_alp, 0, tuning::kBarHealFade);
  // shade_x is in bar widths and on_draw doubles the bar's width in landscape, so half the step
  // keeps the same speed in pixels.
  shade_x -= g().landscape ? tuning::kBarShineStep / 2 : tuning::kBarShineStep;
  if (shade_x < tuning::kBarShineEnd) shade_x = tuning::kBarShineRestart;

  update_fills(g().heart);
  // Comes after the fade above, so a new hit is drawn at the full 1. Comparing with last_heart
  // catches a drop whatever caused it.
  if (g().heart < last_heart) hit_alp = 1;
  last_heart = g().heart;
}

double o_health_bar::fill_of(int segment) const {
  const double fills[] = {c1, c2, c3};
  // The eased fill of a single segment can go below 0, which would give a negative width.
  return std::clamp(fills[segment], 0.0, 1.0);
}

void o_health_bar::draw_segment(int segment, double left, double width) {
  const double art = tuning::kBarArtScale;
  const double filled = fill_of(segment) * width;
  if (filled <= 0) return;
  SpriteId strip = assets().get(s_hbar_color), cap = assets().get(s_hbar_color_end);
  if (segment == 0 && g().level == 0) {
    strip = assets().get(s_hbar_color_bonus);
    cap = assets().get(s_hbar_color_bonus_end);
  } else if (segment == 1 && g().egyipt) {
    strip = assets().get(s_hbar_color_egypt);
    cap = assets().get(s_hbar_color_egypt_end);
  } else if (segment == 1 && g().minecraft) {
    strip = assets().get(s_hbar_color_minecraft);
    cap = assets().get(s_hbar_color_minecraft_end);
  }
  const double h = art_h(assets(), strip) * art;
  // The segment number is also the sprite frame, here and for the cap.
  draw().sprite_stretched(strip, segment, left, y, filled, h, kWhite, alpha);
  // The cap's liquid edge flickers by mirroring.
  const bool mirrored = (time / tuning::kBarEndCapFlipFrames) % 2 == 1;
  const double cap_w = art_w(assets(), cap) * art;
  // A negative x scale draws leftwards, so the mirrored cap starts one cap width further right to
  // cover the same span.
  draw().sprite(cap, segment, left + filled + (mirrored ? cap_w : 0), y, mirrored ? -art : art, art,
                0, kWhite, alpha);
}

// While the foreground's heart_green counts down, every filled segment is drawn green over.
void o_health_bar::draw_green_hearts(double left, double width) {
  const o_foreground* fg = g().FOREGROUND.get();
  // Above 1 heart_green shows at full strength; the fade is seen only as it runs from 1 to 0.
  const double a = fg ? std::min(1.0, fg->heart_green) : 0;
  if (a <= tuning::kBarVisibleAlpha) return;
  const double art = tuning::kBarArtScale;
  const SpriteId green = assets().get(s_hbar_heal), cap = assets().get(h_bar_heal_end);
  for (int i = 0; i < bar_number; ++i) {
    const double filled = fill_of(i) * width;
    if (filled <= 0) continue;
    draw().sprite_stretched(green, 0, left, y, filled, art_h(assets(), green) * art, kWhite,
                            a * alpha);
    draw().sprite(cap, 0, left + filled, y, art, art, 0, kWhite, a * alpha);
  }
}

void o_health_bar::on_draw() {
  if (bar_number < 1) return;
  const double art = tuning::kBarArtScale;
  const double w = g().landscape ? w_size * 2 : w_size;
  const double left = x - w / 2, right = x + w / 2;

  // The frame: two caps reaching past the fill, cut where the bar is short, and a body
  // stretched between them.
  const SpriteId end = assets().get(s_hbar_end), body = assets().get(s_hbar_body);
  if (end != kNoAsset) {
    const SpriteInfo& info = assets().sprite_info(end);
    const double top = y - info.origin_y * art;
    // On a short bar each cap reaches only to the middle: at w = 40 it goes at most 20 pixels
    // inside the fill, so the two meet without overlapping and body_w is 0.
    const double cap_w = std::min(
        info.w * art, tuning::kBarFrameOutside + std::min(tuning::kBarFrameCapInside, w / 2));
    const double outer_l = left - tuning::kBarFrameOutside,
                 outer_r = right + tuning::kBarFrameOutside;
    draw().sprite_part(end, 0, 0, 0, cap_w / art, info.h, outer_l, top, art, art, 0, kWhite, alpha);
    draw().sprite_part(end, 0, 0, 0, cap_w / art, info.h, outer_r, top, -art, art, 0, kWhite,
                       alpha);
    const double body_w = (outer_r - cap_w) - (outer_l + cap_w);
    if (body_w > 0)
      draw().sprite_stretched(body, 0, outer_l + cap_w, top, body_w, info.h * art, kWhite, alpha);
  }

  for (int i = 0; i < bar_number; ++i) draw_segment(i, left, w);
  draw_green_hearts(left, w);

  const double filled = std::clamp(c_actual, 0.0, 1.0) * w;
  if (hit_alp > tuning::kBarVisibleAlpha && filled > 0) {
    const SpriteId hit = assets().get(s_hbar_hit);
    // The flash shows the right-hand end of its art, lined up with the edge of the fill. A fill
    // narrower than the art cuts it from the left.
    const double part = std::min(tuning::kBarHitArtPixels, filled / art);
    draw().sprite_part(hit, 0, tuning::kBarHitArtPixels - part, 0, part, art_h(assets(), hit),
                       left + filled - part * art, y, art, art, 0, kWhite, hit_alp * alpha);
  }
  if (heal_alp > tuning::kBarVisibleAlpha && filled > 0) {
    const SpriteId heal = assets().get(s_hbar_heal);
    draw().sprite_stretched(heal, 0, left, y, filled, art_h(assets(), heal) * art, kWhite,
                            heal_alp * alpha);
    draw().sprite(assets().get(h_bar_heal_end), 0, left + filled, y, art, art, 0, kWhite,
                  heal_alp * alpha);
  }

  if (!g().no_shade) {
    const SpriteId shine = assets().get(s_hbar_shade);
    const double shine_w = art_w(assets(), shine) * art;
    // The shine is clipped to the bar less an inset at both ends. The part cut off on the left is
    // skipped in the art too: with sx 10 pixels before from and an art scale of 2, drawing starts
    // 5 art pixels in.
    const double sx = left + w * shade_x;
    const double from = std::max(sx, left + tuning::kBarShineInset);
    const double to = std::min(sx + shine_w, right - tuning::kBarShineInset);
    if (to > from)
      draw().sprite_part(shine, 0, (from - sx) / art, 0, (to - from) / art, art_h(assets(), shine),
                         from, y, art, art, 0, kWhite, tuning::kBarShineAlpha * alpha);
  }
}

}  // namespace pp

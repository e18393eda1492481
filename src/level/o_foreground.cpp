/*
 * Turns the shared game state into what is laid over the level: clock, sand-glass, flash, time
 * glow, star count and closing fade. The free functions compute a value from their arguments and
 * keep no state. The step eases the entity's fields toward their targets, and drawing only reads
 * the results; the blink phase, for one, is stored in villan during the step and turned into a
 * colour by clock_face when drawn. Drawing order matters: the flash goes under the clock, and the
 * black fade comes last to cover everything drawn here.
 */
#include "level/o_foreground.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "level/defeat.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"

namespace pp {

namespace {

constexpr SpriteName s_time_fx1{"s_time_fx1"};
constexpr SpriteName s_time_fx2{"s_time_fx2"};
constexpr SpriteName s_pont{"s_pont"};
constexpr SpriteName s_time_plus_small{"s_time_plus_small"};
constexpr SpriteName s_lvl_select_starcount{"s_lvl_select_starcount"};
constexpr SpriteName s_lvl_select_starcount_shade{"s_lvl_select_starcount_shade"};
constexpr FontName kClockFont{"FONT_large"};
constexpr FontName kStarCountFont{"FONT_starcount"};

constexpr Color kClockBlinkColour{0x52, 0x00, 0x00};
constexpr double kMenuArtScale = 4;  // the star bar's sprites are drawn 4x

}  // namespace

ClockFace clock_face(double timeleft, double villan) {
  // Rounding comes before the split into minutes and seconds, so 59.6 shows as 1 and 00, not as 0
  // and 60. 65.4 gives 1 and 05, and a time below 0 shows as 0 and 00.
  const auto total = static_cast<int64_t>(std::round(std::max(0.0, timeleft)));
  const int64_t seconds = total % 60;
  ClockFace face;
  face.minutes = std::to_string(total / 60);
  face.seconds = (seconds < 10 ? "0" : "") + std::to_string(seconds);
  const bool dark = std::floor(villan) == 1 && timeleft >= tuning::kClockAlwaysWhiteBelow;
  face.colour = dark ? kClockBlinkColour : kWhite;
  return face;
}

double clock_blink_phase(double timeleft) {
  // At 9.75 the phase is 19.5 mod 2 = 1.5, which clock_face draws dark; at 9.25 it is 0.5, which
  // is white.
  return timeleft <= tuning::kClockBlinkFrom ? std::fmod(timeleft * 2, 2) : 0;
}

int64_t sand_glass_frame(double timeleft, double timeleft_max) {
  // The cap at 0.99 keeps a full glass on frame 0; a share of 1 would give -1. With six frames, 30
  // of 60 seconds gives 5 - 3 = 2. The floor of 0.1 guards against a maximum of zero.
  const double share = std::min(0.99, std::max(0.0, timeleft) / std::max(0.1, timeleft_max));
  return tuning::kSandGlassFrames - 1 -
         static_cast<int64_t>(std::floor(share * tuning::kSandGlassFrames));
}

double time_out_fade(double timeleft, int64_t level) {
  if (level == 0) return 0;
  // Stays at 0 until timeleft falls below kFadeStartTime, then grows with the time passed since
  // and stops at 1.
  return std::min(1.0, -std::min(0.0, (timeleft - tuning::kFadeStartTime) * tuning::kFadeRate));
}

void ScreenFlash::step(double request, bool calm) {
  // Compared with the previous frame's request, so a request that stays high starts one flash, not
  // one per frame. last_request is updated even in calm mode, so leaving that mode during a steady
  // request does not look like a rise.
  const bool rising = request > last_request + tuning::kFlashRise;
  last_request = request;
  // Stops at INT32_MAX, which is also the starting value, so the very first flash need not wait
  // for the gap.
  if (since_start < INT32_MAX) ++since_start;
  shown -= shown / tuning::kFlashEase;
  if (calm) {
    shown = 0;
    return;
  }
  // A rise that comes inside the gap is dropped, not held back for later, because last_request has
  // already taken it in.
  if (rising && since_start >= tuning::kFlashMinGapFrames) {
    // A request above 1 counts as 1, so a start gives at most kFlashPeak; max keeps what is left
    // of an earlier flash if that is brighter.
    shown = std::max(shown, std::min(1.0, request) * tuning::kFlashPeak);
    since_start = 0;
  }
}

void o_foreground::on_create() {
  depth = tuning::kForegroundDepth;
}

void o_foreground::on_step() {
  // The bar slides away while the defeated bird falls.
  const double slide_target = world().exists<o_ruvo_rotate>() ? 0 : sziv_beuszas_cel;
  sziv_beuszas = ease(sziv_beuszas, slide_target, tuning::kSlideInEase);

  const double clock_place = g().tablet ? tuning::kClockTabletY : 0;
  // The offset counts downward, so easing to kClockHiddenY lowers the clock out of sight and
  // easing to clock_place brings it up.
  timeleft_y =
      ease(timeleft_y, timer ? clock_place : tuning::kClockHiddenY, tuning::kClockSlideEase);

  villan = clock_blink_phase(g().timeleft);

  // A bonus that sets 30 makes the glow ease in for 30 frames; after that it eases out by itself.
  if (time_effect_mehet > 0) {
    --time_effect_mehet;
    time_effect_alp = ease(time_effect_alp, 1, tuning::kTimeGlowInEase);
  } else {
    time_effect_alp = ease(time_effect_alp, 0, tuning::kTimeGlowOutEase);
  }
  time_effect_rot += tuning::kTimeGlowTurn;
  heart_green = std::max(0.0, heart_green - tuning::kHeartGreenStep);

  // The plant shooter rises at the bottom centre, where the clock sits: the clock steps aside.
  const double shift = g().plant_active ? std::max(0.0, std::min(tuning::kClockPlantShift,
                                                                  view().w / 2 - tuning::kClockHalfWidth))
                                        : 0;
  // The shift is capped by half the view's width less kClockHalfWidth, so on a narrow view the
  // clock moves less, down to not at all, rather than off the right side.
  clock_shift_ = ease(clock_shift_, shift, tuning::kClockSlideEase);

  // Must run once per frame, as it counts frames and fades by a fixed share on each call.
  flash_.step(g().flash_alpha, g().calm);
  flash_shown = flash_.shown;
}

void o_foreground::on_end_step() {
  time_sand_im = sand_glass_frame(g().timeleft, g().timeleft_max);
}

void o_foreground::on_draw() {
  const View& v = view();
  const double cx = v.x + v.w / 2, bottom = v.y + v.h;

  // Tall phones see the ground and the belt's bed go on down to the bottom edge: no black band
  // under the world, and the clock sits on the ground like on any other screen.
  // A plain rectangle: as a stretched white sprite it cost a texture fetch per pixel.
  if (flash_shown > tuning::kFlashVisibleAlpha)
    draw().rect(v.x, v.y, v.x + v.w, v.y + tuning::kScreenArtHeight, kWhite, flash_shown);

  if (time_effect_alp > tuning::kTimeGlowVisibleAlpha && !g().no_shade) {
    const double gy = bottom - tuning::kTimeGlowY, s = tuning::kTimeGlowScale;
    // The two pictures turn by the same angle in opposite directions.
    draw().sprite(assets().get(s_time_fx2), 0, cx + clock_shift_, gy, s, s, -time_effect_rot, kWhite,
                  time_effect_alp);
    draw().sprite(assets().get(s_time_fx1), 0, cx + clock_shift_, gy, s, s, time_effect_rot, kWhite,
                  time_effect_alp);
  }

  draw_clock(cx + clock_shift_, bottom);

  if (const auto stars = title_star_count(world())) draw_star_count(*stars, cx);

  const double fade = time_out_fade(g().timeleft, g().level);
  if (fade > 0) draw().rect(v.x, v.y, v.x + v.w, bottom, kBlack, fade);
}

void o_foreground::draw_clock(double cx, double bottom) {
  // A font set in the game state wins; the named asset is the fallback.
  const FontId font = g().FONT_large != kNoAsset ? g().FONT_large : assets().get(kClockFont);
  const ClockFace face = clock_face(g().timeleft, villan);
  // timeleft_y is already in top, so the digits and the separator slide together; the sand-glass
  // below is placed from bottom and has to add it itself.
  const double top = bottom - tuning::kClockDigitsY + timeleft_y;
  const double off = tuning::kClockShadowOffset;
  for (const auto& [text, at] : {std::pair{face.minutes, cx + tuning::kClockMinutesX},
                                 std::pair{face.seconds, cx + tuning::kClockSecondsX}}) {
    draw().text(font, at + off, top + off, text, HAlign::center, VAlign::top, kBlack,
                tuning::kClockShadowAlpha);
    draw().text(font, at, top, text, HAlign::center, VAlign::top, face.colour);
  }
  draw().sprite(assets().get(s_pont), 0, cx + tuning::kClockSeparatorX,
                top + tuning::kClockSeparatorDrop, 1, 1, 0, face.colour);
  draw().sprite(assets().get(s_time_plus_small), static_cast<double>(time_sand_im),
                cx + tuning::kSandGlassX, bottom - tuning::kSandGlassY + timeleft_y);
}

void o_foreground::draw_star_count(const TitleStarCount& stars, double cx) {
  const View& v = view();
  const double top = v.y + stars.y;
  const SpriteId shade = assets().get(s_lvl_select_starcount_shade);
  // The height comes from the sprite's own info, so the shade is checked before that is looked up.
  // It spans the full view, while the bar itself stays centred on cx.
  if (shade != kNoAsset)
    draw().sprite_stretched(shade, 0, v.x, top, v.w, assets().sprite_info(shade).h * kMenuArtScale);
  draw().sprite(assets().get(s_lvl_select_starcount), 0, cx, top, kMenuArtScale, kMenuArtScale);

  const FontId font =
      g().FONT_starcount != kNoAsset ? g().FONT_starcount : assets().get(kStarCountFont);
  const std::string count = std::to_string(stars.count);
  const double nx = cx + tuning::kStarCountNumberX, ny = top + tuning::kStarCountNumberY;
  const double off = tuning::kStarCountShadowOffset;
  draw().text(font, nx + off, ny + off, count, HAlign::left, VAlign::top, kBlack,
              tuning::kStarCountShadowAlpha);
  draw().text(font, nx, ny, count, HAlign::left, VAlign::top, kWhite);
}

}  // namespace pp

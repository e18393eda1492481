/*
 * Takes one hit's damage from the hearts and shows it as a floating number. Creation scatters the
 * number and arms a one-frame timer, in which the creator fills in number and combo. The timer
 * subtracts number from the shared heart value, turns it into the shown value and finds it a free
 * line. Steps then swell, shrink and fade it, and drawing waits until applied is set.
 */
#include "level/o_szam_sebzes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/defeat.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"

namespace pp {

namespace {

constexpr int kApplyTimer = 0;
constexpr FontName kDigitFont{"FONT_21"};
constexpr FontName kOutlineFont{"FONT_21_bg"};
constexpr Color kShadowColour{0x54, 0x72, 0xaf};
constexpr Color kRimColour{0x1a, 0x1c, 0x2c};  // the palette's ink

// Wraps the index in both directions: with four colours, 4 gives entry 0, and -1 gives (-1 + 4) %
// 4 = 3.
Color colour_at(int64_t index) {
  const auto n = static_cast<int64_t>(o_szam_sebzes::kColours.size());
  return make_color_hex(
      std::string(o_szam_sebzes::kColours[static_cast<size_t>(((index % n) + n) % n)]));
}

}  // namespace

bool o_szam_sebzes::damage_blocked() const {
  return world().exists<o_ruvo_rotate>() || g().classic_mode;
}

void o_szam_sebzes::on_create() {
  if (damage_blocked()) {
    destroy();
    return;
  }
  x += rng().random(2 * tuning::kHitNumberScatter) - tuning::kHitNumberScatter;
  y += rng().random(2 * tuning::kHitNumberScatter) - tuning::kHitNumberScatter;
  col_im = rng().irandom(static_cast<int>(kColours.size()));
  col = colour_at(col_im);
  depth = tuning::kHitNumberDepth;
  set_timer(kApplyTimer, 1);
}

void o_szam_sebzes::on_timer(int n) {
  if (n != kApplyTimer) return;
  // A defeat may have begun since this number was made (a pipe hit tested in the same frame).
  if (damage_blocked()) {
    destroy();
    return;
  }
  // The subtraction must come before the next line, which changes number from hearts to the shown
  // value: 0.025 hearts at a factor of 1000 becomes 25.
  g().heart -= number;
  number = std::round(number * tuning::kHitNumberShownFactor);
  keep_clear_of_others();
  applied = true;
}

// Numbers of one blast would pile into one blot: each new one takes the next line up.
void o_szam_sebzes::keep_clear_of_others() {
  // After each lift the whole set is checked again, since the new line may be taken too. The bound
  // ends the search in a crowd, and the last line tried is then kept even if it overlaps.
  for (int tries = 0; tries < tuning::kHitNumberMaxLines; ++tries) {
    bool clear = true;
    world().each<o_szam_sebzes>([&](const o_szam_sebzes& other) {
      if (&other == this || !other.applied) return;
      if (std::abs(other.x - x) < tuning::kHitNumberClearX &&
          std::abs((other.y - other.lift_) - (y - lift_)) < tuning::kHitNumberLine)
        clear = false;
    });
    if (clear) return;
    lift_ += tuning::kHitNumberLine;
  }
}

void o_szam_sebzes::on_step() {
  // With the default fields the scale climbs from 1 to 1.256 in eight steps; velo then turns
  // negative and the fade branch takes over.
  scale += velo;
  velo += acc;
  if (velo >= 0) {
    alp = 1;
  } else {
    alp = std::min(1.0, (scale - tuning::kHitNumberVanishScale) / tuning::kHitNumberFadeSpan);
    if (scale <= tuning::kHitNumberVanishScale) {
      destroy();
      return;
    }
  }
  // Dividing by the factor gives hearts again, so a bigger hit gets a lower depth.
  depth = tuning::kHitNumberDepth - number / tuning::kHitNumberShownFactor;
  if (combo) {
    col_im = (col_im + rng().irandom(3)) % static_cast<int64_t>(kColours.size());
    col = colour_at(col_im);
  }
}

double o_szam_sebzes::text_size() const {
  return scale * (1 + number * tuning::kHitNumberGrowthPerValue) / tuning::kHitNumberPeakScale;
}

void o_szam_sebzes::on_draw() {
  if (!applied) return;
  const FontId digits = g().FONT_21 != kNoAsset ? g().FONT_21 : assets().get(kDigitFont);
  const FontId outline = g().FONT_21_bg != kNoAsset ? g().FONT_21_bg : assets().get(kOutlineFont);
  const std::string text = std::to_string(std::lround(number));
  const double size = text_size();

  // One colour for single hits, the cycling colours for combos; a dark rim and full brightness
  // everywhere (the dungeon's darkening too), so a number reads over blasts and pale sky.
  const Color fill = combo ? col : make_color_hex(std::string(kColours[0]));
  const double off = tuning::kHitNumberShadowOffset, top = y - lift_;
  // Shadow, rim and digits are drawn in this order so that the fill ends on top. The shadow's
  // alpha is cut and held at 0, so it is gone before the digits are.
  draw().text(outline, x + off, top + off, text, HAlign::center, VAlign::middle, kShadowColour,
              std::max(0.0, alp - tuning::kHitNumberShadowAlphaCut), size, size);
  draw().text(outline, x, top, text, HAlign::center, VAlign::middle, kRimColour, alp, size, size);
  draw().text(digits, x, top, text, HAlign::center, VAlign::middle, fill, alp, size, size);
}

}  // namespace pp

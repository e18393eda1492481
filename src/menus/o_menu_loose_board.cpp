#include "menus/o_menu_loose_board.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "menus/o_menu_loose.h"
#include "menus/tuning.h"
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

using namespace tuning;

constexpr SpriteName s_gameover_slot{"s_gameover_slot"};
constexpr SpriteName s_gameover_slot_tilt{"s_gameover_slot_tilt"};
constexpr SpriteName s_gameover_slot_bg{"s_gameover_slot_bg"};
constexpr SpriteName s_gameover_text{"s_gameover_text"};
constexpr SpriteName s_gameover_bg_shade{"s_gameover_bg_shade"};
constexpr std::string_view kLetters = "aegmorv";  // the frames of s_gameover_text
constexpr const char* kLetterShade = "#a57596";   // the letter's copy on the lid's underside

// The lid, and the letter when the box has one: drawn in black, they are its shadow on the wall.
void draw_lid(Ctx& ctx, const o_menu_loose_slot& box, double dx, double dy, Color c) {
  ctx.draw->sprite(ctx.assets->get(s_gameover_slot_tilt), 0, box.x + dx, box.lid_y() + dy,
                   kLooseArtScale, kLooseArtScale, 0, c);
}
void draw_letter(Ctx& ctx, const o_menu_loose_slot& box, double dx, double dy, Color c) {
  if (box.letter < 0) return;
  ctx.draw->sprite(ctx.assets->get(s_gameover_text), static_cast<double>(box.letter),
                   box.x + kLooseLetterX + dx, box.y + dy, kLooseArtScale, kLooseArtScale, 0, c);
}

}  // namespace

int loose_letter(char c) {
  const auto i = kLetters.find(c);
  return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

// A wave 1250 pixels long that runs along the belt, 15 pixels a frame.
double loose_wave_y(double x, double ido, double create_y) {
  const double phase =
      std::fmod(x - kLooseWaveSpeed * ido + 100 * kLooseWaveLength, kLooseWaveLength) /
      kLooseWaveLength;
  return create_y + kLooseWaveHeight * std::sin(2 * std::numbers::pi * phase);
}

// ---- o_menu_loose_slot ----

void o_menu_loose_slot::on_create() {
  depth = kLooseBoxDepth;
  parallax = true;
  create_y = kLooseWaveLine * view().h;
  y = loose_wave_y(x, static_cast<double>(ido), create_y);
}

void o_menu_loose_slot::on_step() {
  o_menu_loose* menu = world().first<o_menu_loose>();
  if (menu == nullptr) {
    destroy();
    return;
  }
  ido += 1;
  x -= kLooseBoxSpeed;
  create_y = kLooseWaveLine * view().h;
  y = loose_wave_y(x, static_cast<double>(ido), create_y);
  // Gone off the left edge: it comes in again from the right with the next character.
  if (view().x - x > kLooseBoxGone) {
    x += kLooseBoxSpacing * kLooseBoxes;
    letter = loose_letter(menu->next_character());
  }
  // The lid opens with the tilt and closes a little on the wave's crests.
  dont_y = g().doles * kLooseLidTilt + kLooseLidRest - (create_y - y) * kLooseLidWave;
}

bool o_menu_loose_slot::on_screen() const {
  return x < view().x + view().w + kLooseBoxDrawnRight;
}

void o_menu_loose_slot::on_draw() {
  if (!on_screen()) return;
  draw_lid(ctx(), *this, 0, 0, kWhite);
  draw().sprite(assets().get(s_gameover_slot), 0, x, y + dont_y / 2, kLooseArtScale,
                kLooseArtScale);
  // The letter stands out of the box: its tinted copy a little higher up gives it depth.
  draw_letter(ctx(), *this, 0, kLooseLetterShadeDown - dont_y / 2, make_color_hex(kLetterShade));
  draw_letter(ctx(), *this, 0, 0, kWhite);
}

// ---- o_menu_loose_bg ----

void o_menu_loose_bg::on_create() {
  depth = kLooseBoardDepth;
  parallax = true;
}

void o_menu_loose_bg::on_step() {
  if (!loss_menu_up(world())) {
    destroy();
    return;
  }
  xx = std::fmod(xx + kLooseTileSpeed, kLooseTileSpacing);
}

void o_menu_loose_bg::on_draw() {
  const View& v = view();
  const SpriteId tile = assets().get(s_gameover_slot_bg);
  const int tiles = static_cast<int>(std::ceil(v.w / kLooseTileSpacing)) + kLooseExtraTiles;
  // Tiles at the art's own scale, stacked down the row and the last one cut: a stretched
  // tile would smear the bricks into stripes of another pixel size.
  const bool have_tile = tile != kNoAsset && assets().sprite_info(tile).w > 0;
  const double art_px = have_tile ? kLooseTileSpacing / assets().sprite_info(tile).w : 1;
  const double tile_h = have_tile ? art_px * assets().sprite_info(tile).h : 1;
  const auto row = [&](double top, double bottom, double alpha) {
    if (!have_tile) return;
    for (int i = 0; i < tiles; ++i)
      for (double ty = top; ty < bottom; ty += tile_h) {
        const double part = std::min(tile_h, bottom - ty) / art_px;
        draw().sprite_part(tile, 0, 0, 0, assets().sprite_info(tile).w, part,
                           std::round(v.x + kLooseTileSpacing * i - xx), std::round(ty), art_px,
                           art_px, 0, kWhite, alpha);
      }
  };
  row(v.y, v.y + v.h / 2 + kLooseWallBelowMiddle, 1);
  world().each<o_menu_loose_slot>([&](const o_menu_loose_slot& box) {
    if (!box.on_screen()) return;
    draw_lid(ctx(), box, kLooseShadowX, kLooseShadowY, kBlack);
    draw_letter(ctx(), box, kLooseShadowX, kLooseShadowY, kBlack);
  });
  // The lower wall goes on down to the bottom edge: no black void under the belt.
  row(v.y + v.h / 2 - kLooseLowerWallTop, v.y + v.h, kLooseLowerWallAlpha);
  draw().sprite_stretched(assets().get(s_gameover_bg_shade), 0, v.x, v.y, v.w,
                          v.h / 2 + kLooseWallBelowMiddle);
}

}  // namespace pp

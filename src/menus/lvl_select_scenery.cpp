#include "menus/lvl_select_scenery.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/draw.h"

namespace pp {

namespace {

using namespace tuning;

constexpr double kStripScale = 3;
constexpr double kPieceLine = 0.65;        // share of the play line
constexpr double kMainLineLocked = 0.55;   // the main piece of a page that waits locked
constexpr double kMainLineBonus = 0.6;     // ... of the bonus page
constexpr double kPieceLockMargin = 5;     // a piece is at least this flatter than the lock

// The common strips of the default scenery.
constexpr SceneryStrip kGround{"s_lvl_select_ground", 0, -10, 0.82, 0};
constexpr SceneryStrip kFarGround{"s_lvl_select_far_ground", 0, 15, 0.795, 0};
constexpr SceneryStrip kHorizon{"s_lvl_select_horizon", 0, 40, 0.758, 0};

// Each level's own art: its strip in front of the far ground, and its landmark. Our art is
// small pixel art, so strips stand just above the ground and pieces on the pieces' line.
constexpr double kOwnStripAt = 0.5;
constexpr double kOwnStripUp = -230 + 352;  // level 1's own strip: 0.5 x play line - 230, moved
                                            // down by the art's missing height
const char* const kOwnStrips[13] = {
    "", "s_lvl_select_strip1", "s_lvl_select_strip2", "s_lvl_select_strip3",
    "s_lvl_select_strip4", "s_lvl_select_strip5", "s_lvl_select_strip6", "s_lvl_select_strip7",
    "s_lvl_select_strip8", "s_lvl_select_strip9", "s_lvl_select_strip10",
    "s_lvl_select_strip11", "s_lvl_select_strip12"};
const char* const kMains[13] = {
    "", "s_lvl_select_main1", "s_lvl_select_main2", "s_lvl_select_main3",
    "s_lvl_select_main4", "s_lvl_select_main5", "s_lvl_select_main6", "s_lvl_select_main7",
    "s_lvl_select_main8", "s_lvl_select_main9", "s_lvl_select_main10",
    "s_lvl_select_main11", "s_lvl_select_main12"};

PageScenery default_scenery() {
  PageScenery p;
  p.strips[0] = kGround;
  p.strips[1] = {"", 0, 0, 0.5, 0};
  p.strips[2] = kFarGround;
  p.strips[3] = kHorizon;
  p.strips[4] = {"", 0, 50, 0.758, 0};
  p.main = {"", -90};
  p.main_back = {"", -10};
  p.second_main_back = {"", 10};
  return p;
}

double parallax_depth(double own, double lock_depth) {
  return std::max(own, lock_depth + kPieceLockMargin);
}

void draw_strip(Ctx& ctx, const SceneryStrip& strip, double page_x, double play_line,
                double tilt_x, double doles) {
  if (strip.image.empty()) return;
  const SpriteId image = ctx.assets->sprite(std::string(strip.image));
  if (image == kNoAsset) return;
  const SpriteInfo& info = ctx.assets->sprite_info(image);
  const double visible = std::min<double>(info.w, kMapPageWidth / kStripScale);
  const double spare = (info.w - visible) / 2;
  const double left = spare + std::clamp(tilt_x * strip.depth / kStripScale, -spare, spare);
  const double y = strip.at * play_line + strip.offset - strip.depth * doles;
  ctx.draw->sprite_part(image, strip.frame, left, 0, visible, info.h,
                        page_x - visible * kStripScale / 2, y, kStripScale, kStripScale);
}

void draw_piece(Ctx& ctx, const SceneryPiece& piece, double page_x, double line, double tilt_x,
                double doles, double lock_depth) {
  if (piece.image.empty()) return;
  const SpriteId image = ctx.assets->sprite(std::string(piece.image));
  if (image == kNoAsset) return;
  const SpriteInfo& info = ctx.assets->sprite_info(image);
  const double d = parallax_depth(piece.depth, lock_depth);
  const double cx = page_x + piece.x - d * tilt_x;
  const double cy = line + piece.y - d * doles;
  const double w = info.w * piece.scale, h = info.h * piece.scale;
  for (int f = 0; f < std::min(4, info.frames); ++f) {
    const double x = f % 2 == 0 ? cx - w : cx;
    const double y = f < 2 ? cy - h : cy;
    ctx.draw->sprite_part(image, f, 0, 0, info.w, info.h, x, y, piece.scale, piece.scale);
  }
}

}  // namespace

PageScenery get_lvl_select_images(int64_t level, double lock_depth) {
  PageScenery p = default_scenery();
  if (level == kMapSocialPage) {
    p.strips[1] = {"s_lvl_select_page13", 0, 0, 0.9, -489 + 352};
    return p;
  }
  if (level < 1 || level > kMapLastLevel) return p;
  const auto i = static_cast<size_t>(level);
  p.strips[1] = {kOwnStrips[i], 0, 0, kOwnStripAt, kOwnStripUp};
  p.main = {kMains[i], -60, 4, 0, -25};
  switch (level) {
    case 1:
      p.main_back = {"s_lvl_select_main_back1", -14, 4, 150, -25};
      break;
    case 4: {
      // The garden's five strips are frames of one strip; its plant stands lower while the
      // page is locked, following the page's lock depth.
      for (int k = 0; k < 5; ++k) {
        p.strips[k].image = "s_lvl_select_strip4";
        p.strips[k].frame = k;
      }
      const double d = parallax_depth(-55, lock_depth);
      p.main = {kMains[i], -55, 3, 0, -25 + (d + 55) * 2.1};
      // Strips 2 to 5 stand on the far ground's line, one behind the other.
      for (int k = 1; k < 5; ++k) {
        p.strips[k].at = kFarGround.at;
        p.strips[k].offset = -24.0 * k;
        p.strips[k].depth = 10.0 * k;
      }
      break;
    }
    case 12:
      // The pyramid rises as the lock depth deepens after unlocking.
      p.main = {kMains[i], -20, 4, 0, -25 + (1 - (-lock_depth - 30) / 120) * 80};
      break;
    default: break;
  }
  return p;
}

void draw_page_scenery(Ctx& ctx, const PageScenery& s, double page_x, double play_line,
                       double tilt_x, double doles, double lock_depth, bool locked_waiting,
                       bool bonus_page) {
  const double line = kPieceLine * play_line;
  const double main_line =
      (locked_waiting ? kMainLineLocked : bonus_page ? kMainLineBonus : kPieceLine) * play_line;
  draw_strip(ctx, s.strips[4], page_x, play_line, tilt_x, doles);
  draw_strip(ctx, s.strips[3], page_x, play_line, tilt_x, doles);
  draw_strip(ctx, s.strips[2], page_x, play_line, tilt_x, doles);
  draw_piece(ctx, s.second_main_back, page_x, line, tilt_x, doles, lock_depth);
  draw_strip(ctx, s.strips[1], page_x, play_line, tilt_x, doles);
  draw_piece(ctx, s.main_back, page_x, line, tilt_x, doles, lock_depth);
  draw_strip(ctx, s.strips[0], page_x, play_line, tilt_x, doles);
  draw_piece(ctx, s.main, page_x, main_line, tilt_x, doles, lock_depth);
}

}  // namespace pp

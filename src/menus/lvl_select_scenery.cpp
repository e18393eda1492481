#include "menus/lvl_select_scenery.h"

#include <algorithm>
#include <cmath>

#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/draw.h"

namespace pp {

namespace {

using namespace tuning;

constexpr double kStripScale = 3;
constexpr double kPieceLine = 0.65;       // share of the play line
constexpr double kMainLineLocked = 0.55;  // the main piece of a page that waits locked
constexpr double kMainLineBonus = 0.6;    // ... of the bonus page
constexpr double kPieceLockMargin = 5;    // a piece is at least this flatter than the lock

// Each level's own strip stands in front of the far ground. Level 1's is at 0.5 x play line
// - 230 for art that reaches the ground; ours is 180 pixels high, so it stands lower.
constexpr double kOwnStripAt = 0.5;
constexpr double kOwnStripOffset = -230 + 352;
constexpr double kPage13StripAt = 0.9;
constexpr double kPage13StripOffset = -489 + 352;
constexpr double kPieceUp = -25;  // the landmarks' y offset

// Each level's own strip and landmark.
struct OwnArt {
  const char* strip;
  const char* main;
};
constexpr OwnArt kOwnArt[13] = {
    {"", ""},
    {"s_lvl_select_strip1", "s_lvl_select_main1"},
    {"s_lvl_select_strip2", "s_lvl_select_main2"},
    {"s_lvl_select_strip3", "s_lvl_select_main3"},
    {"s_lvl_select_strip4", "s_lvl_select_main4"},
    {"s_lvl_select_strip5", "s_lvl_select_main5"},
    {"s_lvl_select_strip6", "s_lvl_select_main6"},
    {"s_lvl_select_strip7", "s_lvl_select_main7"},
    {"s_lvl_select_strip8", "s_lvl_select_main8"},
    {"s_lvl_select_strip9", "s_lvl_select_main9"},
    {"s_lvl_select_strip10", "s_lvl_select_main10"},
    {"s_lvl_select_strip11", "s_lvl_select_main11"},
    {"s_lvl_select_strip12", "s_lvl_select_main12"},
};

PageScenery default_scenery() {
  PageScenery p;
  p.strips[0] = {"s_lvl_select_ground", 0, -10, 0.82, 0};
  p.strips[1] = {"", 0, 0, 0.5, 0};
  p.strips[2] = {"s_lvl_select_far_ground", 0, 15, 0.795, 0};
  p.strips[3] = {"s_lvl_select_horizon", 0, 40, 0.758, 0};
  p.strips[4] = {"", 0, 50, 0.758, 0};
  p.main = {"", -90};
  p.main_back = {"", -10};
  p.second_main_back = {"", 10};
  return p;
}

double parallax_depth(double own, double lock_depth) {
  return std::max(own, lock_depth + kPieceLockMargin);
}

// Cut to the page's width from the middle of the art, the cut shifted by the tilt within the
// art's spare width.
void draw_strip(Ctx& ctx, const SceneryStrip& strip, const PagePlace& at) {
  if (strip.image.empty()) return;
  const SpriteId image = ctx.assets->sprite(strip.image);
  if (image == kNoAsset) return;
  const SpriteInfo& info = ctx.assets->sprite_info(image);
  const double visible = std::min<double>(info.w, kMapPageWidth / kStripScale);
  const double spare = (info.w - visible) / 2;
  const double left = spare + std::clamp(at.tilt_x * strip.depth / kStripScale, -spare, spare);
  const double y = strip.at * at.play_line + strip.offset - strip.depth * at.doles;
  ctx.draw->sprite_part(image, strip.frame, left, 0, visible, info.h,
                        at.x - visible * kStripScale / 2, y, kStripScale, kStripScale);
}

// Frames 0 to 3 up-left, up-right, down-left and down-right of the point.
void draw_piece(Ctx& ctx, const SceneryPiece& piece, double line, const PagePlace& at) {
  if (piece.image.empty()) return;
  const SpriteId image = ctx.assets->sprite(piece.image);
  if (image == kNoAsset) return;
  const SpriteInfo& info = ctx.assets->sprite_info(image);
  const double d = parallax_depth(piece.depth, at.lock_depth);
  const double cx = at.x + piece.x - d * at.tilt_x;
  const double cy = line + piece.y - d * at.doles;
  const double w = info.w * piece.scale, h = info.h * piece.scale;
  for (int f = 0; f < std::min(4, info.frames); ++f)
    ctx.draw->sprite_part(image, f, 0, 0, info.w, info.h, f % 2 == 0 ? cx - w : cx,
                          f < 2 ? cy - h : cy, piece.scale, piece.scale);
}

}  // namespace

PageScenery get_lvl_select_images(int64_t level, double lock_depth) {
  PageScenery p = default_scenery();
  if (level == kMapSocialPage) {
    p.strips[1] = {"s_lvl_select_page13", 0, 0, kPage13StripAt, kPage13StripOffset};
    return p;
  }
  if (level < 1 || level > kMapLastLevel) return p;
  const OwnArt& own = kOwnArt[level];
  p.strips[1] = {own.strip, 0, 0, kOwnStripAt, kOwnStripOffset};
  p.main = {own.main, -60, 4, 0, kPieceUp};
  if (level == 1) p.main_back = {"s_lvl_select_main_back1", -14, 4, 150, kPieceUp};
  if (level == 4) {
    // The garden's own five strips are the frames of its strip art, standing one behind the
    // other on the far ground; its plant stands lower while the page is locked.
    for (int k = 0; k < 5; ++k)
      p.strips[k] = {"s_lvl_select_strip4", k, 10.0 * k - 10, k == 0 ? 0.82 : 0.795, -24.0 * k};
    const double d = parallax_depth(-55, lock_depth);
    p.main = {"s_lvl_select_main4", -55, 3, 0, kPieceUp + (d + 55) * 2.1};
  }
  if (level == 12) {
    // The pyramid rises as the lock depth deepens after unlocking.
    p.main = {"s_lvl_select_main12", -20, 4, 0, kPieceUp + (1 - (-lock_depth - 30) / 120) * 80};
  }
  return p;
}

void draw_page_scenery(Ctx& ctx, const PageScenery& s, const PagePlace& at) {
  const double line = kPieceLine * at.play_line;
  const double main_line = (at.locked_waiting ? kMainLineLocked
                            : at.bonus_page   ? kMainLineBonus
                                              : kPieceLine) *
                           at.play_line;
  draw_strip(ctx, s.strips[4], at);
  draw_strip(ctx, s.strips[3], at);
  draw_strip(ctx, s.strips[2], at);
  draw_piece(ctx, s.second_main_back, line, at);
  draw_strip(ctx, s.strips[1], at);
  draw_piece(ctx, s.main_back, line, at);
  draw_strip(ctx, s.strips[0], at);
  draw_piece(ctx, s.main, main_line, at);
}

}  // namespace pp

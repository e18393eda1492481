#include "world/ground_layers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/assets.h"
#include "platform/engine/draw.h"
#include "platform/engine/fields.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_ground{"s_ground"};
constexpr SpriteName s_ground_hatso{"s_ground_hatso"};

// A strip of grass ground that slides left at its speed and fills the view below it with
// earth. It stands in for the themed layers; its look is the default theme's.
struct o_plain_ground final : kind<o_plain_ground> {
  static constexpr std::string_view kName = "o_plain_ground";
  PP_FIELDS((Sprite, image),   // the strip
            (Number, speed),   // pixels per frame
            (Number, offset))  // scroll offset, 0 to the strip's width

  void on_create() { parallax = true; }
  void on_step() {
    const double tile = tile_width();
    offset = std::fmod(offset + speed / g().ido_oszto, tile);
  }
  void on_draw() {
    if (image == kNoAsset) return;
    const double tile = tile_width();
    const double scale = tuning::kPlainGroundScale;
    const double strip_h = assets().sprite_info(image).h * scale;
    // Tiles from a little left of the view, so the tilt never shows an edge.
    const double left = g().view_x - tuning::kPlainGroundMargin - offset;
    const double right =
        left + view().w + 2 * tuning::kPlainGroundMargin + tile + std::abs(depth * g().doles_x);
    const double bottom =
        view().y + view().h + tuning::kPlainGroundMargin + std::abs(depth * g().doles);
    if (y + strip_h < bottom)
      draw().rect(left, y + strip_h - 1, right, bottom, tuning::kPlainEarth, 1);
    for (double tx = left; tx < right; tx += tile) draw().sprite(image, 0, tx, y, scale, scale);
  }

  double tile_width() const {
    return image == kNoAsset ? 1 : assets().sprite_info(image).w * tuning::kPlainGroundScale;
  }
};

void add_layer(Ctx& ctx, const SpriteName& sprite, double y, double depth, double speed) {
  auto layer = ctx.world->create<o_plain_ground>(0, y);
  layer->image = ctx.assets->get(sprite);
  layer->depth = depth;
  layer->speed = speed;
  layer->y -= depth * tuning::kBackLayerRaise;
}

}  // namespace

void create_ground_layers(Ctx& ctx) {
  const double ground_y = ctx.g->GROUND_Y;
  add_layer(ctx, s_ground_hatso, ground_y, tuning::kPlainBackGroundDepth,
            tuning::kPlainBackGroundSpeed);
  add_layer(ctx, s_ground, ground_y, tuning::kPlainFrontGroundDepth,
            tuning::kPlainFrontGroundSpeed);
}

}  // namespace pp

#include "world/scenery.h"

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

constexpr SpriteName s_sky{"s_sky"};

// The default theme's sky, sliding slowly left. It stands in for the themed sky.
struct o_plain_sky final : kind<o_plain_sky> {
  static constexpr std::string_view kName = "o_plain_sky";
  PP_FIELDS((Sprite, image),   // one tile
            (Number, offset))  // scroll offset, 0 to the tile's width

  void on_create() {
    parallax = true;
    depth = tuning::kPlainSkyDepth;
    image = assets().get(s_sky);
  }
  void on_step() {
    offset = std::fmod(offset + tuning::kPlainSkySpeed / g().ido_oszto, tile_width());
  }
  void on_draw() {
    if (image == kNoAsset) return;
    const double tile = tile_width();
    const double scale = tuning::kPlainSkyScale;
    // Never a gap at the top, whatever the tilt: the tiles start at the view's top at the latest.
    const double top = std::min(y, view().y + depth * g().doles);
    const double left = view().x - tile / 2 - offset;
    const double right = left + view().w + 2 * tile + std::abs(depth * g().doles_x);
    for (double tx = left; tx < right; tx += tile) draw().sprite(image, 0, tx, top, scale, scale);
  }

  double tile_width() const {
    return image == kNoAsset ? 1 : assets().sprite_info(image).w * tuning::kPlainSkyScale;
  }
};

}  // namespace

void create_sky(Ctx& ctx, double y) {
  ctx.world->create<o_plain_sky>(0, y);
}

// Until the themed scenery comes, these make nothing.
void create_low_clouds(Ctx&, double) {}
void create_top_clouds(Ctx&, double, double) {}
void create_castle_map(Ctx&) {}
void create_abird_map(Ctx&) {}
void create_pyramid(Ctx&, double, double) {}
void create_egypt_box(Ctx&) {}
void create_easter_dude(Ctx&) {}
void create_cow(Ctx&, double, double) {}

}  // namespace pp

#pragma once
// The sky: a row of tiles sliding slowly left behind everything. Each theme has its own sky;
// the garden's alternates two, swapping them each time the row has scrolled a tile.
#include <string_view>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct GameState;

struct o_background final : kind<o_background> {
  static constexpr std::string_view kName = "o_background";
  PP_FIELDS((Number, x),      // scroll offset, 0 to a tile
            (Sprite, img_a),  // the theme's two skies; the same one but on the garden
            (Sprite, img_b),
            (Sprite, img1),  // the first tile's sky and the next one's
            (Sprite, img2),
            (Count, szam))  // tiles scrolled ("szam": number)

  void on_create();
  void on_step();
  void on_draw();
};

// The theme's skies by manifest name: the first, and the one it alternates with.
struct SkyNames {
  const SpriteName& first;
  const SpriteName& second;
};
SkyNames sky_names(const GameState& s);

// How many tiles of `tile` pixels, laid from `left` on, reach past `right`; at least `at_least`.
int tiles_to_cover(double left, double tile, double right, int at_least);

}  // namespace pp

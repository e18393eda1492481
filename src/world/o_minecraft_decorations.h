#pragma once
// What stands on the block world's ground: trees that roll by at their depth's pace and jump
// ahead once behind the view, and pigs and creepers that stay (or walk) in the world.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_minecraft_tree final : kind<o_minecraft_tree> {
  static constexpr std::string_view kName = "o_minecraft_tree";
  PP_FIELDS((Count, im),  // frame 0 to 2
            (Number, scale, 1))

  void on_create();
  void on_step();
  void on_draw();

 private:
  double last_view_x = 0;  // the view's scroll position a frame ago; set at creation
};

struct o_minecraft_pig final : kind<o_minecraft_pig> {
  static constexpr std::string_view kName = "o_minecraft_pig";
  PP_FIELDS((Number, im),        // animation frame 0 to 6
            (Number, irany, 1))  // facing: 1 right, -1 left, mirrored ("irany": direction)

  void on_create();
  void on_step();
  void on_draw();
};

struct o_minecraft_creeper final : kind<o_minecraft_creeper> {
  static constexpr std::string_view kName = "o_minecraft_creeper";
  PP_FIELDS((Number, im))  // animation frame 0 to 5

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp

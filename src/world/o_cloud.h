#pragma once
// Drifting decorations that no level places yet: a lone cloud, a balloon that pops on its way
// in, and a sign that is gone at once.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_cloud final : kind<o_cloud> {
  static constexpr std::string_view kName = "o_cloud";
  PP_FIELDS((Count, im))  // which cloud

  void on_create();
  void on_step();
  void on_draw();
  double drift();  // this frame's pixels rightwards; a farther cloud keeps up better
};

struct o_ballon final : kind<o_ballon> {
  static constexpr std::string_view kName = "o_ballon";
  PP_FIELDS((Number, t),     // the pop's clock, from 120 pixels inside the right edge
            (Number, time),  // frames, for the bob
            (Count, im))     // 0 whole, 1 popped

  void on_create();
  void on_step();
  void on_draw();
};

struct o_sign final : kind<o_sign> {
  static constexpr std::string_view kName = "o_sign";
  void on_create();
};

// The balloon's frame once its pop clock reads t.
int balloon_frame(double t);

}  // namespace pp

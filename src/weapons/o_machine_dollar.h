#pragma once
// o_machine_dollar: a dollar sign drifting past behind the bonus level's course. The bonus
// level lays ten of them out; each wraps round 4140 pixels once it is left of the view.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_machine_dollar final : kind<o_machine_dollar> {
  static constexpr std::string_view kName = "o_machine_dollar";
  PP_FIELDS((Number, last_view_x))  // the view's x a frame ago

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp

#pragma once
// The castle level's town: o_castle_map fills the view with houses at the start, then sends a
// new one in from beyond the right edge now and then. Deeper houses drift by more slowly.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_castle_map final : kind<o_castle_map> {
  static constexpr std::string_view kName = "o_castle_map";
  static constexpr Single kSingle = Single::refuse;

  void on_create();
  void on_timer(int n);
  void on_step();

 private:
  void house_at(double hx);
  void arm_next();
};

struct o_castle_house final : kind<o_castle_house> {
  static constexpr std::string_view kName = "o_castle_house";
  PP_FIELDS((Count, im),  // which house
            (Number, scale))

  void on_create();
  void on_step();
  void on_draw();
};

}  // namespace pp

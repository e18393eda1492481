#pragma once
// The rock. o_rock_hud is its belt item: tapped, it becomes an o_rock under the finger, thrown
// or dropped as every a_thrown is. When it has flown as far as the bird is from its start, an
// o_rock_exp judges the hit once. In the block world it is a snowball.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_thrown.h"

namespace pp {

struct o_rock_hud final : kind<o_rock_hud, a_thrown_hud> {
  static constexpr std::string_view kName = "o_rock_hud";

 private:
  Handle<a_thrown> make_weapon(Vec2 at) override;
  SpriteId picture() const override;
};

struct o_rock final : kind<o_rock, a_thrown> {
  static constexpr std::string_view kName = "o_rock";

  void on_create();
  void on_draw();

 private:
  void launched() override;
  void reached() override;
};

struct o_rock_exp final : kind<o_rock_exp> {
  static constexpr std::string_view kName = "o_rock_exp";
  PP_FIELDS((Ref<o_rock>, owner),
            (Number, radius),   // hit radius, pixels
            (Number, erosseg),  // push ("erosseg": strength)
            (Number, dist),     // from the rock to the bird when made
            (Number, dir),      // ... and the direction, degrees
            (Number, d_x),      // where the smack is drawn: between rock and bird
            (Number, d_y),
            (Number, im, -1),   // smack frame; -1 until the test
            (Number, dir_vis))  // drawing angle, a multiple of 90

  void on_create();
  void on_step();
  void on_draw();

 private:
  void hit();
};

}  // namespace pp

#pragma once
// The tomato. o_tomato_hud is its belt item: tapped, it becomes an o_tomato under the finger.
// It is thrown or dropped as every a_thrown is. A tomato that reaches
// the bird within 100 pixels makes the splat o_tomato_exp, which does no damage itself: while
// it lasts (TOMATO_EXP_ttl frames) each gate the bird comes to is moved off its gap, so the
// bird steers into the pipes. On the block-world level the tomato is an egg.
#include <string_view>
#include <vector>

#include "level/o_gate.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_thrown.h"

namespace pp {

struct o_tomato_hud final : kind<o_tomato_hud, a_thrown_hud> {
  static constexpr std::string_view kName = "o_tomato_hud";

 private:
  Handle<a_thrown> make_weapon(Vec2 at) override;
  SpriteId picture() const override;
};

struct o_tomato final : kind<o_tomato, a_thrown> {
  static constexpr std::string_view kName = "o_tomato";

  void on_create();
  void on_draw();

 private:
  void launched() override;
  void reached() override;
};

struct o_tomato_exp final : kind<o_tomato_exp> {
  static constexpr std::string_view kName = "o_tomato_exp";
  PP_FIELDS((Ref<o_gate>, nearest),  // the gate shifted last
            (Number, im),            // splat frame, 0 to 7
            (Number, alpha, 1),
            (Number, erosseg, 12))  // push on the bird, pixels per frame

  void on_create();
  void on_step();
  void on_draw();

 private:
  void shift_nearest_gate();
  // Every gate this splat has moved: the nearest gate can change back and forth (the bird
  // between two gates), and a gate moved twice may drop below the ground.
  std::vector<Handle<o_gate>> shifted_;
};

}  // namespace pp

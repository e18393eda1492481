#pragma once
// The fruit tutorial, on level 6: a fruit item on the belt starts a slicing phase that lasts
// until a fruit combo hits the bird; meanwhile volleys of four fruits rise every 90 frames and a
// hand shows the stroke. Gone, it awards the bonus weapon "fruit".
// o_tut_ninja_hud: its belt item; taken, it breaks in two and the phase begins.
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_fruit final : kind<o_tutorial_fruit, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_fruit";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Text, status, "slot"),  // "slot" until the item is taken, then "fruit"
            (Count, ido),
            (Flag, text_on, true),                           // 1 until a combo hits the bird
            (Number, alp),                                   // the whole tutorial's opacity
            (Number, text_alp),                              // the card's
            (Number, hand_im, tuning::kFruitTutDemoLength))  // the demonstration clock

  void on_create();
  void on_step();
  void on_draw();

  DemoClock demo{tuning::kFruitTutDemoLength};

 private:
  void volley();
};

struct o_tut_ninja_hud final : kind<o_tut_ninja_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_ninja_hud";
  void on_create();
  void on_pointer_pressed();
  void on_draw();
};

}  // namespace pp

#pragma once
// The tomato tutorial, on level 3: one card, tomato items on the belt, and a hand that shows
// the flick; it ends when a tutorial tomato bursts on the bird. No bonus weapon.
// o_tut_tomato_hud: its belt item; tapped, it makes o_tut_tomato at the tap.
// o_tut_tomato: thrown like the tomato, lighter; bursting within 100 pixels of the bird it is
// the tutorial's success.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_tomato final : kind<o_tutorial_tomato, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_tomato";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),           // frames since creation
            (Flag, text_on, true),  // 1 until success
            (Number, text_alp),     // the card's opacity
            (Number, madar_y),      // the bird's height at the start ("madar": bird)
            (Number, stone_im, tuning::kTomatoDemoLength))  // the demonstration clock

  void on_create();
  void on_step();
  void on_draw();

  DemoClock demo{tuning::kTomatoDemoLength};
};

struct o_tut_tomato_hud final : kind<o_tut_tomato_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_tomato_hud";
  void on_create();
  void on_pointer_pressed();
  void on_draw();
};

struct o_tut_tomato final : kind<o_tut_tomato, a_thrown> {
  static constexpr std::string_view kName = "o_tut_tomato";
  void on_create();
  void on_step();
  void on_draw();

 private:
  void launched() override;
  void reached() override;
};

}  // namespace pp

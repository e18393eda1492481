#pragma once
// The first tutorial, on level 1: three cards explain the screen (the bird to knock out, its
// hearts, the clock), advanced by taps; then the player throws a rock at the bird and drops a
// bomb on it. o_tutorial_stone_bomb is the state machine of cards; o_tutorial_stone_bomb_hand
// draws the hand demonstrations and the tap hints over it and goes with it. Its items and
// weapons are in o_tut_stone_bomb_items.h. Gone, it awards the bonus weapon "bomb".
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_stone_bomb_hand;

struct o_tutorial_stone_bomb final : kind<o_tutorial_stone_bomb, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_stone_bomb";
  static constexpr Single kSingle = Single::refuse;

  PP_FIELDS((Text, status, "hud0"),                     // the state
            (Count, ido),                               // frames since creation
            (Number, wait),                             // frames before a tap may advance a card
            (Number, table_y, tuning::kRockTutHidden),  // the fade: 300 hidden, 0 shown
            (Number, hud0_h_alp),                       // each card's opacity
            (Number, hud_h_alp),
            (Number, hud2_h_alp),
            (Number, stone0_h_alp),
            (Number, stone_h_alp),
            (Number, bomb0_h_alp),
            (Number, bomb_h_alp),
            (Number, tap_alp),  // the two tap hints
            (Number, tap2_alp),
            (Number, g_start_y),                           // the bird's target height at the start
            (Number, stone_im, tuning::kStoneDemoLength),  // the three demonstration clocks
            (Number, bomb_im, tuning::kBombDemoLength),
            (Number, pre_bomb_im, tuning::kPreBombDemoLength))

  void on_create();
  void on_destroy();
  void on_pointer_pressed();
  void on_step();
  void on_end_step();
  void on_draw();

  // The whole tutorial's opacity, 1 - table_y / 300.
  double fade() const;
  bool in(std::string_view s) const { return status == s; }
  // A tutorial rock reached the bird, a tutorial bomb blew up near it.
  void rock_hit();
  void bomb_hit();
  // The card up now takes a tap: the one a player must tap to go on.
  bool wants_tap() const;

  DemoClock stone_clock{tuning::kStoneDemoLength};
  DemoClock bomb_clock{tuning::kBombDemoLength};
  DemoClock pre_bomb_clock{tuning::kPreBombDemoLength};

 private:
  void go(std::string_view next) { status = std::string(next); }
  void run_state();
  void idle_cards();
  void run_demos();
  void demonstration_bomb();
  void put_items();
  bool tap_ = false;  // a press this frame that the cards may take
  bool run_state_tapped_ = false;
  double bird_v_ = 0;
  bool has_v_ = false;
  Handle<o_tutorial_stone_bomb_hand> hand_;
};

struct o_tutorial_stone_bomb_hand final : kind<o_tutorial_stone_bomb_hand> {
  static constexpr std::string_view kName = "o_tutorial_stone_bomb_hand";
  PP_FIELDS((Ref<o_tutorial_stone_bomb>, owner))
  void on_step();
  void on_draw();
};

}  // namespace pp

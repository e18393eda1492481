#pragma once
// The TNT tutorial, on level 10: ordinary TNT items every 32 frames, the gates laid out anew
// lower down, a hand that carries a crate onto an upper pipe with a target marker there; it
// succeeds when a crate lands on a pipe. Gone, it awards the bonus weapon "tnt".
// o_tutorial_tnt_b: the target marker on the pipe the hand shows.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_tnt final : kind<o_tutorial_tnt, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_tnt";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),
            (Flag, tut_end),     // a crate has landed on a pipe
            (Number, text_alp),  // the card's opacity
            (Number, cel_x),     // the hand's target ("cel": target)
            (Number, cel_y),
            (Number, bomb_im, tuning::kTntTutDemoLength))  // the demonstration clock

  void on_create();
  void on_step();
  void on_draw();

  DemoClock demo{tuning::kTntTutDemoLength};

 private:
  void slide_course();
  void aim_demonstration();
};

struct o_tutorial_tnt_b final : kind<o_tutorial_tnt_b> {
  static constexpr std::string_view kName = "o_tutorial_tnt_b";
  PP_FIELDS((Number, alp),       // the marker's opacity
            (Number, plusztav),  // the arrows' spread, 0 to 1
            (Number, rot))       // its turn, degrees

  void on_create();
  void on_step();
  void on_draw();

 private:
  TargetMarker marker_;
};

}  // namespace pp

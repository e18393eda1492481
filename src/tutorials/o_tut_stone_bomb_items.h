#pragma once
// The rock and bomb tutorial's belt items and weapons, and the tutorial item base they share.
//
// a_tut_item: a tutorial's item on the belt. It rides its slot as every item does, stays until
// the view's left edge has passed it by its own distance, and pulses with a highlight while
// its tutorial wants it used.
// o_tut_rock_hud, o_tut_bomb_hud: tapped, they make o_tut_rock and o_tut_bomb (a bomb item
// tapped with no rock and bomb tutorial about makes an ordinary bomb).
// o_tut_rock: thrown like the rock, lighter; reaching the bird within 100 pixels ends the rock
// step. o_tut_bomb: held like the bomb; its blast within 200 pixels of the bird ends the bomb
// step.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/tuning.h"
#include "weapons/a_hud.h"
#include "weapons/a_thrown.h"

namespace pp {

struct a_tut_item : kind<a_tut_item, a_hud> {
  static constexpr std::string_view kName = "a_tut_item";
  PP_FIELDS((Number, highlight_m))  // the highlight's strength, 0 to 1

  void on_create();
  void on_step();

  // Pixels past the view's left edge at which it goes.
  double gone = tuning::kRockBombItemGone;
  // Held by the demonstration's hand: it stops riding its slot.
  bool stopped = false;
  // Whether its tutorial wants it used now (its highlight grows meanwhile).
  virtual bool wanted() const;
  void draw_glow();

 private:
  Highlight highlight_;
};

struct o_tut_rock_hud final : kind<o_tut_rock_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_rock_hud";
  void on_pointer_pressed();
  void on_draw();
  bool wanted() const override;
};

struct o_tut_bomb_hud final : kind<o_tut_bomb_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_bomb_hud";
  PP_FIELDS((Number, im))  // fuse frame
  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();
  bool wanted() const override;
};

struct o_tut_rock final : kind<o_tut_rock, a_thrown> {
  static constexpr std::string_view kName = "o_tut_rock";
  void on_create();
  void on_step();
  void on_draw();

 private:
  void launched() override;
  void reached() override;
};

struct o_tut_bomb final : kind<o_tut_bomb> {
  static constexpr std::string_view kName = "o_tut_bomb";
  PP_FIELDS((Number, scale, 1),
            (Flag, robbanhat),  // let go above the ground: the next step explodes
            (Flag, esik),       // thrown away, falling
            (Number, x_speed),
            (Number, y_speed),
            (Number, depth_cel),
            (Number, im),  // fuse frame
            (Number, mouse_prev_x))

  void on_create();
  void on_destroy();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool held() const { return !robbanhat && !esik; }

 private:
  void explode();
};

}  // namespace pp

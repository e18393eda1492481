#pragma once
// The two buttons in the top corners of a level: options at the left (on the map too), pause
// at the right. They fade in whenever they come to be shown and act on a press followed by a
// release inside their square.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// What both buttons share; each kind says where it stands, when it shows and what it does.
struct a_corner_btn : kind<a_corner_btn> {
  static constexpr std::string_view kName = "a_corner_btn";
  PP_FIELDS((Number, alp, 0.26),  // opacity
            (Flag, mouse_press),  // pressed, waiting for the release
            (Number, size, 96),   // the square area, pixels
            (Flag, latszik))      // shown ("latszik": is seen)

  void on_create();
  void on_end_step();
  void on_pointer_pressed();
  void on_pointer_held();
  void on_pointer_released();
  void on_draw();

 protected:
  virtual bool wanted() const = 0;      // whether it should show now
  virtual double place_x() const = 0;   // its x in the view, pixels
  virtual void act() = 0;
  virtual int picture() const = 0;      // its sprite

 private:
  bool inside() const;
  void place();
};

struct o_pause_btn final : kind<o_pause_btn, a_corner_btn> {
  static constexpr std::string_view kName = "o_pause_btn";

 protected:
  bool wanted() const override;
  double place_x() const override;
  void act() override;
  int picture() const override;
};

struct o_options_btn final : kind<o_options_btn, a_corner_btn> {
  static constexpr std::string_view kName = "o_options_btn";

 protected:
  bool wanted() const override;
  double place_x() const override;
  void act() override;
  int picture() const override;
};

}  // namespace pp

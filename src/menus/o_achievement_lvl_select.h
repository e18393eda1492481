#pragma once
// The achievements board on the map: each bonus weapon earned since the last announcement
// ("menu") gets a banner that rises from the bottom over a soft shade, bobs for six seconds
// and sinks away; the weapon is then "ready" for the bonus level. Tapping a banner scrolls the
// map to the bonus level and lets the banners above drop into its place.
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

// Announces the weapons earned since the last time, lowest slot first in the order bomb,
// slingshot bird, TNT, fruit, plant, and saves their states with a fresh digest (when there
// was one to announce: otherwise nothing changed).
void achievements(Ctx& ctx);

struct o_achievement_lvl_select final : kind<o_achievement_lvl_select> {
  static constexpr std::string_view kName = "o_achievement_lvl_select";

  PP_FIELDS((Sprite, img),   // the weapon's banner art
            (Count, im),     // its first frame
            (Number, y, 1),  // its slot (1 the lowest) and its target slot
            (Number, cel_y, 1),
            (Count, time),           // frames since it appeared
            (Number, plus_y, 1),     // pushed out of sight: 1 fully below, 0 in place
            (Number, plus_sinus_y),  // the bob, pixels
            (Flag, btn),             // pressed
            (Number, xx),            // where it is drawn: the view's centre and its top
            (Number, yy))

  void on_create();
  void on_end_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw_screen();

 private:
  bool hit() const;
  void tapped();
};

struct o_achievements_lvl_select_shade final : kind<o_achievements_lvl_select_shade> {
  static constexpr std::string_view kName = "o_achievements_lvl_select_shade";

  PP_FIELDS((Number, alpha), (Count, ttl, 180))  // frames it stays up while a banner is up

  void on_create();
  void on_step();
  void on_draw_screen();
};

}  // namespace pp

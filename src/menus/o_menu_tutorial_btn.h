#pragma once
// o_menu_tutorial_btn: the main menu's tutorial button, below the start button once the player
// has won a level. It brings every tutorial back (in memory) and starts level 1.
#include <string_view>

#include "menus/o_menu.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_menu_tutorial_btn final : kind<o_menu_tutorial_btn> {
  static constexpr std::string_view kName = "o_menu_tutorial_btn";
  PP_FIELDS((Ref<o_menu>, owner),  // the menu that made it
            (Flag, pressed))

  void on_create();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_end_step();
  void on_draw_screen();

 private:
  bool shown() const;  // only for a player who has won
  bool hit() const;
};

}  // namespace pp

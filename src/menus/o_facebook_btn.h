#pragma once
// o_facebook_btn: the link button on the map's extra page after the last level. It opens the
// game's social page (type 0) or the maker's web site (type 1) in the browser. Both addresses
// are build settings (POBBIN_LINK_SOCIAL_URL, POBBIN_LINK_WEB_URL).
#include <string>
#include <string_view>

#include "menus/o_menu_lvl_select_level.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_facebook_btn final : kind<o_facebook_btn> {
  static constexpr std::string_view kName = "o_facebook_btn";
  PP_FIELDS((Count, type),  // 0 the social page, 1 the web site
            (Flag, pressed),
            (Ref<o_menu_lvl_select_level>, panel),  // the page it rides on
            (Sprite, image))

  void on_create();
  void on_end_step();
  void on_pointer_pressed();
  void on_pointer_released();
  void on_draw();

 private:
  bool hit() const;
};

// 1 where the social page is not reachable (China, Hong Kong, a Chinese system), else drawn.
int64_t link_type_for(const std::string& region, const std::string& language, double draw);
std::string link_address(int64_t type);

}  // namespace pp

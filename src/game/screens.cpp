/*
 * Answers questions about which screens are up by looking in the world for the entity behind each
 * one. Nothing is stored here, so an answer holds only for the moment of the call. Existence is
 * enough for most questions; a few also read the entity's fields, and those treat a missing entity
 * as a plain no or an empty result.
 */
#include "shell/screens.h"

#include "level/op.h"
#include "menus/o_achievement_lvl_select.h"
#include "menus/o_bonus_level.h"
#include "menus/o_bonus_level_loose_fade_in.h"
#include "menus/o_classic_mode.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_pause.h"
#include "menus/o_options.h"
#include "menus/o_splash2.h"
#include "platform/engine/world.h"
#include "services/o_adreel_back.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/o_tutorial_abird.h"
#include "tutorials/o_tutorial_fruit.h"
#include "tutorials/o_tutorial_plants.h"
#include "tutorials/o_tutorial_tnt.h"
#include "weapons/o_fruit_background.h"

namespace pp {

// ---- The level and the menus over it ----

bool in_level(const World& w) {
  return w.exists<OP>();
}
bool main_menu_up(const World& w) {
  return w.exists<o_menu>();
}
bool main_menu_at_rest(const World& w) {
  const o_menu* menu = w.first<o_menu>();
  // No menu counts as not at rest. The offset must be exactly 0, so even a fraction of it left
  // gives false.
  return menu != nullptr && menu->eltolas_y == 0;
}
bool level_select_open(const World& w) {
  return w.exists<o_menu_lvl_select>();
}
bool loss_menu_up(const World& w) {
  return w.exists<o_menu_loose>();
}
bool overlay_freezes_game(const World& w) {
  // Either menu is enough, so the answer stays true until both are gone.
  return loss_menu_up(w) || w.exists<o_menu_pause>();
}
bool options_panel_open(const World& w) {
  const o_options* panel = w.first<o_options>();
  // The panel can exist while switched off, so its presence alone does not count.
  return panel != nullptr && panel->on;
}
bool fruit_backdrop_up(const World& w) {
  return w.exists<o_fruit_background>();
}

std::optional<TitleStarCount> title_star_count(const World& w) {
  const o_menu* menu = w.first<o_menu>();
  // A menu with from_lvl_select set gives no count, just as no menu does; callers must test the
  // optional before using it.
  if (menu == nullptr || menu->from_lvl_select) return std::nullopt;
  return TitleStarCount{menu->starcount_y, menu->starcount};
}

// ---- Screens of kinds still to come ----

bool splash_showing(const World& w) {
  return w.exists<o_splash2>();
}
bool tutorial_running(const World& w) {
  return w.exists<a_tutorial>();
}
bool abird_title_tutorial_off(const World& w) {
  return w.exists<o_tut_abird_title_off>();
}
bool tnt_tutorial_running(const World& w) {
  return w.exists<o_tutorial_tnt>();
}
bool abird_tutorial_running(const World& w) {
  return w.exists<o_tutorial_abird>();
}
bool fruit_tutorial_running(const World& w) {
  return w.exists<o_tutorial_fruit>();
}
bool plants_tutorial_running(const World& w) {
  return w.exists<o_tutorial_plants>();
}
bool bonus_setup_running(const World& w) {
  return w.exists<o_bonus_level>();
}
bool bonus_loss_fading_in(const World& w) {
  return w.exists<o_bonus_level_loose_fade_in>();
}
bool classic_mode_running(const World& w) {
  return w.exists<o_classic_mode>();
}
bool ad_overlay_up(const World& w) {
  return w.exists<o_adreel_back>();
}
bool achievement_banner_up(const World& w) {
  return w.exists<o_achievement_lvl_select>();
}

}  // namespace pp

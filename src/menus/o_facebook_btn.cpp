/*
 * Shows one link button on a map page and opens its address in the browser when tapped. on_create
 * picks the address type once from the device's region and language or by a draw, and the image
 * and the address both follow from it. on_end_step places the button by its page and drops a press
 * when the pointer slides off, and a release opens the link if the press has survived until then.
 */
#include "menus/o_facebook_btn.h"

#include <algorithm>
#include <cctype>

#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"

#ifndef POBBIN_LINK_SOCIAL_URL
#define POBBIN_LINK_SOCIAL_URL "https://www.facebook.com/pobbinpummel"
#endif
#ifndef POBBIN_LINK_WEB_URL
#define POBBIN_LINK_WEB_URL "https://pobbinpummel.example.org/"
#endif

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_link_facebook{"s_link_facebook"};
constexpr SpriteName s_link_web{"s_link_web"};

std::string lower(std::string text) {
  // std::tolower is undefined for negative values, so the characters go through unsigned char
  // first.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

int64_t link_type_for(const std::string& region, const std::string& language, double draw) {
  const std::string r = lower(region), l = lower(language);
  // Both codes are compared whole and in lower case, so "HK" matches. Region or language alone is
  // enough, and then the draw is ignored.
  if (r == "cn" || r == "hk" || l == "zh") return 1;
  // A draw of 0.4 gives type 0 and one of 1.7 gives type 1, so the range the caller draws from
  // sets the odds.
  return draw < 1 ? 0 : 1;
}

std::string link_address(int64_t type) {
  return type == 0 ? POBBIN_LINK_SOCIAL_URL : POBBIN_LINK_WEB_URL;
}

void o_facebook_btn::on_create() {
  const DeviceFacts& facts = ctx().device->facts();
  type = link_type_for(facts.region, facts.language, rng().random(kLinkTypeDraw));
  image = assets().get(type == 0 ? s_link_facebook : s_link_web);
  depth = kMapPageDepth - 1;
}

// Rides on its page: in portrait shifted like the page's star board, above the board.
void o_facebook_btn::on_end_step() {
  const o_menu_lvl_select_level* p = panel.get();
  if (p == nullptr) return;
  double shift = 0;
  if (!g().landscape) {
    const double most = view().w >= kLinkWideView ? kPortraitBoardShiftWide : kPortraitBoardShift;
    // The shift grows with the page's distance from the current map position and stops at one
    // page: level 12 seen from 11.5 gives half of most.
    shift = std::clamp(static_cast<double>(p->level) - g().lvl_select_view, -1.0, 1.0) * most;
  }
  x = p->x + shift;
  y = p->stars_table_y - kLinkAboveBoard;
  // Sliding off cancels the press for good; coming back without a new press opens nothing.
  if (!hit()) pressed = false;
}

bool o_facebook_btn::hit() const {
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  const double w = assets().sprite_info(image).w * kLinkArtScale;
  // x is the button's centre but y its top edge, so the tap box hangs down from y.
  return rect_contains_point(x - view().x - w / 2, y - view().y, w, kLinkButtonH, p.x, p.y);
}

void o_facebook_btn::on_pointer_pressed() {
  if (hit() && !options_panel_open(world())) pressed = true;
}

void o_facebook_btn::on_pointer_released() {
  // The flag is cleared on every release, so a release elsewhere leaves no press behind.
  const bool was_pressed = pressed;
  pressed = false;
  if (!was_pressed || !hit()) return;
  send_event<"facebook_button", "type">(ctx(), type);
  ctx().web->open(link_address(type));
}

void o_facebook_btn::on_draw() {
  if (!panel) return;
  draw().sprite(image, pressed ? 1 : 0, x, y, kLinkArtScale, kLinkArtScale);
}

}  // namespace pp

#include "shell/screen.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/draw.h"
#include "platform/engine/services.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/screens.h"
#include "shell/tuning.h"

namespace pp {

namespace {

// Rounds up, forgiving the last bits of a product that should be whole.
int ceil_pixels(double v) {
  return static_cast<int>(std::ceil(v - 1e-9));
}

struct ViewSize {
  double w = 0, h = 0;
};

ViewSize fit_view(const GameState& g, const ScreenSize& screen, bool level_select) {
  const double w = screen.w, h = screen.h;
  if (g.landscape) {
    // Near 960 high: taller towards 4:3, lower beyond 16:9; the map wants more height.
    double a = std::min(1.0, 1 - (w / h - 4.0 / 3.0) / (4.0 / 9.0));
    if (level_select) a = tuning::kLevelSelectAspectTerm;
    const double view_h = tuning::kLandscapeViewH + tuning::kLandscapeViewHSpread * a;
    return {static_cast<double>(ceil_pixels(view_h * w / h)), view_h};
  }
  const double view_w = g.tablet ? tuning::kTabletViewW : tuning::kPhoneViewW;
  const auto view_h = static_cast<double>(ceil_pixels(view_w * h / w));
  if (g.tablet && view_h < tuning::kPortraitMinViewH)
    return {static_cast<double>(ceil_pixels(tuning::kPortraitMinViewH * w / h)), tuning::kPortraitMinViewH};
  return {view_w, view_h};
}

// The flags of the quality level; parallax comes back from the saved option at full quality.
void apply_quality(Ctx& ctx) {
  GameState& g = *ctx.g;
  g.no_shade = false;
  if (g.performance <= 0) {
    SaveAccess file(ctx);
    g.parallax = save_read_flag(file.store(), save::parallax);
  }
  raise_quality_flags(g);
}

}  // namespace

// ---- The screen ----

bool mobile_system(const DeviceFacts& facts) {
  return facts.os == "ios" || facts.os == "android";
}

double tilt_sign(const DeviceFacts& facts) {
  return facts.os == "ios" ? -1 : 1;
}

ScreenSize screen_size(const Device& device) {
  const DeviceFacts& facts = device.facts();
  ScreenSize s = mobile_system(facts) ? ScreenSize{facts.display_w, facts.display_h}
                                      : ScreenSize{device.window_w(), device.window_h()};
  s.w = std::max(s.w, tuning::kMinScreenSide);
  s.h = std::max(s.h, tuning::kMinScreenSide);
  return s;
}

double display_dpi_x(const DeviceFacts& facts) {
  return facts.dpi_x > 0 ? facts.dpi_x : Device::fallback_dpi;
}
double display_dpi_y(const DeviceFacts& facts) {
  return facts.dpi_y > 0 ? facts.dpi_y : Device::fallback_dpi;
}

// ---- Fitting the view ----

ScreenSize resize(Ctx& ctx) {
  GameState& g = *ctx.g;
  View& view = *ctx.view;
  const ScreenSize screen = screen_size(*ctx.device);

  g.landscape = screen.w > screen.h;
  g.tablet = !g.landscape && static_cast<double>(screen.w) / screen.h >= tuning::kTabletMinAspect;
  if (g.landscape != g.landscape_prev)
    send_event<"landscape_on_rotate", "landscape">(ctx, g.landscape ? 1.0 : 0.0);
  g.landscape_prev = g.landscape;

  const ViewSize fitted = fit_view(g, screen, level_select_open(*ctx.world));
  if (g.landscape) {
    // Keep the view's centre where it was.
    const double shift = (fitted.w - view.w) / 2;
    g.view_x -= shift;
    view.x -= shift;
  }
  view.w = fitted.w;
  view.h = fitted.h;

  // The divider follows the flags as they stand; flags raised below count from the next call.
  const int divider = g.extra_low_res ? 3 : g.low_res ? 2 : 1;
  view.res_div = divider;
  if (divider == 3 && ctx.draw != nullptr) ctx.draw->set_smooth(true);
  apply_quality(ctx);

  // The drawing frame: a desktop draws at its window's size; a phone at the view's over the
  // divider, or at the display's when that is narrower than the view.
  ScreenSize frame{ceil_pixels(view.w / divider), ceil_pixels(view.h / divider)};
  if (!mobile_system(ctx.device->facts())) {
    frame = screen;
  } else if (screen.w < view.w) {
    frame = {ceil_pixels(static_cast<double>(screen.w) / divider),
             ceil_pixels(static_cast<double>(screen.h) / divider)};
  }
  view.frame_w_set = frame.w;
  view.frame_h_set = frame.h;
  return frame;
}

void raise_quality_flags(GameState& g) {
  if (g.performance >= 1) {
    g.no_shade = true;
    g.parallax = false;
  }
  if (g.performance >= 2) g.low_res = true;
  if (g.performance >= 3) g.extra_low_res = true;
}

double inch_to_pixel(const Ctx& ctx, double inches) {
  const ScreenSize screen = screen_size(*ctx.device);
  return inches * display_dpi_x(ctx.device->facts()) * (ctx.view->w / screen.w);
}

}  // namespace pp

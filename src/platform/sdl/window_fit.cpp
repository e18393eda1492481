#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace pp {

namespace {

bool inside(const WindowRect& r, const WindowRect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w &&
         r.y + r.h <= area.y + area.h;
}

}  // namespace

WindowRect fit_window(const WindowRect& usable, double dpi, const std::optional<WindowRect>& saved) {
  if (saved && saved->w >= kWindowMinSide && saved->h >= kWindowMinSide && inside(*saved, usable))
    return *saved;
  // Full size at the display's density, shrunk with its shape kept to what fits.
  // In quarter steps, as desktops scale, so that a 100 dpi screen is not a 1.04 one.
  const double exact = (dpi > 0 ? dpi : kWindowBaseDpi) / kWindowBaseDpi;
  const double density = std::max(1.0, std::round(exact * 4) / 4);
  const double room_w = std::max(1, usable.w), room_h = std::max(1, usable.h);
  const double scale = std::min({density, room_w / kWindowBaseW, room_h / kWindowBaseH});
  WindowRect r;
  r.w = std::max(1, static_cast<int>(std::floor(kWindowBaseW * scale)));
  r.h = std::max(1, static_cast<int>(std::floor(kWindowBaseH * scale)));
  r.x = usable.x + (usable.w - r.w) / 2;
  r.y = usable.y + (usable.h - r.h) / 2;
  return r;
}

}  // namespace pp

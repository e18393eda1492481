#include "platform/app/page_device.h"

#include <algorithm>
#include <cmath>

namespace pp {

DeviceKind page_device_kind(const PageFacts& page) {
  // A touch screen on a laptop keeps its mouse first: only a touch-first or self-declared
  // mobile browser is a handheld.
  const bool handheld = page.mobile_hint || page.os == "android" || page.os == "ios" ||
                        (page.touch_points > 0 && page.touch_first);
  if (!handheld) return DeviceKind::desktop;
  if (page.ipad) return DeviceKind::tablet;
  const double short_side = std::min(page.screen_w, page.screen_h);
  return short_side >= kTabletShortSideCss ? DeviceKind::tablet : DeviceKind::phone;
}

DeviceFacts page_device_facts(const PageFacts& page, DeviceFacts base) {
  base.kind = page_device_kind(page);
  const double ratio = page.pixel_ratio > 0 ? page.pixel_ratio : 1;
  if (base.kind == DeviceKind::desktop) return base;
  // The game knows two handheld systems; another one's browser plays as Android's.
  base.os = page.os == "ios" ? "ios" : "android";
  base.ipad = base.os == "ios" && base.kind == DeviceKind::tablet;
  if (page.view_w >= 1 && page.view_h >= 1) {
    base.display_w = static_cast<int>(std::lround(page.view_w * ratio));
    base.display_h = static_cast<int>(std::lround(page.view_h * ratio));
  }
  base.dpi_x = base.dpi_y = kCssDpiHandheld * ratio;
  return base;
}

}  // namespace pp

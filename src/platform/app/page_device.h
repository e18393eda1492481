#pragma once
// What a web page learns of its device, and the device facts the game is given from it: a
// phone's or tablet's browser gets a phone's or tablet's game (its layout, its back key, its
// tilt), a desktop's browser the desktop's.
#include <string>

#include "platform/engine/device.h"

namespace pp {

struct PageFacts {
  int touch_points = 0;         // navigator.maxTouchPoints
  bool mobile_hint = false;     // the user agent says mobile (its client hint or "Mobi")
  bool touch_first = false;     // the main pointer is coarse and cannot hover
  std::string os = "linux";     // from the user agent: "windows", "android", "ios" or "linux"
  bool ipad = false;            // an iPad (which may call itself a Mac)
  double screen_w = 0, screen_h = 0;  // the screen, in CSS pixels
  double view_w = 0, view_h = 0;      // the page's window, in CSS pixels
  double pixel_ratio = 1;             // device pixels per CSS pixel
};

// A CSS pixel is 1/96 inch on desktops; phones and tablets size it nearer to 1/160.
inline constexpr double kCssDpiDesktop = 96, kCssDpiHandheld = 160;
inline constexpr double kTabletShortSideCss = 600;  // a handheld's screen this wide is a tablet's

DeviceKind page_device_kind(const PageFacts& page);
// The facts of a page: kind and system from the page, the rest from `base` (what SDL knows of
// the display and the locale). A handheld's display is the page's window in device pixels:
// the page is all of the screen the game can fill.
DeviceFacts page_device_facts(const PageFacts& page, DeviceFacts base);

}  // namespace pp

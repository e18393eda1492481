#include "platform/app/page_device.h"

#include <gtest/gtest.h>

namespace pp {
namespace {

PageFacts page(int touch, bool mobile, bool touch_first, const char* os, bool ipad, double sw, double sh) {
  PageFacts p;
  p.touch_points = touch;
  p.mobile_hint = mobile;
  p.touch_first = touch_first;
  p.os = os;
  p.ipad = ipad;
  p.screen_w = p.view_w = sw;
  p.screen_h = p.view_h = sh;
  p.pixel_ratio = 3;
  return p;
}

TEST(PageDevice, KindFromTheBrowser) {
  struct Case {
    const char* what;
    PageFacts page;
    DeviceKind kind;
    const char* os;
  };
  const Case cases[] = {
      {"a desktop browser", page(0, false, false, "linux", false, 1920, 1080), DeviceKind::desktop, "linux"},
      {"a laptop with a touch screen", page(10, false, false, "windows", false, 1536, 864), DeviceKind::desktop, "linux"},
      {"an Android phone", page(5, true, true, "android", false, 412, 915), DeviceKind::phone, "android"},
      {"an Android tablet, no mobile hint", page(5, false, true, "android", false, 800, 1280), DeviceKind::tablet, "android"},
      {"an iPhone", page(5, true, true, "ios", false, 390, 844), DeviceKind::phone, "ios"},
      {"an iPad asking for desktop pages", page(5, false, true, "ios", true, 820, 1180), DeviceKind::tablet, "ios"},
      {"a touch-first phone of another system", page(5, false, true, "linux", false, 360, 720), DeviceKind::phone, "android"},
      {"a phone on its side", page(5, true, true, "android", false, 915, 412), DeviceKind::phone, "android"},
  };
  for (const Case& c : cases) {
    DeviceFacts base;  // what SDL knows: a Linux desktop
    const DeviceFacts f = page_device_facts(c.page, base);
    EXPECT_EQ(f.kind, c.kind) << c.what;
    EXPECT_EQ(f.os, c.os) << c.what;
  }
}

// A handheld's page is its screen, at the device's pixels and density: the game then sizes
// itself and judges the phone's inches from it.
TEST(PageDevice, AHandheldsDisplayIsThePage) {
  PageFacts p = page(5, true, true, "ios", false, 390, 844);
  p.view_h = 750;  // the browser's bars take some of the screen
  DeviceFacts base;
  base.language = "hu";
  const DeviceFacts f = page_device_facts(p, base);
  EXPECT_EQ(f.display_w, 1170);
  EXPECT_EQ(f.display_h, 2250);
  EXPECT_DOUBLE_EQ(f.dpi_x, 480);
  EXPECT_FALSE(f.ipad);
  EXPECT_EQ(f.language, "hu");

  // A desktop keeps SDL's display and density.
  const DeviceFacts d = page_device_facts(page(0, false, false, "linux", false, 1920, 1080), base);
  EXPECT_EQ(d.display_w, base.display_w);
  EXPECT_DOUBLE_EQ(d.dpi_x, base.dpi_x);
}

}  // namespace
}  // namespace pp

#pragma once
// Facts about the device and the few things the game may ask of its window and screen.
#include <string>

namespace pp {

enum class DeviceKind { desktop, phone, tablet };

struct DeviceFacts {
  DeviceKind kind = DeviceKind::desktop;
  std::string os = "linux";   // "windows", "android", "ios" or "linux"
  std::string os_version = "0";
  bool ipad = false;
  int display_w = 1920, display_h = 1080;
  double dpi_x = 96, dpi_y = 96;  // pixels per inch; see Device::fallback_dpi
  std::string language = "en";    // lower-case ISO 639 code
  std::string region = "US";      // ISO 3166 code
};

class Device {
 public:
  virtual ~Device() = default;
  // Used where the platform reports no density (or 0).
  static constexpr double fallback_dpi = 96;

  virtual const DeviceFacts& facts() const = 0;
  virtual int window_w() const = 0;
  virtual int window_h() const = 0;
  bool landscape() const { return window_w() > window_h(); }
  virtual void set_window_size(int w, int h) = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  virtual void lock_portrait(bool on) = 0;
  virtual void disable_screen_dimming() = 0;
  virtual void disable_double_tap_secondary_click() = 0;
};

}  // namespace pp

#pragma once
// Where the desktop window opens: the largest size with the game's shape that fits the
// screen's usable area, grown with the display's density, or the place it had last time
// when that still fits.
#include <optional>

namespace pp {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// What the save remembers of the window.
struct WindowMemory {
  std::optional<WindowRect> rect;  // the windowed size and place
  bool fullscreen = false;
};

inline constexpr int kWindowBaseW = 1136, kWindowBaseH = 640;  // pixels at kWindowBaseDpi
inline constexpr double kWindowBaseDpi = 96;
inline constexpr int kWindowMinSide = 200;  // a remembered window smaller than this is dropped

// The window's first size and place. usable is the screen less panels and docks; dpi 0 or
// less counts as kWindowBaseDpi, and the density is taken in quarter steps.
WindowRect fit_window(const WindowRect& usable, double dpi, const std::optional<WindowRect>& saved);

}  // namespace pp

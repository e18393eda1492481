#pragma once
// The screen: the view's size and orientation class (phone, tablet, landscape), the drawing
// flags of the quality level, and physical distances in game pixels.
#include "platform/engine/context.h"
#include "platform/engine/device.h"

namespace pp {

struct GameState;

struct ScreenSize {
  int w = 0, h = 0;  // pixels
};

// Phones and tablets fill their display; everywhere else the game lives in a window.
bool mobile_system(const DeviceFacts& facts);
// -1 on iOS, which reads the tilt mirrored; 1 elsewhere.
double tilt_sign(const DeviceFacts& facts);
// The screen the game fills: the display on phones and tablets, the window elsewhere; each
// side at least 10 pixels.
ScreenSize screen_size(const Device& device);
// Pixels per inch across the display, with the platform's fallback where it reports none.
double display_dpi_x(const DeviceFacts& facts);
double display_dpi_y(const DeviceFacts& facts);

// Fits the view to the screen: sets landscape and tablet (sending "landscape_on_rotate" when
// the orientation changes), the view's size and resolution divider, and brings the drawing
// flags up to the quality level `performance`. Returns the size of the drawing frame.
ScreenSize resize(Ctx& ctx);
// Sets the drawing flags that the quality level `performance` turns on: from 1 no shade and no
// parallax, from 2 low resolution, from 3 extra low resolution. It clears none.
void raise_quality_flags(GameState& g);
// A physical distance in inches as view pixels, so gestures need the same finger travel on
// every screen.
double inch_to_pixel(const Ctx& ctx, double inches);

}  // namespace pp

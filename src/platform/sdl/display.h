#pragma once
// Facts about a display that SDL does not always know.

namespace pp {

// Horizontal dots per inch of a display: SDL's figure, or on X11 where SDL has none (no
// physical size from RandR, as under Xvfb or on many monitors) the desktop's Xft.dpi
// setting, else the X screen's size in millimetres. 0 when nothing says.
double display_dpi(int display);

}  // namespace pp

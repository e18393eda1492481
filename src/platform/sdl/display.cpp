/*
 * Finds a display's horizontal DPI by trying sources in turn, each only when the one before gives
 * nothing positive.
 */
#include "platform/sdl/display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#if POBBIN_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#endif

namespace pp {

namespace {

#if POBBIN_HAVE_X11
double x11_dpi() {
  Display* dpy = XOpenDisplay(nullptr);
  if (dpy == nullptr) return 0;
  double dpi = 0;
  // Desktops set Xft.dpi to their scale; it is what every toolkit sizes its windows by.
  if (const char* xft = XGetDefault(dpy, "Xft", "dpi")) dpi = std::strtod(xft, nullptr);
  // Still 0 when the setting is missing or is not a number, since strtod then returns 0.
  if (dpi <= 0) {
    const int screen = DefaultScreen(dpy);
    const int mm = DisplayWidthMM(dpy, screen);
    // A width of 0 mm would divide by zero; 1920 pixels over 508 mm give 96.
    if (mm > 0) dpi = DisplayWidth(dpy, screen) * 25.4 / mm;
  }
  XCloseDisplay(dpy);
  return dpi;
}
#endif

}  // namespace

double display_dpi(int display) {
  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0) return hdpi;
#if POBBIN_HAVE_X11
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) return x11_dpi();
#endif
  return 0;
}

}  // namespace pp

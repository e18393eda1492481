#pragma once
// The window and its renderer, the drawing frame, presentation and screenshots.
//
// Three ways to open it:
// - a resizable window with the platform's best renderer;
// - headless: SDL's "offscreen" video driver, a hidden window and its OpenGL renderer (Mesa,
//   no display needed), falling back to the software renderer; the frame is drawn by the same
//   code as in a window but never shown;
// - no_draw: no video at all, and the checking backend that draws nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/window_fit.h"

namespace pp {

class Assets;
class GraphicsBackend;
class View;

struct VideoOptions {
  bool headless = false;
  bool no_draw = false;
  bool fullscreen = false;
  int window_w = kWindowBaseW, window_h = kWindowBaseH;
  // Where a window opens, in screen coordinates; centred on the first display when not set.
  std::optional<int> window_x, window_y;
  bool vsync = true;
  std::string title = "Pobbin Pummel";
};

// Names the window's class for the desktop (X11 and Wayland): SDL reads it when video starts,
// so this comes before the first SDL_InitSubSystem(SDL_INIT_VIDEO).
void name_window_class();

class Video {
 public:
  // Initialises SDL's video itself (not for no_draw). nullptr with error on failure.
  static std::unique_ptr<Video> open(const VideoOptions& options, std::string& error);
  virtual ~Video() = default;

  virtual GraphicsBackend& backend() = 0;
  // Uploads every sprite and font; error names the file.
  virtual bool load(const Assets& assets, std::string& error) = 0;
  // The frame target becomes view.frame_w() x frame_h() (recreated on change), is set as the
  // target and cleared to black.
  virtual void begin_frame(const View& view) = 0;
  // The frame to the window, letterboxed by view.letterbox(), nearest-neighbour; nothing
  // when headless.
  virtual void present(const View& view) = 0;
  // The drawing frame as it stands, as a PNG.
  virtual bool save_screenshot(const std::filesystem::path& file, std::string& error) = 0;
  virtual int window_w() const = 0;
  virtual int window_h() const = 0;
  virtual void set_window_size(int w, int h) = 0;
  // Fullscreen covers the window's display whether or not a window manager honours the
  // request; leaving it gives the window back its size and place.
  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The window's size and place when not fullscreen (the last one before it went fullscreen).
  virtual WindowRect windowed_rect() const = 0;
  // The SDL_Window*, for message boxes; nullptr when headless or without video.
  virtual void* native_window() const = 0;
  // "opengl", "software", ... or "none" without video.
  virtual std::string renderer_name() const = 0;
  // The problems the checking backend found; empty for a real renderer.
  virtual std::vector<std::string> check_errors() const = 0;
};

}  // namespace pp

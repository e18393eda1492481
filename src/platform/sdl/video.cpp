#include "platform/sdl/video.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <string>

#include "platform/engine/report_file.h"
#include "platform/engine/view.h"
#include "platform/headless/gfx_null.h"
#include "platform/sdl/gfx_sdl.h"

namespace pp {

namespace {

// A stream that appends what is written to a string.
size_t append_to_string(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

bool encode_png(SDL_Surface* surface, std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = append_to_string;
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  rw->hidden.unknown.data1 = &out;
  return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

// No video at all: the checking backend, and a window that exists only as numbers.
class NoVideo final : public Video {
 public:
  explicit NoVideo(const VideoOptions& o)
      : w_(std::max(1, o.window_w)), h_(std::max(1, o.window_h)), fullscreen_(o.fullscreen) {}

  GraphicsBackend& backend() override { return gfx_; }
  bool load(const Assets& assets, std::string& error) override { return gfx_.load(assets, error); }
  void begin_frame(const View& view) override { gfx_.begin_frame(view.frame_w(), view.frame_h()); }
  void present(const View&) override {}
  bool save_screenshot(const std::filesystem::path& file, std::string& error) override {
    error = "cannot save " + file.string() + ": nothing is drawn in a run without drawing";
    return false;
  }
  int window_w() const override { return w_; }
  int window_h() const override { return h_; }
  void set_window_size(int w, int h) override {
    w_ = std::max(1, w);
    h_ = std::max(1, h);
  }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  WindowRect windowed_rect() const override { return {0, 0, w_, h_}; }
  void* native_window() const override { return nullptr; }
  std::string renderer_name() const override { return "none"; }
  std::vector<std::string> check_errors() const override { return gfx_.errors(); }

 private:
  NullGraphics gfx_;
  int w_, h_;
  bool fullscreen_;
};

// Lets at most one frame wait to be drawn while the next is sent. Mesa's software rasteriser
// queues every frame that nothing waits for, so memory grows by the frame where presenting
// does not wait: in headless runs, which never present, and under the offscreen video driver.
// Nothing to do for renderers other than OpenGL with fences.
class FrameThrottle {
 public:
  explicit FrameThrottle(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strcmp(info.name, "opengl") != 0 ||
        !SDL_GL_ExtensionSupported("GL_ARB_sync"))
      return;
    fence_ = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    wait_ = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    delete_ = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    if (!wait_ || !delete_) fence_ = nullptr;
  }
  ~FrameThrottle() {
    if (previous_) delete_(previous_);
  }
  FrameThrottle(const FrameThrottle&) = delete;
  FrameThrottle& operator=(const FrameThrottle&) = delete;

  // After a frame has been handed to the renderer: waits until the one before is drawn.
  void frame_sent() {
    if (!fence_) return;
    SDL_RenderFlush(renderer_);  // SDL's queued commands go first, as before any GL call
    GLsync sent = fence_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (previous_) {
      wait_(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanosMax);
      delete_(previous_);
    }
    previous_ = sent;
  }

 private:
  static constexpr GLuint64 kWaitNanosMax = 10'000'000'000;  // never reached by a drawn frame

  SDL_Renderer* renderer_;
  PFNGLFENCESYNCPROC fence_ = nullptr;
  PFNGLCLIENTWAITSYNCPROC wait_ = nullptr;
  PFNGLDELETESYNCPROC delete_ = nullptr;
  GLsync previous_ = nullptr;
};

#ifdef __EMSCRIPTEN__
// In a page the window has more pixels than units, and SDL's WebGL renderer then draws part
// of a frame sent straight to it at the wrong scale: frames always go through a texture.
constexpr bool kDrawStraightToWindow = false;
#else
constexpr bool kDrawStraightToWindow = true;
#endif

class SdlVideo final : public Video {
 public:
  SdlVideo(SDL_Window* window, SDL_Renderer* renderer, const VideoOptions& o)
      : window_(window),
        renderer_(renderer),
        gfx_(std::make_unique<SdlGraphics>(renderer)),
        throttle_(std::make_unique<FrameThrottle>(renderer)),
        headless_(o.headless) {
    windowed_ = current_rect();
    if (o.fullscreen) set_fullscreen(true);
  }

  ~SdlVideo() override {
    throttle_.reset();
    gfx_.reset();  // its textures go before the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  GraphicsBackend& backend() override { return *gfx_; }
  bool load(const Assets& assets, std::string& error) override { return gfx_->load(assets, error); }
  void begin_frame(const View& view) override {
    // A frame as large as the window is drawn straight into it: copying a full-size frame
    // costs as much again as drawing it on software GL.
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    gfx_->set_direct(kDrawStraightToWindow && !headless_ && view.frame_w() == out_w &&
                     view.frame_h() == out_h);
    gfx_->begin_frame(view.frame_w(), view.frame_h());
  }

  void present(const View& view) override {
    gfx_->flush();
    if (headless_) {
      throttle_->frame_sent();
      return;
    }
    if (gfx_->direct()) {
      SDL_RenderPresent(renderer_);
      throttle_->frame_sent();
      return;
    }
    SDL_Texture* frame = gfx_->frame_texture();
    if (!frame) return;
    // The letterbox is in window units; the renderer may have more pixels (high density).
    int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const double sx = static_cast<double>(out_w) / std::max(1, win_w);
    const double sy = static_cast<double>(out_h) / std::max(1, win_h);
    const Letterbox lb = view.letterbox();
    const SDL_Rect to{static_cast<int>(lb.x * sx), static_cast<int>(lb.y * sy),
                      static_cast<int>(lb.w * sx), static_cast<int>(lb.h * sy)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame, nullptr, &to);
    SDL_RenderPresent(renderer_);
    throttle_->frame_sent();
    SDL_SetRenderTarget(renderer_, frame);
  }

  bool save_screenshot(const std::filesystem::path& file, std::string& error) override {
    Pixels px;
    if (!gfx_->read_pixels(kFrameTarget, px)) {
      error =
          "cannot save " + file.string() + ": the frame cannot be read (" + SDL_GetError() + ")";
      return false;
    }
    // What the window shows is opaque, whatever unblended drawing left in the alpha channel.
    for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.rgba.data(), px.w, px.h, 32, px.w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    // Encoded in memory, then written whole: a full disk leaves no short file behind.
    std::string png;
    const bool encoded = s && encode_png(s, png);
    SDL_FreeSurface(s);
    if (!encoded) {
      error = "cannot save " + file.string() + ": " + SDL_GetError();
      return false;
    }
    error = write_report_file(file, png);
    return error.empty();
  }

  int window_w() const override { return size().first; }
  int window_h() const override { return size().second; }
  void set_window_size(int w, int h) override {
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas to the browser window; a size asked for here would stretch it.
    (void)w, (void)h;
    return;
#endif
    SDL_SetWindowSize(window_, std::max(1, w), std::max(1, h));
  }
  void set_fullscreen(bool on) override {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    if (headless_) return;
    if (on) {
      windowed_ = current_rect();
      // Without a window manager nothing grows the window to the display: it is given the
      // display's bounds first, so that the frame SDL reports is the one the screen shows.
      SDL_Rect display{};
      if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
      }
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  bool fullscreen() const override { return fullscreen_; }
  WindowRect windowed_rect() const override { return fullscreen_ ? windowed_ : current_rect(); }
  void* native_window() const override { return headless_ ? nullptr : window_; }
  std::string renderer_name() const override {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
  }
  std::vector<std::string> check_errors() const override { return {}; }

 private:
  WindowRect current_rect() const {
    WindowRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
  }
  std::pair<int, int> size() const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlGraphics> gfx_;
  std::unique_ptr<FrameThrottle> throttle_;
  bool headless_;
  bool fullscreen_ = false;
  WindowRect windowed_;
};

constexpr Uint32 kRendererFlags = SDL_RENDERER_TARGETTEXTURE;
constexpr const char* kWindowClass = "io.github.pobbin.PobbinPummel";

// The hidden window and GL renderer of a headless run, or the software renderer when GL fails.
bool open_headless(const VideoOptions& o, int w, int h, SDL_Window*& window,
                   SDL_Renderer*& renderer) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  // Nothing is drawn into the hidden window itself, only into the frame's texture: its GL
  // surface, made at the size the window is created with and kept through resizes, is one
  // pixel instead of a frame's worth of memory.
  window = SDL_CreateWindow(o.title.c_str(), 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (window) SDL_SetWindowSize(window, w, h);
  if (window) renderer = SDL_CreateRenderer(window, -1, kRendererFlags | SDL_RENDERER_ACCELERATED);
  if (renderer) return true;
  if (window) SDL_DestroyWindow(window);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  window = SDL_CreateWindow(o.title.c_str(), 0, 0, w, h, SDL_WINDOW_HIDDEN);
  if (window) renderer = SDL_CreateRenderer(window, -1, kRendererFlags | SDL_RENDERER_SOFTWARE);
  return renderer != nullptr;
}

bool open_window(const VideoOptions& o, int w, int h, SDL_Window*& window,
                 SDL_Renderer*& renderer) {
  // Fullscreen comes after, through SdlVideo::set_fullscreen, which also works without a
  // window manager.
  Uint32 flags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
  // A page's canvas is sized by the page; this draws it at the device's pixel density.
  flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  window = SDL_CreateWindow(o.title.c_str(), o.window_x.value_or(SDL_WINDOWPOS_CENTERED),
                            o.window_y.value_or(SDL_WINDOWPOS_CENTERED), w, h, flags);
  if (!window) return false;
  const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // SDL's software renderer shows its picture through a GL renderer of SDL's own, which
  // misses the fixed-function path's fix (SdlGraphics::make_target): after a resize it drew
  // one flat colour. Only our own OpenGL renderer goes without shaders.
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool ours_is_gl = !forced || SDL_strcasecmp(forced, "opengl") == 0;
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, ours_is_gl ? "0" : "1");
  renderer = SDL_CreateRenderer(window, -1, kRendererFlags | SDL_RENDERER_ACCELERATED | vsync);
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "1");
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, kRendererFlags | SDL_RENDERER_SOFTWARE);
  return renderer != nullptr;
}

}  // namespace

// The window's class is the desktop entry's StartupWMClass (X11) and its id (Wayland), so
// that docks and task bars put the running game under its menu entry and icon.
void name_window_class() {
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
}

std::unique_ptr<Video> Video::open(const VideoOptions& o, std::string& error) {
  if (o.no_draw) return std::make_unique<NoVideo>(o);
  if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Forcing a render driver turns SDL's batching off unless it is asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL's OpenGL renderer draws with fixed-function state instead of its GLSL shaders, so
  // that Mesa never starts its GLSL compiler (6 to 10 MiB); SdlGraphics keeps that path's
  // state right when the frame is remade at a new size.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  name_window_class();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  const int w = std::max(1, o.window_w), h = std::max(1, o.window_h);
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  const bool ok = o.headless ? open_headless(o, w, h, window, renderer)
                             : open_window(o, w, h, window, renderer);
  if (!ok) {
    error = std::string(window ? "cannot make a renderer: " : "cannot open a window: ") +
            SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<SdlVideo>(window, renderer, o);
}

}  // namespace pp

// The program's loop in a web page. A page may not block: the browser calls step() once per
// display refresh, and step() runs the frames that are due. The App lives on the heap until
// the run ends, and is then destroyed so that the reports are flushed and closed.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <iostream>

#include "platform/app/app.h"
#include "platform/app/page_device.h"

// EM_ASM names its arguments $0, $1 ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace pp {

namespace {

constexpr double kBatchMillisMax = 12;  // a run on the virtual clock yields to the page after this
constexpr double kLateFramesMax = 3;    // further behind than this, the game does not catch up

struct BrowserRun {
  std::unique_ptr<App> app;
  double next_due_ms = 0;
  bool virtual_clock = false;
  int64_t frames = 0;  // run so far
};

// The page may act around a frame: the benchmark reads each frame's time.
void run_frame(BrowserRun& run) {
  EM_ASM({ if (Module.pobbinBeforeFrame) Module.pobbinBeforeFrame($0); }, static_cast<double>(run.frames));
  const double start = emscripten_get_now();
  run.app->frame();
  EM_ASM({
    Module.pobbinFramesRun = $0 + 1;
    if (Module.pobbinFrameDone) Module.pobbinFrameDone($0, $1);
  }, static_cast<double>(run.frames), emscripten_get_now() - start);
  ++run.frames;
}

// A driver that feeds real input for a given frame holds the game before it
// (Module.pobbinHoldAt) until that input has arrived.
bool held(const BrowserRun& run) {
  return EM_ASM_INT({ return Module.pobbinHoldAt !== undefined && $0 >= Module.pobbinHoldAt ? 1 : 0; },
                    static_cast<double>(run.frames)) != 0;
}

// A save that did not reach the browser's storage is told to the player, as a failed write
// on a desktop is.
void tell_failed_saves(App& app) {
  char* reason = reinterpret_cast<char*>(static_cast<uintptr_t>(EM_ASM_INT({
    var r = Module.pobbinSaveFailed;
    if (r === undefined) return 0;
    Module.pobbinSaveFailed = undefined;
    return allocateUTF8(String(r));
  })));
  if (!reason) return;
  app.tell_player(std::string("Your progress could not be saved in the browser: ") + reason);
  std::free(reason);
}

BrowserRun* g_run = nullptr;  // the page runs one game

void end_run(int code) {
  emscripten_cancel_main_loop();
  g_run->app.reset();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  delete g_run;
  g_run = nullptr;
  EM_ASM({ if (Module.pobbinExited) Module.pobbinExited($0); }, code);
}

void step() {
  App& app = *g_run->app;
  const double now = emscripten_get_now();
  if (g_run->virtual_clock) {
    // Headless: frames as fast as the page allows, the clock advancing by the frame.
    tell_failed_saves(app);
    while (!app.done() && emscripten_get_now() - now < kBatchMillisMax) run_frame(*g_run);
  } else {
    const double period = 1000.0 / std::max(1.0, app.ctx().loop->target_fps);
    if (now < g_run->next_due_ms) return;
    if (held(*g_run)) {
      g_run->next_due_ms = now;  // released, the frame runs at once
      return;
    }
    tell_failed_saves(app);
    run_frame(*g_run);
    g_run->next_due_ms += period;
    if (g_run->next_due_ms < now - kLateFramesMax * period) g_run->next_due_ms = now + period;
  }
  if (app.done()) end_run(app.finish() ? 0 : 1);
}

// A hidden tab gets no frame callbacks: one frame now lets the game see the pause.
EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  if (g_run && e->hidden && !g_run->virtual_clock && !g_run->app->done()) run_frame(*g_run);
  if (g_run && !e->hidden) g_run->next_due_ms = emscripten_get_now();
  return EM_FALSE;
}

// Phones and tablets report their tilt as device motion; desktops never call this, and keep
// the keypad's stand-ins.
EM_BOOL on_motion(int, const EmscriptenDeviceMotionEvent* e, void*) {
  constexpr double kGravity = 9.80665;  // m/s², one g
  if (!g_run || !(e->supportedFields & EMSCRIPTEN_DEVICE_MOTION_EVENT_SUPPORTS_ACCELERATION_INCLUDING_GRAVITY))
    return EM_FALSE;
  g_run->app->set_device_tilt(e->accelerationIncludingGravityX / kGravity,
                              e->accelerationIncludingGravityY / kGravity,
                              e->accelerationIncludingGravityZ / kGravity);
  return EM_FALSE;
}

}  // namespace

DeviceFacts browser_device_facts(const DeviceFacts& base) {
  PageFacts p;
  const auto fact = [](int i) {
    return EM_ASM_DOUBLE({ return Module.pobbinPageFacts ? Module.pobbinPageFacts()[$0] : 0; }, i);
  };
  p.touch_points = static_cast<int>(fact(0));
  p.mobile_hint = fact(1) != 0;
  p.touch_first = fact(2) != 0;
  static const char* const kSystems[] = {"linux", "windows", "android", "ios"};
  p.os = kSystems[std::clamp(static_cast<int>(fact(3)), 0, 3)];
  p.ipad = fact(4) != 0;
  p.screen_w = fact(5), p.screen_h = fact(6);
  p.view_w = fact(7), p.view_h = fact(8);
  p.pixel_ratio = fact(9);
  return page_device_facts(p, base);
}

int run_in_browser(std::unique_ptr<App> app) {
  if (!app->setup()) {
    std::cerr << "pobbin: " << app->error() << "\n";
    EM_ASM({ if (Module.pobbinExited) Module.pobbinExited(1); });
    return 1;
  }
  g_run = new BrowserRun{std::move(app), emscripten_get_now(), false};
  g_run->virtual_clock = g_run->app->options().headless;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
  if (!g_run->virtual_clock) emscripten_set_devicemotion_callback(nullptr, EM_FALSE, on_motion);
  // What the game was told of the device, for a driver to give a native run the same.
  const DeviceFacts& f = g_run->app->ctx().device->facts();
  static const char* const kKinds[] = {"desktop", "phone", "tablet"};
  EM_ASM({
    var d = {};
    d.kind = UTF8ToString($0);
    d.os = UTF8ToString($1);
    d.display_w = $2;
    d.display_h = $3;
    d.dpi = $4;
    d.language = UTF8ToString($5);
    d.region = UTF8ToString($6);
    Module.pobbinDevice = d;
  }, kKinds[static_cast<int>(f.kind)], f.os.c_str(), f.display_w, f.display_h, f.dpi_x,
     f.language.c_str(), f.region.c_str());
  EM_ASM({ if (Module.pobbinStarted) Module.pobbinStarted(); });
  emscripten_set_main_loop(step, 0, 1);  // does not return
  return 0;
}

}  // namespace pp

#endif  // __EMSCRIPTEN__

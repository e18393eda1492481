// An LD_PRELOAD wrapper of SDL_RenderPresent that makes any SDL program finish each frame
// before presenting it, and times its frames from outside. bench/run.sh applies it alike to
// our program and to SDL's testsprite2, so that both are measured the same way.
//
// Mesa's llvmpipe queues frames: a program that never waits has its frames drawn after its
// timers stop, and the queue grows without bound. Reading one pixel back waits until every
// frame sent so far is drawn, and costs one pixel.
//
// Environment:
//   FRAME_WAIT_SKIP=N     presents before timing starts (default 0: timing starts at load)
//   FRAME_WAIT_FRAMES=N   timed presents; after the last the program exits at once with
//                         status 0 (0, the default: time until the program ends)
// At the end it prints to stderr, after the last timed present:
//   frame_wait frames=N wall_ms=W cpu_ms=C first_present_unix_us=T
// W and C are per frame: wall time, and CPU time of every thread of the process (Mesa's
// rasteriser threads included). T is the wall-clock time of the first present, for start-up.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Present = void (*)(SDL_Renderer*);

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long env_count(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::strtol(v, nullptr, 10) : 0;
}

struct Timing {
  long skip = env_count("FRAME_WAIT_SKIP");
  long frames = env_count("FRAME_WAIT_FRAMES");
  long presents = 0;
  double first_present_unix = 0;
  double wall_start = 0, cpu_start = 0;
  bool reported = false;

  Timing() { start(); }

  void start() {
    wall_start = seconds(CLOCK_MONOTONIC);
    cpu_start = seconds(CLOCK_PROCESS_CPUTIME_ID);
  }

  void report() {
    if (reported) return;
    reported = true;
    const long timed = presents - skip;
    const double wall = seconds(CLOCK_MONOTONIC) - wall_start,
                 cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu_start;
    std::fprintf(
        stderr, "frame_wait frames=%ld wall_ms=%.4f cpu_ms=%.4f first_present_unix_us=%.0f\n",
        timed, timed > 0 ? wall * 1e3 / static_cast<double>(timed) : 0.0,
        timed > 0 ? cpu * 1e3 / static_cast<double>(timed) : 0.0, first_present_unix * 1e6);
  }
};

Timing timing;

// A program that ends by itself reports what it presented.
__attribute__((destructor)) void report_at_exit() {
  if (timing.presents > 0) timing.report();
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  real(renderer);
  if (++timing.presents == 1) timing.first_present_unix = seconds(CLOCK_REALTIME);
  if (timing.presents == timing.skip) timing.start();
  if (timing.frames > 0 && timing.presents == timing.skip + timing.frames) {
    timing.report();
    std::fflush(nullptr);
    _exit(0);
  }
}

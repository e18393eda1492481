#include "platform/app/bench/bench_mode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/bench/bench_scenes.h"
#include "platform/app/bench/frame_times.h"
#include "platform/engine/assets.h"
#include "platform/engine/game.h"
#include "platform/engine/graphics_backend.h"
#include "platform/sdl/video.h"

namespace pp {

using namespace bench;

namespace {

// The benchmark's one room; its scenes keep no game state.
class BenchGame final : public Game {
 public:
  BenchGame(std::string scene, int sprites) : scene_(std::move(scene)), sprites_(sprites) {}
  std::vector<Room> rooms() override {
    const int n = sprites_;
    if (scene_ == "testsprite")
      return {{"rm_bench_testsprite", [n](World& w) { create_testsprite_scene(w, n); }}};
    return {{"rm_bench_game", [n](World& w) { create_game_scene(w, n); }}};
  }
  GameState* state() override { return nullptr; }
  void reset_state() override {}
  void show_state(FieldVisitor&) const override {}
  const double* parallax_x() const override { return &kNoParallax; }
  const double* parallax_y() const override { return &kNoParallax; }

 private:
  static constexpr double kNoParallax = 0;
  std::string scene_;
  int sprites_;
};

// A fresh folder, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::string name = (std::filesystem::temp_directory_path() / "pobbin-bench-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A scene the game plays itself: the game as it is, with the scene's rooms.
class GameScene final : public Game {
 public:
  GameScene(Game& game, std::vector<Room> rooms) : game_(game), rooms_(std::move(rooms)) {}
  std::vector<Room> rooms() override { return rooms_; }
  GameState* state() override { return game_.state(); }
  void reset_state() override { game_.reset_state(); }
  void show_state(FieldVisitor& v) const override { game_.show_state(v); }
  const double* parallax_x() const override { return game_.parallax_x(); }
  const double* parallax_y() const override { return game_.parallax_y(); }

 private:
  Game& game_;
  std::vector<Room> rooms_;
};

// Waits until the renderer has drawn everything sent to it. Mesa's llvmpipe queues frames and
// then stalls for several at once, which leaves the time of each frame meaningless: the
// median shrinks and the 95th percentile holds many frames. A target of its own, cleared after
// the frame and read back, waits for the whole queue, and costs one pixel. It is cleared, not
// drawn into: a sprite drawn into it left the level scenes sampling their sprites as white
// under Mesa's OpenGL renderer, so that they timed a white screen.
class FrameWait {
 public:
  explicit FrameWait(GraphicsBackend& backend)
      : backend_(backend), probe_(backend.create_target(1, 1)) {}
  ~FrameWait() { backend_.free_target(probe_); }
  FrameWait(const FrameWait&) = delete;
  FrameWait& operator=(const FrameWait&) = delete;

  void wait() {
    backend_.set_target(probe_);
    backend_.clear(kBlack, 1);
    backend_.reset_target();
    backend_.read_pixels(probe_, read_);
  }

 private:
  GraphicsBackend& backend_;
  TargetId probe_;
  Pixels read_;
};

// CPU time of every thread of the process so far (the renderer's own threads included).
double process_cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// testsprite2's icon as testsprite2 shows it (its first pixel's colour is transparent),
// written as a PNG into dir and registered, so that the game's renderer draws the very same
// sprite. False with a message when the file cannot be read or written.
bool register_testsprite_icon(Assets& assets, const std::filesystem::path& dir, std::string& error) {
  const std::string from(kTestspriteIcon);
  SDL_Surface* bmp = SDL_LoadBMP(from.c_str());
  if (!bmp) {
    error = "cannot read testsprite2's icon " + from + " (apt-get install libsdl2-tests): " + SDL_GetError();
    return false;
  }
  if (bmp->format->palette) {
    SDL_SetColorKey(bmp, SDL_TRUE, *static_cast<const Uint8*>(bmp->pixels));
  } else {
    Uint32 key = 0;
    std::memcpy(&key, bmp->pixels, static_cast<size_t>(bmp->format->BytesPerPixel));
    SDL_SetColorKey(bmp, SDL_TRUE, key);
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(bmp);
  const std::filesystem::path file = dir / (std::string(kTestspriteIconName) + ".png");
  const bool saved = rgba && IMG_SavePNG(rgba, file.string().c_str()) == 0;
  SpriteInfo info;
  if (rgba) {
    info.w = rgba->w;
    info.h = rgba->h;
  }
  SDL_FreeSurface(rgba);
  if (!saved) {
    error = "cannot write " + file.string() + ": " + SDL_GetError();
    return false;
  }
  info.name = std::string(kTestspriteIconName);
  info.file = file;
  assets.add_sprite(info);
  return true;
}

}  // namespace

int run_bench(const Options& options, Game& game) {
  const int64_t measured = options.frames.value_or(kMeasuredFrames);
  if (measured < 1) {
    std::fprintf(stderr, "--bench needs --frames of at least 1\n");
    return 2;
  }
  Options o = options;
  o.frames.reset();  // the benchmark counts its own frames
  // The window opens at the frame's size: under the offscreen driver a resized window keeps
  // the GL surface it was created with, and would draw fewer pixels than it reports.
  o.window_w = kFrameW;
  o.window_h = kFrameH;
  o.level.reset();  // the game's scene plays the level itself, without the debug key
  const bool game_plays = o.bench_plays_level() || o.bench_scene == "map";
  std::unique_ptr<Game> scene;
  std::optional<ScratchDir> save_dir;
  if (game_plays) {
    std::vector<Room> rooms = game.bench_rooms(o.bench_scene, options.level.value_or(1));
    if (rooms.empty()) {
      std::fprintf(stderr, "bench: the game has no scene '%s'\n", o.bench_scene.c_str());
      return 1;
    }
    scene = std::make_unique<GameScene>(game, std::move(rooms));
    // A level counts its plays in the save file: the player's own stays untouched.
    if (!o.data_dir) o.data_dir = save_dir.emplace().path();
  } else {
    scene = std::make_unique<BenchGame>(o.bench_scene, o.bench_sprites);
  }
  App app(o, *scene);
  std::optional<ScratchDir> icon_dir;
  if (o.bench_scene == "testsprite") {
    icon_dir.emplace();
    app.before_upload([&](Assets& assets, std::string& error) {
      return register_testsprite_icon(assets, icon_dir->path(), error);
    });
  }
  if (!app.setup()) {
    std::fprintf(stderr, "bench: %s\n", app.error().c_str());
    return 1;
  }
  if (!game_plays && !app.world().exists<o_bench_sprite>() &&
      !app.world().exists<o_bench_bouncer>()) {
    std::fprintf(stderr, "bench: the asset registry in %s has no sprite to draw\n",
                 app.ctx().assets->dir().string().c_str());
    return 1;
  }
  if (game_plays) {
    // The game fits its view to the window, as it does to a player's.
    app.ctx().device->set_window_size(kFrameW, kFrameH);
  } else {
    // The drawing frame and the window are the same size, so presenting is a plain copy.
    View& view = *app.ctx().view;
    view.x = view.y = 0;
    view.w = view.window_w = kFrameW;
    view.h = view.window_h = kFrameH;
    view.frame_w_set = kFrameW;
    view.frame_h_set = kFrameH;
  }

  // The game scene times each frame to its end. The testsprite2 workload presents as
  // testsprite2 does; bench/run.sh makes both programs wait for each frame alike.
  std::optional<FrameWait> frame_wait;
  if (o.bench_scene != "testsprite" && !o.no_draw) frame_wait.emplace(app.video().backend());
  auto frame = [&] {
    app.frame();
    if (frame_wait) frame_wait->wait();
  };

  for (int i = 0; i < kWarmUpFrames && !app.done(); ++i) frame();
  std::vector<double> frame_ms;
  frame_ms.reserve(static_cast<size_t>(measured));
  using clock = std::chrono::steady_clock;
  const double cpu_start = process_cpu_ms();
  for (int64_t i = 0; i < measured && !app.done(); ++i) {
    const auto start = clock::now();
    frame();
    frame_ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - start).count());
  }
  const double cpu_ms = process_cpu_ms() - cpu_start;
  // A scene the checking backend rejects would time calls that a real renderer fails.
  const std::vector<std::string> errors = app.video().check_errors();
  for (const std::string& e : errors) std::fprintf(stderr, "bench: drawing: %s\n", e.c_str());
  if (!errors.empty()) return 1;
  const FrameTimes t = summarize_frames(frame_ms);
  std::string workload = "sprites=" + std::to_string(o.bench_sprites);
  if (o.bench_plays_level()) workload = "level=" + std::to_string(*options.level);
  if (o.bench_scene == "map") workload = "panels=open";
  const double cpu_per_frame = frame_ms.empty() ? 0 : cpu_ms / static_cast<double>(frame_ms.size());
  std::printf("bench %s %s frames=%zu fps=%.1f median_ms=%.3f p95_ms=%.3f cpu_ms=%.3f renderer=%s%s\n",
              o.bench_scene.c_str(), workload.c_str(), frame_ms.size(), t.fps, t.median_ms,
              t.p95_ms, cpu_per_frame, app.video().renderer_name().c_str(),
              options.plain_drawing ? " drawing=plain" : "");
  return 0;
}

}  // namespace pp

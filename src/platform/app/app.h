#pragma once
// The program: sets up the platform services, owns the game state and the world, and runs
// frame() in a loop. The window, the headless runner and the benchmark share frame().
#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/game.h"
#include "platform/engine/context.h"
#include "platform/engine/input.h"
#include "platform/app/inspector.h"
#include "platform/app/options.h"
#include "platform/engine/random.h"
#include "platform/engine/save_lock.h"
#include "platform/app/script.h"
#include "platform/engine/store.h"
#include "platform/engine/trace.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "platform/sdl/window_fit.h"

namespace pp {

class Video;
struct VideoOptions;
class Draw;
class Audio;
class Clock;
class VirtualClock;
class AppDevice;
class JsonAnalytics;
class DesktopMessages;
class DesktopNotifications;
class DesktopAds;
class DesktopHaptics;
class DesktopWebLink;

// The save folder of --autoplay without --data-dir, inside the player's own.
inline constexpr const char* kAutoplaySaveFolder = "autoplay";

class App {
 public:
  App(Options options, Game& game);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Sets up and runs until quit or --frames; returns the exit code.
  int run();
  // Set-up alone (the benchmark and tests drive frames themselves); false with error().
  bool setup();
  // Runs during setup(), after the manifest is read and before the sprites are uploaded, so
  // that a tool can register sprites of its own; false with a message stops the set-up.
  void before_upload(std::function<bool(Assets&, std::string& error)> f) { before_upload_ = std::move(f); }
  const std::string& error() const { return error_; }
  // One frame: input, the world's phases, notices and the inspector overlay, screenshots and
  // state dumps, presentation, audio, clock.
  void frame();
  bool done() const;
  // After the last frame: the end-of-run reports; false when one of them failed.
  bool finish();
  // A tilt sensor's reading in g (a page's device motion), taken over the stand-ins from the
  // next frame on; nothing gives the stand-ins back.
  void set_device_tilt(double x, double y, double z) { device_tilt_ = {x, y, z}; }
  // A notice over the game, as a failed save write shows.
  void tell_player(const std::string& text);

  Ctx& ctx() { return ctx_; }
  World& world() { return world_; }
  Video& video() { return *video_; }
  const Options& options() const { return options_; }

 private:
  bool resolve_dirs();
  // The window's first size, place and fullscreen, from the screen and the save.
  void place_window(VideoOptions& vo);
  WindowMemory read_window_memory();
  void write_window_memory();
  bool open_reports();
  // Waits, saying so, while another copy of the game runs on the same save folder.
  void lock_save_folder();
  // The save store and the desktop stand-ins of the services.
  void open_services(bool headless);
  // Points the context and the world's hooks at the parts.
  void connect_context();
  void start_frame_input();
  void poll_events();
  // The window's close button: the run ends after one more frame.
  void close_window();
  void key_event(Key k, bool down);
  // Adds an event of this frame to the recording, if there is one.
  void record(ScriptEvent::Type type, double a = 0, double b = 0, double c = 0);
  void apply_script_events();
  void apply_level_option();
  void start_level(double level);
  // While the level prompt is open it takes the keyboard: digits, Backspace, Enter, Escape.
  // True when the key went to it.
  bool level_prompt_key(int keycode);
  void draw_level_prompt();
  // --autoplay: the game's own player adds its pointer events to this frame's.
  void apply_autoplay();
  void apply_event(const ScriptEvent& e);
  void update_tilt_stand_in();
  void draw_notices();
  void pace();
  // A report, screenshot or recording that could not be written: said at once, and the run
  // fails at its end.
  void report_failed(const std::string& what);
  // Writes the inspector's dump; a failure is reported and fails the run.
  void write_dump_state(const std::filesystem::path& file);
  Inspected inspected() const { return {game_, world_, view_, assets_}; }
  std::optional<double> answer_prompt(const std::string& question);

  // First, so that it is let go last, after everything that may still write the save.
  SaveFolderLock save_lock_;
  Options options_;
  std::string error_;
  std::filesystem::path data_dir_, assets_dir_;

  Game& game_;
  Ctx ctx_;
  World world_{ctx_};
  View view_;
  Random rng_;
  Assets assets_;
  std::function<bool(Assets&, std::string&)> before_upload_;
  InputState input_;
  FrameInput frame_input_;
  Loop loop_;
  int64_t frame_ = 0;  // number of the frame being run, for the reports
  std::unique_ptr<SaveStore> store_;
  JsonLines analytics_lines_{&frame_};
  Trace trace_{&frame_};

  std::unique_ptr<Video> video_;
  std::unique_ptr<Draw> draw_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtual_clock_ = nullptr;
  std::unique_ptr<AppDevice> device_;
  std::unique_ptr<JsonAnalytics> analytics_;
  std::unique_ptr<DesktopMessages> messages_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::unique_ptr<DesktopAds> ads_;
  std::unique_ptr<DesktopHaptics> haptics_;
  std::unique_ptr<DesktopWebLink> web_;

  std::vector<ScriptEvent> script_;
  size_t script_next_ = 0;
  std::vector<std::pair<Key, int64_t>> script_holds_;  // key, last frame held
  std::deque<double> answers_;
  static constexpr size_t kLevelPromptDigits = 4;
  std::optional<std::string> level_prompt_;  // the digits typed, while the prompt is open
  std::vector<std::string> startup_notices_;  // said before the game could show them
  std::unique_ptr<ScriptRecorder> recorder_;
  InspectorOverlay inspector_;
  double recorded_tilt_[3] = {0, 0, 0};
  int64_t last_frame_micros_ = 0;
  std::chrono::steady_clock::time_point next_frame_{};  // when the next frame is due
  bool reports_failed_ = false;
  bool sdl_events_ = false;  // a real window feeds input
  std::optional<int64_t> first_finger_;  // the touch that plays, while it is down
  std::optional<std::array<double, 3>> device_tilt_;  // from set_device_tilt
  bool level_applied_ = false;  // --level has pressed its key
  std::vector<PointerEvent> autoplay_events_;
  bool autoplay_holding_ = false;  // the pointer is down by the game's player, not a person's
  int64_t autoplay_frames_ = 0;    // what the player's decisions cost, for the report at exit
  double autoplay_ms_ = 0, autoplay_max_ms_ = 0;
};

// main(): parses the command line and runs the game, or the benchmark.
int run_main(int argc, char** argv, Game& game);
#ifdef __EMSCRIPTEN__
// The browser's loop (browser.cpp): returns at once, the page calls back for every frame.
int run_in_browser(std::unique_ptr<App> app);
// The device facts of the page's device (browser.cpp), over what SDL knows.
DeviceFacts browser_device_facts(const DeviceFacts& base);
#endif

}  // namespace pp

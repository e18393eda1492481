#include "platform/app/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/headless/audio_headless.h"
#include "platform/sdl/audio_sdl.h"
#include "platform/engine/clocks.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/report_file.h"
#include "platform/engine/save_lock.h"
#include "platform/sdl/display.h"
#include "platform/sdl/services_desktop.h"
#include "platform/sdl/video.h"

namespace pp {

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr double kTiltKeyTarget = 0.6;  // tilt reached by holding a stand-in key
constexpr double kFingerSnap = 1024;   // parts of a pixel a finger's place is taken to
constexpr double kTiltKeyEase = 0.2;    // share of the way moved per frame

// Notices and the inspector overlay.
constexpr FontName FONT_text{"FONT_text"};

// Keys of the keyboard as the game knows them; Escape and Backspace are the phone's back key.
bool map_key(SDL_Keycode code, Key& out) {
  // Relies on Key listing its letters without gaps in alphabetical order: SDLK_c is 2 past SDLK_a,
  // so it becomes Key::a + 2. A letter inserted elsewhere in the enum would shift the mapping.
  if (code >= SDLK_a && code <= SDLK_z) {
    out = static_cast<Key>(static_cast<int>(Key::a) + (code - SDLK_a));
    return true;
  }
  // The digits need the same unbroken order from Key::num0: SDLK_7 becomes num0 + 7.
  if (code >= SDLK_0 && code <= SDLK_9) {
    out = static_cast<Key>(static_cast<int>(Key::num0) + (code - SDLK_0));
    return true;
  }
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: out = Key::back; return true;
    case SDLK_SPACE: out = Key::space; return true;
    case SDLK_RETURN: out = Key::enter; return true;
    case SDLK_LEFT: out = Key::left; return true;
    case SDLK_RIGHT: out = Key::right; return true;
    case SDLK_UP: out = Key::up; return true;
    case SDLK_DOWN: out = Key::down; return true;
    case SDLK_F11: out = Key::f11; return true;
    // An unmapped key leaves out untouched, so callers must test the result before reading it.
    default: return false;
  }
}

// Reduces SDL's platform name to one of four fixed words; a name not matched below counts as
// linux.
std::string platform_os() {
  const std::string p = SDL_GetPlatform();
  if (p == "Windows") return "windows";
  if (p == "Android") return "android";
  if (p == "iOS") return "ios";
  return "linux";
}

}  // namespace

// ---- The device: facts from SDL for a window, from the command line when headless ----

class AppDevice final : public Device {
 public:
  AppDevice(DeviceFacts facts, Video* video, View& view, bool headless)
      : facts_(std::move(facts)), video_(video), view_(view), headless_(headless) {
    if (headless_ && facts_.kind != DeviceKind::desktop) {
      w_ = facts_.display_w;  // phones and tablets show the game full-screen
      h_ = facts_.display_h;
    }
  }
  const DeviceFacts& facts() const override { return facts_; }
  int window_w() const override { return video_ && !headless_ ? video_->window_w() : w_; }
  int window_h() const override { return video_ && !headless_ ? video_->window_h() : h_; }
  // A real window's size is the program's: it opened to fit the screen (and as the player
  // left it last time), so the game's wish for its own size at start-up is already met.
  void set_window_size(int w, int h) override {
    if (facts_.kind != DeviceKind::desktop || w < 1 || h < 1) return;  // only desktops have windows
    if (video_ && !headless_) return;
    resize(w, h);
  }
  // A resize from the window or from a script.
  void resize(int w, int h) {
    w_ = w;
    h_ = h;
    if (video_ && !headless_) video_->set_window_size(w, h);
    view_.window_w = w;
    view_.window_h = h;
  }
  void set_fullscreen(bool on) override {
    if (video_ && !headless_) video_->set_fullscreen(on);
  }
  bool fullscreen() const override { return video_ && !headless_ && video_->fullscreen(); }
  void lock_portrait(bool on) override {
    if (!headless_) SDL_SetHint(SDL_HINT_ORIENTATIONS, on ? "Portrait" : "LandscapeLeft LandscapeRight Portrait");
  }
  void disable_screen_dimming() override {
    if (!headless_) SDL_DisableScreenSaver();
  }
  void disable_double_tap_secondary_click() override {}  // SDL reports taps as taps already
  // A handheld's page is its screen: turned or resized, the display the game fills follows.
  void window_resized() {
#ifdef __EMSCRIPTEN__
    if (headless_ || facts_.kind == DeviceKind::desktop) return;
    const DeviceFacts now = browser_device_facts(facts_);
    facts_.display_w = now.display_w;
    facts_.display_h = now.display_h;
#endif
  }

 private:
  DeviceFacts facts_;
  Video* video_;
  View& view_;
  bool headless_;
  // The size of a headless desktop run until something resizes it; the constructor replaces it for
  // phones and tablets.
  int w_ = 1136, h_ = 640;
};

static DeviceFacts desktop_facts() {
  DeviceFacts f;
  f.kind = DeviceKind::desktop;
  f.os = platform_os();
  f.os_version = SDL_GetRevision();
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    f.display_w = mode.w;
    f.display_h = mode.h;
  }
  float ddpi = 0, hdpi = 0, vdpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0 && vdpi > 0) {
    f.dpi_x = hdpi;
    f.dpi_y = vdpi;
  } else {
    const double dpi = display_dpi(0);
    f.dpi_x = f.dpi_y = dpi > 0 ? dpi : Device::fallback_dpi;
  }
  if (SDL_Locale* loc = SDL_GetPreferredLocales()) {
    if (loc[0].language) f.language = loc[0].language;
    f.region = loc[0].country ? loc[0].country : "";
    SDL_free(loc);
  }
  return f;
}

// ---- Set-up ----

// SDL falls back to its off-screen driver when it finds no display; a window run then goes
// on with a window nobody sees. Only a driver the user asked for by name is taken as meant.
static bool shows_on_a_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL names no driver while its video subsystem is not running.
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // With the offscreen driver in use, SDL_VIDEODRIVER=offscreen gives true, while an unset
  // variable gives false and setup stops with an error.
  return asked != nullptr && name == asked;
}

// Only stores its arguments; everything that can fail waits for setup. The game is held by
// reference and must outlive the App.
App::App(Options options, Game& game) : options_(std::move(options)), game_(game) {}

App::~App() {
  // The rooms go first, while the services are still there. Draw was built on the video backend
  // and so goes before video_, and SDL is shut down after the window and the sound that were made
  // through it.
  world_.set_rooms({});
  audio_.reset();
  draw_.reset();
  video_.reset();
  // A mask of zero means that no subsystem is running, as when SDL_Init failed, so there is
  // nothing to shut down.
  if (SDL_WasInit(0) != 0) SDL_Quit();
}

bool App::resolve_dirs() {
  if (options_.data_dir) {
    data_dir_ = *options_.data_dir;
  } else if (char* pref = SDL_GetPrefPath("Pobbin", "Pobbin Pummel")) {
    data_dir_ = pref;
    SDL_free(pref);
    // The game playing itself must not win levels on the player's save.
    if (options_.autoplay) data_dir_ /= kAutoplaySaveFolder;
  } else {
    error_ = "cannot find a folder for the save file: " + std::string(SDL_GetError()) +
             " (use --data-dir DIR)";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(data_dir_, ec);
  if (!ec && !std::filesystem::is_directory(data_dir_, ec) && !ec)
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    error_ = "cannot use " + data_dir_.string() + " for the save file: " + ec.message();
    return false;
  }

  std::vector<std::filesystem::path> tried;
  if (options_.assets_dir) {
    tried.push_back(*options_.assets_dir);
  } else {
    if (char* base = SDL_GetBasePath()) {
      tried.push_back(std::filesystem::path(base) / "assets");
      // An installed copy under any prefix, e.g. a package unpacked elsewhere.
      tried.push_back((std::filesystem::path(base) / "../share/pobbin/assets").lexically_normal());
      SDL_free(base);
    }
    tried.emplace_back(POBBIN_INSTALL_ASSETS);
  }
  for (const auto& dir : tried) {
    if (std::filesystem::exists(dir / "manifest")) {
      assets_dir_ = dir;
      return true;
    }
  }
  error_ = "cannot find the game's assets (a folder with a manifest); looked in:";
  for (const auto& dir : tried) error_ += " " + dir.string();
  return false;
}

void App::lock_save_folder() {
  std::string error;
  const bool locked = save_lock_.acquire(
      data_dir_,
      [&] {
        std::cerr << "pobbin: another copy of the game is using the save folder "
                  << data_dir_.string() << "; waiting until it ends" << std::endl;
        // Started from a desktop icon, nobody reads the terminal: say why no window opens.
        if (!options_.headless)
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Pobbin Pummel",
                                   "Pobbin Pummel is already running. This copy starts when "
                                   "the other one is closed.",
                                   nullptr);
      },
      error);
  if (!locked) std::cerr << "pobbin: " << error << "\n";
}

bool App::open_reports() {
  auto open = [&](const std::optional<std::filesystem::path>& file, auto& sink) {
    if (!file || sink.open(*file)) return true;
    error_ = "cannot write " + file->string() + ": " + sink.failure();
    return false;
  };
  return open(options_.analytics_file, analytics_lines_) && open(options_.trace_file, trace_);
}

bool App::setup() {
  const bool headless = options_.headless;
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error_ = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  if (!resolve_dirs() || !open_reports()) return false;
  lock_save_folder();
  if (!assets_.load(assets_dir_)) {
    error_ = assets_.error();
    return false;
  }
  if (before_upload_ && !before_upload_(assets_, error_)) return false;
  if (options_.input_file) {
    ScriptParse parsed = load_script(*options_.input_file);
    if (!parsed.error.empty()) {
      error_ = options_.input_file->string() + ": " + parsed.error;
      return false;
    }
    script_ = std::move(parsed.events);
  }
  if (options_.record_file) recorder_ = std::make_unique<ScriptRecorder>();

  VideoOptions vo;
  vo.headless = headless;
  vo.no_draw = options_.no_draw;
  vo.fullscreen = options_.fullscreen.value_or(false);
  vo.window_w = options_.window_w.value_or(vo.window_w);
  vo.window_h = options_.window_h.value_or(vo.window_h);
  if (!headless && !options_.no_draw && !options_.window_w) place_window(vo);
  vo.vsync = false;  // the loop paces itself so that the performance test can run unbounded
  video_ = Video::open(vo, error_);
  if (!video_) return false;
  if (!headless && !shows_on_a_display()) {
    error_ = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set or not "
             "reachable); to run without one, add --headless";
    return false;
  }
  if (!video_->load(assets_, error_)) return false;
  video_->backend().set_plain_drawing(options_.plain_drawing);
  draw_ = std::make_unique<Draw>(video_->backend(), assets_, view_);

  if (headless) {
    audio_ = std::make_unique<HeadlessAudio>(assets_, trace_);
  } else {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    std::string audio_error;
    audio_ = SdlAudio::open(assets_, trace_, audio_error);
    if (!audio_) {
      std::cerr << "pobbin: no sound (" << audio_error << ")\n";
      audio_ = std::make_unique<HeadlessAudio>(assets_, trace_);
    }
  }

  // A window on the frame clock decides as a headless run does; only its input is real.
  if (headless || options_.frame_clock) {
    const double start = options_.now.value_or(datetime::from_civil(2026, 1, 1, 12, 0, 0));
    auto vc = std::make_unique<VirtualClock>(start);
    virtual_clock_ = vc.get();
    clock_ = std::move(vc);
  } else {
    clock_ = std::make_unique<SystemClock>();
  }
  if (options_.seed) {
    rng_.clock_seed = *options_.seed;
  } else {
    // The clock's microseconds mixed with the date-time's milliseconds, taken by their bits:
    // a date before 1899 is negative, which no cast to an unsigned number may see.
    const auto millis = static_cast<int64_t>(std::clamp(clock_->now() * 86400.0 * 1e3, -9e18, 9e18));
    rng_.clock_seed = static_cast<uint64_t>(clock_->micros()) ^ static_cast<uint64_t>(millis);
  }
  rng_.seed(rng_.clock_seed);

#ifdef __EMSCRIPTEN__
  DeviceFacts window_facts = browser_device_facts(desktop_facts());
#else
  DeviceFacts window_facts = desktop_facts();
#endif
  device_ = std::make_unique<AppDevice>(headless ? headless_device_facts(options_) : std::move(window_facts),
                                        video_.get(), view_, headless);
  view_.window_w = device_->window_w();
  view_.window_h = device_->window_h();
  sdl_events_ = !headless;

  open_services(headless);
  connect_context();
  if (options_.calm) game_.force_calm();
  world_.set_rooms(game_.rooms());
  last_frame_micros_ = clock_->micros();
  world_.start();
  return true;
}

// ---- The window's size, place and fullscreen, kept in the save between runs ----

namespace {
constexpr const char* kWindowSection = "window";
}

WindowMemory App::read_window_memory() {
  SaveStore file(data_dir_);
  file.open();
  WindowMemory m;
  const auto number = [&](const char* key) {
    return static_cast<int>(std::clamp(file.read_real(kWindowSection, key, 0), -1e6, 1e6));
  };
  if (file.key_exists(kWindowSection, "w") && file.key_exists(kWindowSection, "h"))
    m.rect = WindowRect{number("x"), number("y"), number("w"), number("h")};
  m.fullscreen = file.read_real(kWindowSection, "fullscreen", 0) != 0;
  file.close();
  // A damaged save set aside here is told to the player once the game can show it.
  if (std::optional<std::string> notice = file.take_notice()) startup_notices_.push_back(*notice);
  return m;
}

void App::write_window_memory() {
  if (!video_ || options_.headless || options_.no_draw || options_.window_w) return;
  const WindowRect r = video_->windowed_rect();
  SaveStore file(data_dir_);
  file.open();
  file.write_real(kWindowSection, "x", r.x);
  file.write_real(kWindowSection, "y", r.y);
  file.write_real(kWindowSection, "w", r.w);
  file.write_real(kWindowSection, "h", r.h);
  file.write_real(kWindowSection, "fullscreen", video_->fullscreen() ? 1 : 0);
  if (!file.close()) std::cerr << "pobbin: the window's size was not saved: " << file.last_error() << "\n";
  if (std::optional<std::string> notice = file.take_notice()) std::cerr << "pobbin: " << *notice << "\n";
}

// The largest window of the game's shape that fits the usable screen, grown with its
// density, unless last run's window still fits.
void App::place_window(VideoOptions& vo) {
  name_window_class();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;  // Video::open says why
  const WindowMemory memory = read_window_memory();
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const double dpi = display_dpi(0);
    const WindowRect r = fit_window({usable.x, usable.y, usable.w, usable.h}, dpi, memory.rect);
    vo.window_x = r.x, vo.window_y = r.y, vo.window_w = r.w, vo.window_h = r.h;
  }
  if (!options_.fullscreen) vo.fullscreen = memory.fullscreen;
  // Video stays up for Video::open: an X server resets when its last client leaves, and a
  // window asked for during that reset is refused.
}

void App::open_services(bool headless) {
  store_ = std::make_unique<SaveStore>(data_dir_);
  analytics_ = std::make_unique<JsonAnalytics>(analytics_lines_);
  messages_ = std::make_unique<DesktopMessages>(trace_, headless ? nullptr : video_->native_window());
  messages_->set_answerer([this](const std::string& q) { return answer_prompt(q); });
  notifications_ = std::make_unique<DesktopNotifications>(trace_);
  ads_ = std::make_unique<DesktopAds>(trace_);
  haptics_ = std::make_unique<DesktopHaptics>(trace_, !headless);
  web_ = std::make_unique<DesktopWebLink>(trace_, headless ? nullptr : video_->native_window());
  for (const std::string& notice : startup_notices_) messages_->show(notice, false);
  startup_notices_.clear();
}

// Fills ctx_ with raw pointers to members of App, and hooks the world's callbacks. The pointers
// are copied once, so replacing a service later would need this to run again.
void App::connect_context() {
  ctx_.world = &world_;
  ctx_.g = game_.state();
  ctx_.draw = draw_.get();
  ctx_.audio = audio_.get();
  ctx_.assets = &assets_;
  ctx_.view = &view_;
  ctx_.rng = &rng_;
  ctx_.clock = clock_.get();
  ctx_.device = device_.get();
  ctx_.input = &input_;
  ctx_.store = store_.get();
  ctx_.analytics = analytics_.get();
  ctx_.messages = messages_.get();
  ctx_.notifications = notifications_.get();
  ctx_.ads = ads_.get();
  ctx_.haptics = haptics_.get();
  ctx_.web = web_.get();
  ctx_.trace = &trace_;
  ctx_.loop = &loop_;

  world_.parallax_x = game_.parallax_x();
  world_.parallax_y = game_.parallax_y();
  world_.on_restart_game = [this] {
    game_.reset_state();
    // Assigning a fresh View clears the size of the window along with the rest, so it is read back
    // from the device at once. The object stays in place, which keeps ctx_.view and the device's
    // reference valid.
    view_ = View{};
    view_.window_w = device_->window_w();
    view_.window_h = device_->window_h();
  };
  world_.on_room_entered = [this](const std::string& room) {
    trace_.effect("room", {{"name", room}});
  };
}

// ---- The frame ----

void App::start_frame_input() {
  // Presses and releases last one frame, while input_.held stays until an up event clears it.
  input_.pressed = input_.released = false;
  input_.key_pressed.fill(false);
  // Without SDL there are no key-up events to clear held keys, so they are emptied here and set
  // again by the script each frame.
  if (!sdl_events_) input_.key_held.fill(false);
}

// Renews the keys still held by earlier lines, then applies the events now due. script_next_ only
// moves forward and stops at the first event of a later frame, so the script must be sorted by
// frame.
void App::apply_script_events() {
  // Holds from earlier lines.
  std::erase_if(script_holds_, [this](const auto& h) { return h.second < frame_; });
  for (const auto& [key, last] : script_holds_) input_.key_held[static_cast<size_t>(key)] = true;
  for (; script_next_ < script_.size() && script_[script_next_].frame <= frame_; ++script_next_)
    apply_event(script_[script_next_]);
}

// --level N: the first frame after start-up's room gets the answer N and a press of L.
void App::apply_level_option() {
  if (!options_.level || level_applied_ || world_.room() == 0) return;
  level_applied_ = true;
  start_level(static_cast<double>(*options_.level));
}

// The level key L, its prompt answered in advance, as a script would give them.
void App::start_level(double level) {
  ScriptEvent answer;
  answer.frame = frame_;
  answer.type = ScriptEvent::Type::answer;
  answer.a = level;
  ScriptEvent press = answer;
  press.type = ScriptEvent::Type::key;
  press.key = Key::l;
  apply_event(answer);
  apply_event(press);
}

// ---- The level prompt of a window: typed over the game, never waiting on a terminal ----

bool App::level_prompt_key(int code) {
  if (!level_prompt_) return false;
  if (code >= SDLK_0 && code <= SDLK_9) {
    if (level_prompt_->size() < kLevelPromptDigits) *level_prompt_ += static_cast<char>('0' + (code - SDLK_0));
  } else if (code >= SDLK_KP_1 && code <= SDLK_KP_0) {
    const int digit = code == SDLK_KP_0 ? 0 : static_cast<int>(code - SDLK_KP_1) + 1;
    if (level_prompt_->size() < kLevelPromptDigits) *level_prompt_ += static_cast<char>('0' + digit);
  } else if (code == SDLK_BACKSPACE) {
    if (!level_prompt_->empty()) level_prompt_->pop_back();
  } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
    double level = 1;  // the prompt's default
    if (!level_prompt_->empty()) SaveStore::parse_number(*level_prompt_, level);
    level_prompt_.reset();
    start_level(level);
  } else if (code == SDLK_ESCAPE) {
    level_prompt_.reset();
  }
  return true;
}

void App::draw_level_prompt() {
  if (!level_prompt_) return;
  const FontId font = assets_.get(FONT_text);
  if (font == kNoAsset) return;
  constexpr double kScale = 3, kPad = 14;
  const std::string text = "level? " + *level_prompt_ + "_";
  const double w = draw_->text_width(font, "level? 0000_", kScale), h = draw_->text_height(font, kScale);
  const double x = view_.w / 2, y = view_.h / 2;
  draw_->rect(x - w / 2 - kPad, y - h / 2 - kPad, x + w / 2 + kPad, y + h / 2 + kPad, kBlack, 0.8);
  draw_->text(font, x - w / 2, y, text, HAlign::left, VAlign::middle, kWhite, 1, kScale, kScale);
}

// A person's pointer, busy this frame (pressed, released, or down while the game's player is
// not holding it), wins: the player's events of the frame are dropped.
void App::apply_autoplay() {
  if (!options_.autoplay) return;
  const bool person = input_.pressed || input_.released || (input_.held && !autoplay_holding_);
  autoplay_events_.clear();
  const auto start = std::chrono::steady_clock::now();
  game_.autoplay(ctx_, options_.level, autoplay_events_);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  autoplay_ms_ += ms;
  autoplay_max_ms_ = std::max(autoplay_max_ms_, ms);
  ++autoplay_frames_;
  if (person) {
    autoplay_holding_ = false;
    return;
  }
  for (const PointerEvent& p : autoplay_events_) {
    ScriptEvent e;
    e.frame = frame_;
    // Whole pixels, as a finger or a mouse gives them: a real touch screen can replay them.
    e.a = std::round(p.x), e.b = std::round(p.y);
    switch (p.type) {
      case PointerEvent::Type::down:
        e.type = ScriptEvent::Type::down;
        break;
      case PointerEvent::Type::move:
        e.type = ScriptEvent::Type::move;
        break;
      case PointerEvent::Type::up:
        e.type = ScriptEvent::Type::up;
        break;
    }
    apply_event(e);
    if (p.type != PointerEvent::Type::move) autoplay_holding_ = p.type == PointerEvent::Type::down;
  }
}

void App::apply_event(const ScriptEvent& e) {
  const auto k = static_cast<size_t>(e.key);
  switch (e.type) {
    case ScriptEvent::Type::down:
      input_.window_x = e.a, input_.window_y = e.b;
      input_.pressed = input_.held = true;
      break;
    case ScriptEvent::Type::move: input_.window_x = e.a, input_.window_y = e.b; break;
    case ScriptEvent::Type::up:
      input_.window_x = e.a, input_.window_y = e.b;
      input_.released = true;
      input_.held = false;
      break;
    case ScriptEvent::Type::key: input_.key_pressed[k] = input_.key_held[k] = true; break;
    case ScriptEvent::Type::hold:
      input_.key_pressed[k] = input_.key_held[k] = true;
      script_holds_.emplace_back(e.key, frame_ + static_cast<int64_t>(e.a) - 1);
      break;
    case ScriptEvent::Type::tilt:
      input_.tilt_x = e.a, input_.tilt_y = e.b, input_.tilt_z = e.c;
      break;
    case ScriptEvent::Type::resize: device_->resize(static_cast<int>(e.a), static_cast<int>(e.b)); break;
    case ScriptEvent::Type::pause: input_.os_paused = true; break;
    case ScriptEvent::Type::resume: input_.os_paused = false; break;
    case ScriptEvent::Type::quit: close_window(); break;
    case ScriptEvent::Type::answer: answers_.push_back(e.a); break;
    case ScriptEvent::Type::inspector: inspector_.toggle(); break;
    case ScriptEvent::Type::ad_interstitial: ads_->script_load(DesktopAds::Kind::interstitial); break;
    case ScriptEvent::Type::ad_video: ads_->script_load(DesktopAds::Kind::reward); break;
    case ScriptEvent::Type::ad_frames: ads_->script_show_frames(static_cast<int64_t>(e.a)); break;
    case ScriptEvent::Type::ad_close: ads_->script_close(); break;
    case ScriptEvent::Type::ad_reward: ads_->script_reward(static_cast<int>(e.a)); break;
  }
  if (recorder_) recorder_->add(e);  // re-recording a replay copies it
}

// Records live input under the current frame number. Events passed to apply_event are recorded
// there and must not come through here too, or they would appear twice.
void App::record(ScriptEvent::Type type, double a, double b, double c) {
  if (!recorder_) return;
  ScriptEvent e;
  e.frame = frame_;
  e.type = type;
  e.a = a, e.b = b, e.c = c;
  recorder_->add(e);
}

// The last frame runs as if sent to the background, so a level saves what a pause saves.
void App::close_window() {
  input_.os_paused = true;
  world_.quit();
}

// A key or controller button going down or up, as the game and a recording see it.
void App::key_event(Key k, bool down) {
  const auto i = static_cast<size_t>(k);
  if (down) {
    input_.key_pressed[i] = input_.key_held[i] = true;
    if (recorder_) recorder_->key_down(k, frame_);
  } else {
    input_.key_held[i] = false;
    if (recorder_) recorder_->key_up(k, frame_);
  }
}

void App::poll_events() {
  SDL_Event ev;
  bool moved = false;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        close_window();
        record(ScriptEvent::Type::quit);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        input_.window_x = ev.button.x, input_.window_y = ev.button.y;
        const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        (down ? input_.pressed : input_.released) = true;
        input_.held = down;
        record(down ? ScriptEvent::Type::down : ScriptEvent::Type::up, ev.button.x, ev.button.y);
        break;
      }
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        input_.window_x = ev.motion.x, input_.window_y = ev.motion.y;
        moved = true;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // One finger plays; touches are not also reported as mouse events (SDL_TOUCH_MOUSEID).
        // While it is down, other fingers are ignored, as on a phone.
        if (ev.type == SDL_FINGERDOWN) {
          if (first_finger_) break;
          first_finger_ = ev.tfinger.fingerId;
        } else if (first_finger_ != ev.tfinger.fingerId) {
          break;
        } else if (ev.type == SDL_FINGERUP) {
          first_finger_.reset();
        }
        // SDL hands the place as a float share of the window, a few millionths off a whole
        // pixel once multiplied back: snapped to 1/1024 pixel, a touch on a pixel is on it.
        const auto snap = [](double v) { return std::round(v * kFingerSnap) / kFingerSnap; };
        const double x = snap(ev.tfinger.x * device_->window_w()), y = snap(ev.tfinger.y * device_->window_h());
        input_.window_x = x, input_.window_y = y;
        if (ev.type == SDL_FINGERMOTION) {
          moved = true;
          break;
        }
        const bool down = ev.type == SDL_FINGERDOWN;
        (down ? input_.pressed : input_.released) = true;
        input_.held = down;
        record(down ? ScriptEvent::Type::down : ScriptEvent::Type::up, x, y);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // The inspector's key is the program's, never the game's.
        if (ev.key.keysym.sym == SDLK_F3) {
          if (ev.type == SDL_KEYDOWN && !ev.key.repeat) {
            inspector_.toggle();
            record(ScriptEvent::Type::inspector);
          }
          break;
        }
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat && level_prompt_key(ev.key.keysym.sym)) break;
        Key k;
        if (ev.key.repeat || !map_key(ev.key.keysym.sym, k)) break;
        // The game's debug keys are for --debug only: a stray R or D must not cost progress.
        if (!options_.debug && k != Key::back && k != Key::f11) break;
        if (k == Key::l && ev.type == SDL_KEYDOWN) {
          level_prompt_.emplace();
          break;
        }
        if (k == Key::f11 && ev.type == SDL_KEYDOWN) device_->set_fullscreen(!device_->fullscreen());
        key_event(k, ev.type == SDL_KEYDOWN);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            view_.window_w = ev.window.data1;
            view_.window_h = ev.window.data2;
            device_->window_resized();
            record(ScriptEvent::Type::resize, ev.window.data1, ev.window.data2);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:  // a browser tab put away
            if (!input_.os_paused) record(ScriptEvent::Type::pause);
            input_.os_paused = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            if (input_.os_paused) record(ScriptEvent::Type::resume);
            input_.os_paused = false;
            break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        input_.os_paused = true;
        record(ScriptEvent::Type::pause);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        input_.os_paused = false;
        record(ScriptEvent::Type::resume);
        break;
      case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(ev.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        // Start pauses (the P key), B is the back key.
        Key k;
        if (ev.cbutton.button == SDL_CONTROLLER_BUTTON_START)
          k = Key::p;
        else if (ev.cbutton.button == SDL_CONTROLLER_BUTTON_B)
          k = Key::back;
        else
          break;
        key_event(k, ev.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      default: break;
    }
  }
  if (moved) record(ScriptEvent::Type::move, input_.window_x, input_.window_y);
  update_tilt_stand_in();
}

// Desktops have no accelerometer: a game controller's sensor or left stick stands in, else the
// keypad (4/6 for x, 8/2 for y; no debug key uses them).
void App::update_tilt_stand_in() {
  double tx = 0, ty = 0, tz = 0;
  bool from_device = false;
  if (device_tilt_) {
    tx = (*device_tilt_)[0], ty = (*device_tilt_)[1], tz = (*device_tilt_)[2];
    from_device = true;
  }
  for (int i = 0; i < SDL_NumJoysticks() && !from_device; ++i) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (pad == nullptr) continue;
    float accel[3];
    if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL)) {
      SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE);
      if (SDL_GameControllerGetSensorData(pad, SDL_SENSOR_ACCEL, accel, 3) == 0) {
        tx = accel[0] / SDL_STANDARD_GRAVITY, ty = accel[1] / SDL_STANDARD_GRAVITY;
        tz = accel[2] / SDL_STANDARD_GRAVITY;
        from_device = true;
      }
    } else {
      tx = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0;
      ty = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0;
      from_device = std::fabs(tx) > 0.1 || std::fabs(ty) > 0.1;
    }
  }
  if (!from_device) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const double want_x = (keys[SDL_SCANCODE_KP_6] - keys[SDL_SCANCODE_KP_4]) * kTiltKeyTarget;
    const double want_y = (keys[SDL_SCANCODE_KP_2] - keys[SDL_SCANCODE_KP_8]) * kTiltKeyTarget;
    tx = input_.tilt_x + (want_x - input_.tilt_x) * kTiltKeyEase;
    ty = input_.tilt_y + (want_y - input_.tilt_y) * kTiltKeyEase;
    tz = input_.tilt_z;
  }
  input_.tilt_x = std::clamp(tx, -1.0, 1.0);
  input_.tilt_y = std::clamp(ty, -1.0, 1.0);
  input_.tilt_z = std::clamp(tz, -1.0, 1.0);
  // Recorded when it has moved noticeably, so a resting controller does not fill the script.
  const double tilt[3] = {input_.tilt_x, input_.tilt_y, input_.tilt_z};
  bool moved = false;
  for (int i = 0; i < 3; ++i) moved = moved || std::fabs(tilt[i] - recorded_tilt_[i]) > 0.01;
  if (moved) {
    std::copy(tilt, tilt + 3, recorded_tilt_);
    record(ScriptEvent::Type::tilt, tilt[0], tilt[1], tilt[2]);
  }
}

void App::tell_player(const std::string& text) {
  if (messages_) messages_->show(text, false);
}

std::optional<double> App::answer_prompt(const std::string& question) {
  if (!answers_.empty()) {
    const double a = answers_.front();
    answers_.pop_front();
    return a;  // a replayed answer is recorded with the rest of the script
  }
  // Nothing asks and waits: a window's level prompt is answered before its key reaches the
  // game (draw_level_prompt); anything else takes the default.
  (void)question;
  return std::nullopt;
}

// Notices are wrapped to the view, at spaces where it can and inside a long word (a path)
// where it must, so that every word of them can be read. They stand below the top band, where
// the HUD, the title's logo and the map's star counter are, so they cover none of them.
void App::draw_notices() {
  const auto notices = messages_->notices();
  if (notices.empty()) return;
  const FontId font = assets_.get(FONT_text);
  if (font == kNoAsset) return;
  constexpr double kScale = 2, kPad = 10, kGap = 8;
  constexpr double kTop = 0.3;  // of the view's height
  const double max_w = std::max(40.0, view_.w - 4 * kPad);
  const double line_h = draw_->text_height(font, kScale);
  const auto fits = [&](const std::string& line) { return draw_->text_width(font, line, kScale) <= max_w; };
  double y = std::round(view_.h * kTop);
  for (const std::string& text : notices) {
    std::vector<std::string> lines{""};
    for (size_t i = 0; i < text.size();) {
      const size_t space = text.find(' ', i);
      const std::string word = text.substr(i, space == std::string::npos ? std::string::npos : space - i);
      i = space == std::string::npos ? text.size() : space + 1;
      const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
      if (fits(joined)) {
        lines.back() = joined;
        continue;
      }
      if (!lines.back().empty()) lines.emplace_back();
      for (char c : word) {
        if (!fits(lines.back() + c) && !lines.back().empty()) lines.emplace_back();
        lines.back() += c;
      }
    }
    double w = 0;
    for (const std::string& line : lines) w = std::max(w, draw_->text_width(font, line, kScale));
    const double x = view_.w / 2, h = line_h * static_cast<double>(lines.size());
    draw_->rect(x - w / 2 - kPad, y, x + w / 2 + kPad, y + h + 2 * kPad, kBlack, 0.75);
    for (size_t n = 0; n < lines.size(); ++n)
      draw_->text(font, x, y + kPad + line_h * static_cast<double>(n), lines[n], HAlign::center,
                  VAlign::top, kWhite, 1, kScale, kScale);
    y += h + 2 * kPad + kGap;
  }
}

void App::frame() {
  start_frame_input();
  if (sdl_events_) poll_events();
  apply_script_events();
  apply_level_option();
  apply_autoplay();

  frame_input_.pointer_pressed = input_.pressed;
  frame_input_.pointer_released = input_.released;
  frame_input_.pointer_held = input_.held;
  frame_input_.keys_pressed.clear();
  frame_input_.keys_held.clear();
  for (int k = 0; k < kKeyCount; ++k) {
    if (input_.key_pressed[static_cast<size_t>(k)]) frame_input_.keys_pressed.push_back(static_cast<Key>(k));
    if (input_.key_held[static_cast<size_t>(k)]) frame_input_.keys_held.push_back(static_cast<Key>(k));
  }
  frame_input_.notifications.clear();
  if (frame_ == 0 && options_.notification) frame_input_.notifications.push_back(*options_.notification);

  video_->begin_frame(view_);
  world_.frame(frame_input_);
  messages_->tick();
  ads_->tick();
  draw_notices();
  draw_level_prompt();
  inspector_.draw(*draw_, assets_.get(FONT_text), inspected(), input_.window_x, input_.window_y);
  for (const FrameFile& s : options_.screenshots) {
    if (s.frame != frame_) continue;
    std::string err;
    if (!video_->save_screenshot(s.file, err)) report_failed(err);
  }
  for (const FrameFile& d : options_.dump_states_at)
    if (d.frame == frame_) write_dump_state(d.file);
  if (loop_.auto_present) video_->present(view_);

  const int64_t now = clock_->micros();
  audio_->update(virtual_clock_ ? kFrameSeconds : (now - last_frame_micros_) / 1e6);
  last_frame_micros_ = now;
  // The headless device draws no faster than --device-fps, however high the loop's target.
  if (virtual_clock_) virtual_clock_->advance_frame(std::min(loop_.target_fps, options_.device_fps));
  ++frame_;
  pace();
}

void App::pace() {
#ifdef __EMSCRIPTEN__
  return;  // the browser's frame callback paces; sleeping here would freeze the page
#endif
  if (options_.headless || options_.bench || loop_.target_fps >= 3000) return;
  auto& next = next_frame_;
  if (next == std::chrono::steady_clock::time_point{}) next = std::chrono::steady_clock::now();
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(1.0, loop_.target_fps)));
  next += period;
  const auto now = std::chrono::steady_clock::now();
  if (next < now - period) next = now;  // fell behind: do not try to catch up
  std::this_thread::sleep_until(next);
}

bool App::done() const {
  // frame_ counts finished frames, so a limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs
  // none.
  return world_.quit_requested() || (options_.frames && frame_ >= *options_.frames);
}

// ---- Reports ----

void App::write_dump_state(const std::filesystem::path& file) {
  // A saved text may hold bytes that are not UTF-8 (a hand-edited save): they are written as
  // U+FFFD, the dump stays valid JSON.
  const std::string text =
      inspect(inspected()).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const std::string error = write_report_file(file, text);
  if (!error.empty()) report_failed(error);
}

// Does not stop the run; the flag makes finish return false, so the program still ends with exit
// code 1.
void App::report_failed(const std::string& what) {
  std::cerr << "pobbin: " << what << "\n";
  reports_failed_ = true;
}

bool App::finish() {
  write_window_memory();
  if (options_.dump_state_file) write_dump_state(*options_.dump_state_file);
  if (recorder_) {
    const std::string header = "recorded by pobbin " POBBIN_VERSION;
    std::string error;
    if (!recorder_->save(*options_.record_file, header, frame_, &error)) report_failed(error);
  }
  if (!analytics_lines_.failure().empty())
    report_failed("cannot write " + options_.analytics_file->string() + ": " + analytics_lines_.failure());
  if (!trace_.failure().empty())
    report_failed("cannot write " + options_.trace_file->string() + ": " + trace_.failure());
  for (const std::string& e : video_->check_errors()) report_failed("drawing: " + e);
  if (autoplay_frames_ > 0)
    std::cout << "autoplay: " << autoplay_frames_ << " frames, "
              << autoplay_ms_ / static_cast<double>(autoplay_frames_) << " ms a frame on average, "
              << autoplay_max_ms_ << " ms at most; the save opened " << store_->loads()
              << " times, read from disk " << store_->file_reads() << ", written "
              << store_->writes() << "\n";
  return !reports_failed_;
}

// Returns 1 when set-up fails, in which case neither a frame nor finish runs, or when a report
// failed; otherwise 0.
int App::run() {
  if (!setup()) {
    std::cerr << "pobbin: " << error_ << "\n";
    return 1;
  }
  while (!done()) frame();
  return finish() ? 0 : 1;
}

}  // namespace pp

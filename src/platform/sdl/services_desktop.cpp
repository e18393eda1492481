#include "platform/sdl/services_desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/trace.h"

namespace pp {

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* kMessageTitle = "Pobbin Pummel";
// The phone's effect numbers have no desktop meaning: every effect is one short rumble.
constexpr float kRumbleStrength = 0.6f;  // 0 to 1
constexpr uint32_t kRumbleMillis = 200;  // ms
constexpr uint16_t kControllerRumbleMax = 0xFFFF;
}  // namespace

// ---- Analytics ----

void JsonAnalytics::event(const std::string& name) {
  lines_.write({{"name", name}});
}

void JsonAnalytics::event(const std::string& name, const Params& params) {
  // With no parameters the line has no "params" key at all, rather than an empty object.
  if (params.empty()) return event(name);
  Json values = Json::object();
  for (const auto& [key, value] : params) values[key] = value;
  lines_.write({{"name", name}, {"params", values}});
}

void JsonAnalytics::event_value(const std::string& name, double value) {
  lines_.write({{"name", name}, {"value", value}});
}

// ---- Messages ----

void DesktopMessages::show(const std::string& text, bool modal) {
  trace_.effect("message", {{"text", text}, {"modal", modal}});
  // A modal message blocks in SDL's box until the player dismisses it. Without a window it falls
  // through and becomes a timed notice like the others.
  if (modal && window_ != nullptr) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kMessageTitle, text.c_str(),
                             static_cast<SDL_Window*>(window_));
    return;
  }
  notices_.push_back({text, kNoticeFrames});
}

double DesktopMessages::prompt_number(const std::string& question, double def) {
  std::optional<double> reply = answerer_ ? answerer_(question) : std::nullopt;
  // A missing, NaN or infinite reply gives def, so a reply of 12 returns 12 and an infinite one
  // returns def. The trace holds the answer used, not the raw reply.
  const double answer = reply && std::isfinite(*reply) ? *reply : def;
  trace_.effect("prompt", {{"question", question}, {"answer", answer}});
  return answer;
}

std::vector<std::string> DesktopMessages::notices() const {
  std::vector<std::string> texts;
  for (const Notice& n : notices_) texts.push_back(n.text);
  return texts;
}

void DesktopMessages::tick() {
  // Counts down before erasing: a notice with 3 frames left is still listed after two ticks and
  // gone after the third.
  for (Notice& n : notices_) --n.frames_left;
  std::erase_if(notices_, [](const Notice& n) { return n.frames_left <= 0; });
}

// ---- Notifications ----

int DesktopNotifications::schedule(double due,
                                   const std::string& title,
                                   const std::string& message,
                                   const std::string& payload) {
  const int id = next_id_++;
  pending_.push_back({id, due, title, message, payload});
  trace_.effect(
      "notification_schedule",
      {{"due", due}, {"title", title}, {"message", message}, {"payload", payload}, {"id", id}});
  return id;
}

void DesktopNotifications::cancel(int id) {
  trace_.effect("notification_cancel", {{"id", id}});
  // An id that is not pending removes nothing, though the request is still traced.
  std::erase_if(pending_, [id](const PendingNotification& n) { return n.id == id; });
}

// ---- Ads ----

namespace {
const char* kind_name(DesktopAds::Kind kind) {
  return kind == DesktopAds::Kind::reward ? "reward" : "interstitial";
}
}  // namespace

void DesktopAds::trace_ad(const char* kind, const std::string& location, const char* type) {
  trace_.effect(kind, {{"location", location}, {"type", type}});
}

void DesktopAds::start(const std::string& app_id, const std::string& /*signature*/) {
  trace_.effect("ad_start", {{"app_id", app_id}});
}

// Loading only leaves a trace; the loaded flag is raised by script_load().
void DesktopAds::load_interstitial(const std::string& location) {
  trace_ad("ad_load", location, "interstitial");
}

void DesktopAds::load_reward_video(const std::string& location) {
  trace_ad("ad_load", location, "reward");
}

// One flag serves every location, since ads are tracked by kind alone.
bool DesktopAds::reward_video_loaded(const std::string& /*location*/) const {
  return loaded_[static_cast<int>(Kind::reward)];
}

void DesktopAds::show(Kind kind, const std::string& location) {
  // The kind's value is the index into loaded_. The trace below must come before the flag is
  // cleared, so that it tells whether an ad was ready.
  bool& loaded = loaded_[static_cast<int>(kind)];
  trace_.effect("ad_show", {{"location", location}, {"type", kind_name(kind)}, {"loaded", loaded}});
  // A request made while another ad is showing is dropped and leaves the loaded flag set for a
  // later one.
  if (!loaded || on_screen_) return;
  loaded = false;  // a package loads the next one itself; the script says when
  on_screen_ = true;
  frames_left_ = show_frames_;
}

void DesktopAds::show_interstitial(const std::string& location) {
  show(Kind::interstitial, location);
}

void DesktopAds::show_reward_video(const std::string& location) {
  show(Kind::reward, location);
}

void DesktopAds::close(const char* why) {
  on_screen_ = false;
  frames_left_ = -1;
  trace_.effect("ad_closed", {{"by", why}});
}

bool DesktopAds::back_key() {
  // Remembered before close() resets on_screen_; the result tells the caller whether the key was
  // used up by an ad.
  const bool took = on_screen_;
  trace_.effect("ad_back", {{"closed", took}});
  if (took) close("back");
  return took;
}

void DesktopAds::clear_rewards() {
  trace_.effect("ad_rewards", {{"count", rewards_}});
  rewards_ = 0;
}

void DesktopAds::script_load(Kind kind) {
  loaded_[static_cast<int>(kind)] = true;
}

void DesktopAds::script_close() {
  if (on_screen_) close("script");
}

void DesktopAds::tick() {
  // A negative count means no time limit: such an ad stays until the back key or script_close()
  // ends it. From 2, the second tick closes it.
  if (!on_screen_ || frames_left_ < 0) return;
  if (--frames_left_ <= 0) close("time");
}

// ---- Haptics ----

void DesktopHaptics::open_device() {
  // Set before anything can fail, so play() searches for devices once and not on every effect.
  looked_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && haptic_ == nullptr; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    // The first device that can rumble is kept; one that opens but cannot is closed at once.
    if (h != nullptr && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
    } else if (h != nullptr) {
      SDL_HapticClose(h);
    }
  }
  // A game controller is only the fallback, opened when no haptic device was found.
  for (int i = 0; i < SDL_NumJoysticks() && haptic_ == nullptr && controller_ == nullptr; ++i) {
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  }
}

DesktopHaptics::~DesktopHaptics() {
  // Devices are closed before their SDL subsystems are shut down.
  if (haptic_ != nullptr) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
  if (controller_ != nullptr) {
    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  }
  if (looked_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::play(int effect) {
  trace_.effect("haptic", {{"effect", effect}});
  if (!use_devices_) return;
  if (!looked_) open_device();
  if (haptic_ != nullptr) {
    SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), kRumbleStrength, kRumbleMillis);
  } else if (controller_ != nullptr) {
    // SDL takes controller strength as a 16-bit number: 0.6 of 65535 gives 39321, used for both
    // motors.
    const auto strength = static_cast<uint16_t>(kRumbleStrength * kControllerRumbleMax);
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), strength, strength,
                             kRumbleMillis);
  }
}

void DesktopHaptics::stop_all() {
  trace_.effect("haptic_stop");
  // Opens nothing itself: before the first play() has found a device, there is nothing to stop.
  if (haptic_ != nullptr) SDL_HapticRumbleStop(static_cast<SDL_Haptic*>(haptic_));
  if (controller_ != nullptr) {
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller_), 0, 0, 0);
  }
}

// ---- Web links ----

void DesktopWebLink::open(const std::string& url) {
  trace_.effect("web", {{"url", url}});
  // Only web pages: an address from elsewhere must not start other programs.
  const bool web_page = url.starts_with("https://") || url.starts_with("http://");
  // Other addresses are traced but not opened, and without a window neither are web pages.
  if (window_ != nullptr && web_page) SDL_OpenURL(url.c_str());
}

}  // namespace pp

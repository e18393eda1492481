#pragma once
// Desktop stand-ins for the phone services. Each reports what it does to the trace (or, for
// analytics, to the analytics report), so a headless run shows every call the game made.
// Those given an SDL window (a `void*` SDL_Window, nullptr when headless) use it; without
// one they never touch SDL.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/services.h"

namespace pp {

class JsonLines;
class Trace;

// {"frame": F, "name": N} with "params": {...} or "value": V; nothing without a file.
class JsonAnalytics final : public Analytics {
 public:
  explicit JsonAnalytics(JsonLines& lines) : lines_(lines) {}
  void event(const std::string& name) override;
  void event(const std::string& name, const Params& params) override;
  void event_value(const std::string& name, double value) override;

 private:
  JsonLines& lines_;
};

// Modal messages are a message box on the window; without a window, and for non-modal
// ones, a notice that the program draws over the game for kNoticeFrames. Traced as
// {"kind": "message", "text", "modal"}; prompts as {"kind": "prompt", "question", "answer"}.
class DesktopMessages final : public Messages {
 public:
  static constexpr int kNoticeFrames = 90;  // 3 seconds
  // Gives the reply to a prompt, or nothing (cancelled, or no reply in the script).
  using Answerer = std::function<std::optional<double>(const std::string& question)>;

  DesktopMessages(Trace& trace, void* window) : trace_(trace), window_(window) {}
  void show(const std::string& text, bool modal) override;
  // The answerer's reply; def when there is none, or it is not a finite number.
  double prompt_number(const std::string& question, double def) override;
  void set_answerer(Answerer answerer) { answerer_ = std::move(answerer); }

  // The notices to draw this frame, oldest first.
  std::vector<std::string> notices() const;
  // Once per frame: a notice is drawn in the kNoticeFrames frames after it was shown.
  void tick();

 private:
  struct Notice {
    std::string text;
    int frames_left;
  };
  Trace& trace_;
  void* window_;
  Answerer answerer_;
  std::vector<Notice> notices_;
};

// Notifications never fall due on the desktop: they wait in a list until cancelled.
// Traced as {"kind": "notification_schedule", "due", "title", "message", "payload", "id"}
// and {"kind": "notification_cancel", "id"}.
class DesktopNotifications final : public Notifications {
 public:
  explicit DesktopNotifications(Trace& trace) : trace_(trace) {}
  int schedule(double due,
               const std::string& title,
               const std::string& message,
               const std::string& payload) override;
  std::vector<PendingNotification> pending() const override { return pending_; }
  void cancel(int id) override;

 private:
  Trace& trace_;
  std::vector<PendingNotification> pending_;
  int next_id_ = 1;
};

// The desktop has no advertising package: nothing ever loads, so nothing shows and the game
// goes on without. A script stands in for one (`ad_interstitial`, `ad_video`, `ad_frames N`,
// `ad_close`, `ad_reward N`): it loads an advert, keeps a shown one up for N frames (until
// closed when no `ad_frames` was given) and earns rewards. Traced as {"kind": "ad_start",
// "app_id"}, {"kind": "ad_load" / "ad_show", "location", "type": "interstitial" or "reward",
// "loaded" for a show}, {"kind": "ad_back", "closed"}, {"kind": "ad_rewards", "count"} and
// {"kind": "ad_closed"}.
class DesktopAds final : public Ads {
 public:
  enum class Kind { interstitial, reward };

  explicit DesktopAds(Trace& trace) : trace_(trace) {}
  void start(const std::string& app_id, const std::string& signature) override;
  void load_interstitial(const std::string& location) override;
  void load_reward_video(const std::string& location) override;
  bool reward_video_loaded(const std::string& location) const override;
  void show_interstitial(const std::string& location) override;
  void show_reward_video(const std::string& location) override;
  bool on_screen() const override { return on_screen_; }
  bool back_key() override;
  int rewards_earned() const override { return rewards_; }
  void clear_rewards() override;

  // The script's stand-in package.
  void script_load(Kind kind);
  void script_show_frames(int64_t frames) { show_frames_ = frames; }
  void script_close();
  void script_reward(int count) { rewards_ += count; }
  // Once per frame: a shown advert's frames run out.
  void tick();

 private:
  void trace_ad(const char* kind, const std::string& location, const char* type);
  void show(Kind kind, const std::string& location);
  void close(const char* why);

  Trace& trace_;
  bool loaded_[2] = {false, false};  // by Kind
  bool on_screen_ = false;
  int64_t show_frames_ = -1;  // -1: until closed
  int64_t frames_left_ = -1;
  int rewards_ = 0;
};

// Rumbles an SDL haptic device, else a game controller, when one is there (looked for at
// the first effect); traced as {"kind": "haptic", "effect"} and {"kind": "haptic_stop"}.
class DesktopHaptics final : public Haptics {
 public:
  // use_devices false (headless): trace only.
  DesktopHaptics(Trace& trace, bool use_devices) : trace_(trace), use_devices_(use_devices) {}
  ~DesktopHaptics() override;
  DesktopHaptics(const DesktopHaptics&) = delete;
  DesktopHaptics& operator=(const DesktopHaptics&) = delete;
  void play(int effect) override;
  void stop_all() override;

 private:
  void open_device();

  Trace& trace_;
  bool use_devices_;
  bool looked_ = false;
  void* haptic_ = nullptr;      // SDL_Haptic
  void* controller_ = nullptr;  // SDL_GameController
};

// Opens http and https addresses in the browser when there is a window; traced as
// {"kind": "web", "url"} either way.
class DesktopWebLink final : public WebLink {
 public:
  DesktopWebLink(Trace& trace, void* window) : trace_(trace), window_(window) {}
  void open(const std::string& url) override;

 private:
  Trace& trace_;
  void* window_;
};

}  // namespace pp

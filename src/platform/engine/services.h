#pragma once
// Platform services beyond drawing, sound and input. Each is an interface; the desktop
// stand-ins in services_desktop.h report what they do to the trace.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace pp {

class Analytics {
 public:
  virtual ~Analytics() = default;
  using Params = std::vector<std::pair<std::string, double>>;  // up to five
  virtual void event(const std::string& name) = 0;
  virtual void event(const std::string& name, const Params& params) = 0;
  virtual void event_value(const std::string& name, double value) = 0;
};

class Messages {
 public:
  virtual ~Messages() = default;
  // Modal: the player must dismiss it. Otherwise a notice over the game for a few seconds.
  virtual void show(const std::string& text, bool modal) = 0;
  // Blocking number prompt (debug only); def when cancelled or not a number.
  virtual double prompt_number(const std::string& question, double def) = 0;
};

struct PendingNotification {
  int id = 0;
  double due = 0;  // date-time
  std::string title, message, payload;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual int schedule(double due, const std::string& title, const std::string& message,
                       const std::string& payload) = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
  virtual void cancel(int id) = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void start(const std::string& app_id, const std::string& signature) = 0;
  virtual void load_interstitial(const std::string& location) = 0;
  virtual void load_reward_video(const std::string& location) = 0;
  virtual bool reward_video_loaded(const std::string& location) const = 0;
  virtual void show_interstitial(const std::string& location) = 0;
  virtual void show_reward_video(const std::string& location) = 0;
  virtual bool on_screen() const = 0;
  virtual bool back_key() = 0;  // true when an advert took it
  virtual int rewards_earned() const = 0;
  virtual void clear_rewards() = 0;
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void play(int effect) = 0;
  virtual void stop_all() = 0;
};

class WebLink {
 public:
  virtual ~WebLink() = default;
  virtual void open(const std::string& url) = 0;
};

}  // namespace pp

/*
 * Test doubles that implement the engine's service interfaces in memory, gathered in one struct
 * that points a Ctx at them. Game code calls through the interfaces; the doubles append to vectors
 * or flip plain fields, which a test reads back or sets beforehand to choose an answer. Nothing
 * advances by itself: the clock stands until its fields are changed, a sound plays until it is
 * stopped or finished, and an ad stays up until the back key or the test takes it down. World,
 * state, assets and save store are the engine's and shell's own types, the store working on a
 * temporary folder.
 */
#pragma once
// Small fakes of the platform services and a game context over a fresh data folder, for unit
// tests of game code. Each fake records what the game asked of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "platform/engine/store.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "support/temp_dir.h"

namespace pp::testing {

// ---- Analytics ----

struct RecordedEvent {
  std::string name;
  Analytics::Params params;
  std::optional<double> value;  // event_value's single argument

  // A missing key gives -12345 instead of failing here, so only the caller's comparison reports
  // it. Events recorded through event_value have no params; read `value` for those.
  double param(const std::string& key) const {
    for (const auto& [k, v] : params)
      if (k == key) return v;
    return -12345;  // stands out in a failure message
  }
};

// The three recording calls append to the same vector, so the order between plain, parameterised
// and valued events is kept.
class FakeAnalytics final : public Analytics {
 public:
  void event(const std::string& name) override { events.push_back({name, {}, std::nullopt}); }
  void event(const std::string& name, const Params& params) override {
    events.push_back({name, params, std::nullopt});
  }
  void event_value(const std::string& name, double value) override {
    // The optional is filled even for 0, which keeps a reported zero apart from an event without a
    // value.
    events.push_back({name, {}, value});
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
  int count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const RecordedEvent& e) { return e.name == name; }));
  }
  // The first event of that name; a test failure and an empty event when there is none.
  const RecordedEvent& find(const std::string& name) const {
    // The reference points into `events`, so it is good only until the next event is recorded: a
    // push_back may move the elements.
    for (const auto& e : events)
      if (e.name == name) return e;
    ADD_FAILURE() << "no analytics event \"" << name << "\"";
    // ADD_FAILURE lets the test carry on, so something must still be returned; it is static
    // because the reference outlives this call.
    static const RecordedEvent kNone;
    return kNone;
  }

  std::vector<RecordedEvent> events;
};

// ---- Messages ----

class FakeMessages final : public Messages {
 public:
  struct Shown {
    std::string text;
    bool modal;
  };
  void show(const std::string& text, bool modal) override { shown.push_back({text, modal}); }
  // Answers at once with the default, as if the player had accepted it unchanged; the question is
  // not recorded.
  double prompt_number(const std::string&, double def) override { return def; }

  std::vector<Shown> shown;
};

// ---- Device and clock ----

class FakeDevice final : public Device {
 public:
  const DeviceFacts& facts() const override { return facts_; }
  int window_w() const override { return window_w_; }
  int window_h() const override { return window_h_; }
  void set_window_size(int w, int h) override {
    window_w_ = w;
    window_h_ = h;
    // Counts calls, not changes: setting the same size again still adds one, while a test that
    // assigns window_w_ directly adds none.
    ++window_size_calls;
  }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  void lock_portrait(bool on) override { portrait_locked = on; }
  void disable_screen_dimming() override { dimming_disabled = true; }
  void disable_double_tap_secondary_click() override { double_tap_click_disabled = true; }

  DeviceFacts facts_;
  int window_w_ = 1136, window_h_ = 640;
  int window_size_calls = 0;
  bool fullscreen_ = false;
  bool portrait_locked = false;
  bool dimming_disabled = false;
  bool double_tap_click_disabled = false;
};

class FakeClock final : public Clock {
 public:
  int64_t micros() const override { return micros_; }
  double now() const override { return now_; }

  // The two times are independent: adding to micros_ leaves the calendar time in now_ where it
  // was.
  int64_t micros_ = 0;
  double now_ = datetime::from_civil(2026, 12, 23, 10, 0, 0);
};

// ---- Audio ----

// Sounds play until finish() says they ended.
class FakeAudio final : public Audio {
 public:
  // A paused voice keeps `playing` true, so that resuming needs only to clear `paused`.
  struct Voice {
    bool playing = false;
    bool paused = false;
    double gain = 1;
    int fade_ms = 0;  // of the last set_gain
  };
  struct Play {
    SoundId sound;
    int priority;
    bool loop;
  };

  void play(SoundId s, int priority, bool loop) override {
    // Each start is logged, even when the sound is already playing. The voice's gain is left
    // alone, so a gain set before the play still holds.
    plays.push_back({s, priority, loop});
    voices[s].playing = true;
    voices[s].paused = false;
  }
  // How often the sound was started.
  int plays_of(SoundId s) const {
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [s](const Play& p) { return p.sound == s; }));
  }
  bool is_playing(SoundId s) const override {
    // Looks up with find because operator[] would add a voice and cannot be used in a const
    // method. A sound never touched counts as not playing, and so does a paused one.
    const auto it = voices.find(s);
    return it != voices.end() && it->second.playing && !it->second.paused;
  }
  void stop(SoundId s) override {
    voices[s].playing = false;
    voices[s].paused = false;
    // Logged even if the sound was silent; stop_all adds nothing to this list.
    stops.push_back(s);
  }
  void stop_all() override {
    for (auto& [s, v] : voices) v.playing = v.paused = false;
  }
  void pause(SoundId s) override {
    // A sound that is not playing cannot become paused, so a later resume has nothing to bring
    // back.
    if (voices[s].playing) voices[s].paused = true;
  }
  void pause_all() override {
    // Copying `playing` pauses what plays and also clears a stale pause on a voice that has ended.
    for (auto& [s, v] : voices) v.paused = v.playing;
  }
  void resume(SoundId s) override { voices[s].paused = false; }
  void resume_all() override {
    for (auto& [s, v] : voices) v.paused = false;
  }
  bool is_paused(SoundId s) const override {
    const auto it = voices.find(s);
    return it != voices.end() && it->second.paused;
  }
  void set_gain(SoundId s, double gain, int ms) override {
    // The gain takes its final value at once and the fade length is only noted, so gain() never
    // shows a value partway.
    voices[s].gain = gain;
    voices[s].fade_ms = ms;
    gain_log.emplace_back(s, gain);
  }
  double gain(SoundId s) const override {
    const auto it = voices.find(s);
    return it != voices.end() ? it->second.gain : 1;
  }
  void update(double) override {}

  // The sound's play has come to its end.
  void finish(SoundId s) { voices[s].playing = false; }

  std::map<SoundId, Voice> voices;
  std::vector<Play> plays;
  std::vector<SoundId> stops;
  std::vector<std::pair<SoundId, double>> gain_log;  // every set_gain, in order
};

// ---- Ads ----

class FakeAds final : public Ads {
 public:
  void start(const std::string& app_id, const std::string& signature) override {
    calls.push_back("start " + app_id + " " + signature);
  }
  // The prefixes tell loading from showing: for location "x" an interstitial logs "interstitial x"
  // and then "show x", a video "video x" and then "show video x".
  void load_interstitial(const std::string& location) override {
    calls.push_back("interstitial " + location);
  }
  void load_reward_video(const std::string& location) override {
    calls.push_back("video " + location);
  }
  // One flag answers for every location.
  bool reward_video_loaded(const std::string&) const override { return video_loaded; }
  void show_interstitial(const std::string& location) override {
    calls.push_back("show " + location);
  }
  void show_reward_video(const std::string& location) override {
    calls.push_back("show video " + location);
  }
  bool on_screen() const override { return up; }
  bool back_key() override {
    // Reports whether an ad was there to take the key, and closes it: with `up` true the first
    // call returns true and the next false.
    const bool took = up;
    up = false;
    return took;
  }
  int rewards_earned() const override { return rewards; }
  void clear_rewards() override { rewards = 0; }

  // What the package answers.
  bool video_loaded = false;
  bool up = false;
  int rewards = 0;
  std::vector<std::string> calls;
};

// ---- Notifications ----

class FakeNotifications final : public Notifications {
 public:
  int schedule(double due,
               const std::string& title,
               const std::string& message,
               const std::string& payload) override {
    // Stored under the id that is then returned: 1, 2, 3 and so on, not reused after a cancel. The
    // list stays in scheduling order, not by due time, and nothing is ever delivered.
    pending_.push_back({next_id_, due, title, message, payload});
    return next_id_++;
  }
  std::vector<PendingNotification> pending() const override { return pending_; }
  void cancel(int id) override {
    // An unknown id removes nothing.
    std::erase_if(pending_, [id](const PendingNotification& n) { return n.id == id; });
  }

 private:
  std::vector<PendingNotification> pending_;
  int next_id_ = 1;
};

class FakeWebLink final : public WebLink {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// ---- A whole game context ----

// Every service the shell uses, a world and a game state, over a fresh data folder; no
// drawing. Register sounds with add_sound() before the code under test looks them up.
struct TestGame {
  TestGame() {
    // The members are built before this body runs, so `world` receives ctx before these pointers
    // are set. They point into this object, so a copy's ctx would still refer to the original's
    // services. ctx.draw is not set here; a fixture that draws sets it itself.
    ctx.world = &world;
    ctx.g = &g;
    ctx.audio = &audio;
    ctx.assets = &assets;
    ctx.view = &view;
    ctx.rng = &rng;
    ctx.clock = &clock;
    ctx.device = &device;
    ctx.input = &input;
    ctx.store = &store;
    ctx.analytics = &analytics;
    ctx.messages = &messages;
    ctx.ads = &ads;
    ctx.notifications = &notifications;
    ctx.web = &web;
    ctx.loop = &loop;
  }

  SoundId add_sound(const std::string& name) {
    SoundInfo info;
    info.name = name;
    return assets.add_sound(info);
  }

  // The data file: written whole, or read and written one key at a time.
  bool ini_exists() const { return std::filesystem::exists(dir / "data.ini"); }
  void write_ini(const std::string& text) const { write_file(dir / "data.ini", text); }
  double saved_real(const std::string& section, const std::string& key, double def = -12345) {
    // This is the same store the game reaches through ctx, so call the helpers outside the game's
    // own open and close.
    store.open();
    const double v = store.read_real(section, key, def);
    store.close();
    return v;
  }
  std::string saved_string(const std::string& section,
                           const std::string& key,
                           const std::string& def = "<none>") {
    store.open();
    std::string v = store.read_string(section, key, def);
    store.close();
    return v;
  }
  void save_real(const std::string& section, const std::string& key, double value) {
    store.open();
    store.write_real(section, key, value);
    store.close();
  }
  void save_string(const std::string& section, const std::string& key, const std::string& value) {
    store.open();
    store.write_string(section, key, value);
    store.close();
  }
  // A level's record as a win writes it: stars, time and their digest.
  void save_level_record(int64_t level, double stars, double time) {
    const std::string n = std::to_string(level);
    save_real(kLevelSection, "star" + n, stars);
    save_real(kLevelSection, "time" + n, time);
    // The digest covers the level, stars and time just written, so changing one of them alone
    // leaves a record that no longer matches. Level 3 uses the keys star3, time3 and check3.
    save_string(kLevelSection, "check" + n, level_digest(g.HASH_PASSWORD, level, stars, time));
  }
  // Does not move the clock; add to clock.micros_ first if the code under test measures time.
  void run_frame() { world.frame(FrameInput{}); }

  // Declaration order matters: `store` needs the folder's path, and `world` comes last so that it
  // is built after ctx and destroyed before the services.
  TempDir dir;
  SaveStore store{dir.path()};
  GameState g;
  View view;
  Random rng;
  Assets assets;
  InputState input;
  Loop loop;
  FakeAnalytics analytics;
  FakeMessages messages;
  FakeDevice device;
  FakeClock clock;
  FakeAudio audio;
  FakeAds ads;
  FakeNotifications notifications;
  FakeWebLink web;
  Ctx ctx;
  World world{ctx};
};

}  // namespace pp::testing

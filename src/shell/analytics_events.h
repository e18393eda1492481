#pragma once
// Every analytics event the game sends, declared once: its name and its parameter names,
// letter for letter (the service's dashboards read them). Senders go through it:
//
//   send_event<"fly", "heal">(ctx, healed);   // a name and its parameters, checked here
//   send_event(ctx, EventName{"first bomb"}); // a name without parameters, e.g. from a table
//
// A name the list does not hold, or parameters other than its own in its order, stops the
// compile with "analytics event not in the catalogue".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/services.h"

namespace pp {

struct EventSpec {
  std::string_view name;
  std::array<std::string_view, 5> params{};  // the first `count` are used
  bool value_only = false;                   // one value without a parameter name
  int count() const {
    int n = 0;
    while (n < 5 && !params[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
  }
};

// One entry per parameter set: "performance" is sent with one of four parameters.
inline constexpr EventSpec kEventCatalogue[] = {
    // ---- Start-up ----
    {"my_user_id", {}, true},
    {"last_start", {"hours"}},
    {"game_start", {"number"}},
    {"landscape_on_start", {"landscape"}},
    {"language", {"code_to_integer"}},
    {"region", {"code_to_integer"}},
    {"phone_size", {"width", "height", "diagonal"}},
    {"ipad"},
    {"iphone"},
    {"AB - ads_time_70"},
    {"AB - ads_time_120"},
    {"AB - bonus_time_9h"},
    {"AB - bonus_time_6h"},
    {"AB - bonus_time_3h"},
    {"AB - bonus_time_20m"},
    {"AB - bonus_time_first_30m"},
    {"AB - bonus_time_first_5m"},
    {"AB - tutorial_item_effect_true"},
    {"AB - tutorial_item_effect_false"},
    {"AB - skill_easy"},
    {"AB - skill_normal"},
    {"AB - skill_hard"},
    {"AB - tnt_fallback_always"},
    {"AB - tnt_fallback_normal"},
    {"AB - dobule_abird_tut_true"},
    {"AB - dobule_abird_tut_false"},
    {"AB - abird_fallback_normal"},
    {"AB - abird_fallback_first3"},
    {"AB - abird_fallback_always"},
    {"file corrupted"},
    {"performance", {"start_number"}},
    {"force_portrait", {"wait_time", "performance"}},
    {"notification_cancel"},
    {"notification_push"},
    {"start_from_notification", {"bonus", "text_id"}},
    // ---- Screen ----
    {"landscape_on_rotate", {"landscape"}},
    // ---- Main menu, map and menus ----
    {"start button"},
    {"start tutorial button"},
    {"tutorial_time", {"level", "time"}},
    {"swipe", {"0=swipe 1=button", "from", "to", "difference"}},
    {"pausemenu enter"},
    {"pausemenu continue button"},
    {"pausemenu restart button"},
    {"level_failed", {"lvlnum", "play_number", "lvltime"}},
    {"rock arany", {"num"}},
    {"retry", {"level"}},
    {"level_completed", {"lvlnum", "play_number", "lvltime", "stars", "plus_stars"}},
    {"ruvo_fire", {"level", "number", "arany (%)"}},
    {"bonus_level", {"type", "play_number", "lvltime", "win"}},
    {"facebook_button", {"type"}},
    // ---- Level run ----
    {"performance", {"level_start"}},
    {"level_start", {"level", "count"}},
    {"performance", {"corrected_down_to"}},
    {"performance", {"corrected_up_to"}},
    {"fly", {"heal"}},
    {"time_bonus_used"},
    {"time_bonus_missed"},
    {"classic mode:on"},
    {"classic mode", {"point", "record"}},
    // ---- Weapons ----
    {"first stone"},
    {"first tomato"},
    {"first bomb"},
    {"first tnt"},
    {"tnt hit"},
    {"tnt vasoszlop"},
    {"tnt miss"},
    {"first angry bird"},
    {"angry_ruvo", {"success"}},
    // ---- Tutorials ----
    {"tutorial(rock) start"},
    {"tutorial(angry-bird) start"},
    {"tutorial(tomato) start"},
    {"tutorial(plants-vs-zombies) start"},
    {"tutorial(fruit-ninja) start"},
    {"tutorial(fly) start"},
    {"tutorial(tnt) start"},
    {"tutorial(rock) action"},
    {"tutorial(bomb) action"},
    {"tutorial(tomato) action"},
    // ---- Advertisements ----
    {"adreel_ad_show(request)", {"seconds_from_last_ad(request)"}},
    {"adreel_ad_show(show)", {"seconds_from_last_ad(show)", "ad_number", "ad_number_all", "video"}},
    {"adreel_ad_rate", {"success"}},
};

// True when the catalogue holds the name with exactly these parameter names, in this order.
constexpr bool catalogued(std::string_view name,
                          const std::string_view* params,
                          int count,
                          bool value_only = false) {
  for (const EventSpec& e : kEventCatalogue) {
    if (e.name != name || e.value_only != value_only) continue;
    int n = 0;
    while (n < 5 && !e.params[static_cast<std::size_t>(n)].empty()) ++n;
    if (n != count) continue;
    bool same = true;
    for (int i = 0; i < n; ++i) same = same && e.params[static_cast<std::size_t>(i)] == params[i];
    if (same) return true;
  }
  return false;
}

// A sent event as the report shows it, checked at run time (the tests read reports with it).
bool catalogue_allows(const std::string& name, const Analytics::Params& params);
bool catalogue_allows_value(const std::string& name);

// A string literal usable as a template argument.
template <std::size_t N>
struct EventText {
  char text[N]{};
  consteval EventText(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// Reached only when a name is not in the catalogue: not constexpr, so the compile stops here.
void analytics_event_not_in_the_catalogue();

// A name without parameters, checked when it is made: tables of events hold these.
class EventName {
 public:
  constexpr EventName() = default;  // no event
  consteval EventName(const char* name) : name_(name) {  // NOLINT: implicit by design
    if (!catalogued(name_, nullptr, 0)) analytics_event_not_in_the_catalogue();
  }
  constexpr std::string_view view() const { return name_; }
  constexpr bool empty() const { return name_.empty(); }

 private:
  std::string_view name_;
};

inline void send_event(Ctx& ctx, EventName name) {
  ctx.analytics->event(std::string(name.view()));
}

template <EventText Name, EventText... Params, class... Values>
void send_event(Ctx& ctx, Values... values) {
  static_assert(sizeof...(Params) == sizeof...(Values), "one value per parameter");
  static constexpr std::array<std::string_view, sizeof...(Params) + 1> names{Params.view()..., ""};
  static_assert(catalogued(Name.view(), names.data(), static_cast<int>(sizeof...(Params))),
                "analytics event not in the catalogue");
  if constexpr (sizeof...(Params) == 0) {
    ctx.analytics->event(std::string(Name.view()));
  } else {
    ctx.analytics->event(std::string(Name.view()),
                         {{std::string(Params.view()), static_cast<double>(values)}...});
  }
}

// "my_user_id": one value and no parameter name.
template <EventText Name>
void send_event_value(Ctx& ctx, double value) {
  static_assert(catalogued(Name.view(), nullptr, 0, true), "analytics event not in the catalogue");
  ctx.analytics->event_value(std::string(Name.view()), value);
}

}  // namespace pp

#include "services/notifications.h"

#include <charconv>
#include <cmath>

#include "platform/engine/clock.h"
#include "platform/engine/device.h"
#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "services/tuning.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/save_keys.h"

namespace pp {

namespace {

constexpr const char* kGeneralMessages[] = {
    "It\u2019s time you played some Pobbin Pummel! Click to play.",
    "Pobbin deserves your bombs! Click to play.",
    "Come and kick Pobbin in the bum-bum! Click to play.",
    "Come, blast Pobbin\u2019s feathers off! Click to play.",
};
constexpr const char* kBonusMessages[] = {
    "Bonus level unlocked! Beat it for an extra star!",
    "The bonus level awaits you! Get an extra star!",
    "Hello? Anyone there? Bonus. Extra star. Play!",
};

// The texts are drawn from a stream of their own, seeded with the run's seed: the schedule
// is made when the start-up test ends, whose frame depends on the device's speed, and must
// not shift the random numbers the game draws after it.
constexpr uint64_t kTextStreamSalt = 0x6e6f74696669;

// Schedules one and records its due time as the k-th entry of the save's section.
struct Scheduler {
  Ctx& ctx;
  SaveStore& store;
  double now;
  Random texts;
  int64_t k = 0;

  void add(double due, int text_id) {
    ctx.notifications->schedule(due, kNotificationTitle, notification_message(text_id),
                                kNotificationPayloadPrefix + std::to_string(text_id));
    save_write(store, save::notif.at(k), due);
    ++k;
    send_event(ctx, "notification_push");
  }
  void general(double days) {
    add(datetime::add_days(now, days),
        static_cast<int>(std::floor(texts.random(tuning::kGeneralTextDraw))));
  }
};

// Android hands over any notification's payload, even one long gone: only a notification
// that fell due in the last 45 minutes counts as having opened the game.
bool recently_due(Ctx& ctx) {
  SaveAccess file(ctx);
  const double now = ctx.clock->now();
  for (int64_t n = 0; n < tuning::kNotificationSlotsChecked; ++n) {
    const double since = datetime::minutes_span(save_read(file.store(), save::notif.at(n)), now);
    if (since > 0 && since < tuning::kNotificationOpenWindowMinutes) return true;
  }
  return false;
}

}  // namespace

std::string notification_message(int text_id) {
  if (text_id >= 0 && text_id < 4) return kGeneralMessages[text_id];
  const int bonus = text_id - tuning::kBonusTextIdFirst;
  if (bonus >= 0 && bonus < 3) return kBonusMessages[bonus];
  return {};
}

std::optional<int> notification_text_id(const std::string& payload) {
  const std::string_view prefix = kNotificationPayloadPrefix;
  if (!payload.starts_with(prefix) || payload.size() == prefix.size()) return std::nullopt;
  int id = 0;
  const char* first = payload.data() + prefix.size();
  const char* last = payload.data() + payload.size();
  const auto [end, error] = std::from_chars(first, last, id);
  if (error != std::errc{} || end != last || id < 0) return std::nullopt;
  return id;
}

void notifications(Ctx& ctx) {
  for (const PendingNotification& n : ctx.notifications->pending()) {
    ctx.notifications->cancel(n.id);
    send_event(ctx, "notification_cancel");
  }
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  Scheduler s{ctx, file.store(), ctx.clock->now(), {}};
  s.texts.seed(ctx.rng->clock_seed ^ kTextStreamSalt);
  const bool first_run = g.play_number == 0;
  if (first_run) s.general(tuning::kFirstRunReminderDays);
  const double bonus_hours = first_run ? g.bonus_plus_time_hour_first : g.bonus_plus_time_hour;
  s.add(datetime::add_minutes(s.now, bonus_hours * 60),
        tuning::kBonusTextIdFirst +
            static_cast<int>(std::floor(s.texts.random(tuning::kBonusTextDraw))));
  for (double days : tuning::kReminderDays) s.general(days);
  save_write_count(file.store(), save::notif_num, s.k);
}

void notifications_event(Ctx& ctx, const std::string& payload) {
  const DeviceFacts& facts = ctx.device->facts();
  const bool android = facts.os == "android";
  if (android && !recently_due(ctx)) return;
  int ios_major = 0;
  std::from_chars(facts.os_version.data(), facts.os_version.data() + facts.os_version.size(),
                  ios_major);
  if (!android && !(facts.os == "ios" && ios_major >= 8)) return;
  // A payload that is not one of ours says nothing about which notification it was.
  const std::optional<int> id = notification_text_id(payload);
  if (!id) return;
  const bool bonus = *id >= tuning::kBonusTextIdFirst;
  if (bonus) ctx.g->go_to_lvl_select = true;
  send_event<"start_from_notification", "bonus", "text_id">(ctx, bonus ? 1 : 0, *id);
}

}  // namespace pp

/*
 * Tests the reminders the game schedules at each start and what happens when it is opened from
 * one. notifications cancels the old schedule, makes a new one and saves each due time;
 * notifications_event later reads the payload, and on Android those saved times, to decide whether
 * to report the start and head for the map. Most tests call these directly on a fake game, and the
 * last runs the real program twice on one data directory.
 */
#include "services/notifications.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/clock.h"
#include "shell/game_state.h"
#include "shell/save_keys.h"
#include "support/fakes.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

using testing::TestGame;
namespace fs = std::filesystem;

// Clock values count in days, so a minute is 1/1440.
constexpr double kMinute = 1.0 / 1440;

// Save key of the nth due time, numbered from 0 in scheduling order.
std::string notif_key(int n) {
  return "notif_" + std::to_string(n);
}

// Due times after now, in days, in scheduling order.
std::vector<double> due_days(const TestGame& t) {
  // The order is that of scheduling, not of due time: on a first run the one-day reminder comes
  // before the 30-minute bonus.
  std::vector<double> out;
  for (const PendingNotification& n : t.notifications.pending())
    out.push_back(n.due - t.clock.now_);
  return out;
}

TEST(Notifications, TheFirstRunSchedulesSevenFromNowAndKeepsTheirDueTimes) {
  TestGame t;
  // Zero marks the first run, which takes its bonus delay from bonus_plus_time_hour_first: 0.5
  // hours gives the 30 minutes expected second.
  t.g.play_number = 0;
  t.g.bonus_plus_time_hour_first = 0.5;
  notifications(t.ctx);
  const std::vector<double> days = due_days(t);
  const std::vector<double> expected = {1, 30 * kMinute, 3, 7, 14, 30, 60};
  ASSERT_EQ(days.size(), expected.size());
  for (size_t i = 0; i < days.size(); ++i) {
    EXPECT_NEAR(days[i], expected[i], 1e-9) << i;
    // The save holds absolute due times, not delays, so that a later start can compare them with
    // its own clock.
    EXPECT_NEAR(t.saved_real(kNotificationsSection, notif_key(static_cast<int>(i))),
                t.clock.now_ + expected[i], 1e-9);
  }
  EXPECT_EQ(t.saved_real(kNotificationsSection, "notif_num"), 7);
  EXPECT_EQ(t.analytics.count("notification_push"), 7);
  EXPECT_EQ(t.analytics.count("notification_cancel"), 0);

  // Title, message and payload belong together; the second is the bonus one.
  const std::vector<PendingNotification> pending = t.notifications.pending();
  // Which text gets picked is left open. The id is read back from the payload and must lie in the
  // right range, 100 to 102 for the bonus and up to 3 for the rest, and the message must be the
  // one for that id.
  for (size_t i = 0; i < pending.size(); ++i) {
    const PendingNotification& n = pending[i];
    EXPECT_EQ(n.title, "Pobbin Pummel");
    const std::optional<int> id = notification_text_id(n.payload);
    ASSERT_TRUE(id) << n.payload;
    if (i == 1) {
      EXPECT_GE(*id, 100);
      EXPECT_LE(*id, 102);
    } else {
      EXPECT_LE(*id, 3);
    }
    EXPECT_EQ(n.message, notification_message(*id));
  }
}

TEST(Notifications, ALaterStartReplacesTheScheduleWithSixAndLeavesTheSeventhEntry) {
  TestGame t;
  t.g.play_number = 0;
  notifications(t.ctx);
  // The seventh entry, counting from 0; kept to show below that the shorter second schedule does
  // not touch it.
  const double old_last = t.saved_real(kNotificationsSection, notif_key(6));
  // Forgets the first start's seven pushes, so the counts below belong to the second start alone.
  t.analytics.events.clear();

  t.clock.now_ += 2;  // two days on
  t.g.play_number = 1;
  t.g.bonus_plus_time_hour = 6;
  notifications(t.ctx);
  // All seven are cancelled, including the one-day reminder whose time has already passed.
  EXPECT_EQ(t.analytics.count("notification_cancel"), 7);
  EXPECT_EQ(t.analytics.count("notification_push"), 6);
  const std::vector<double> days = due_days(t);
  // A later start has no one-day reminder and puts the bonus first: 6 hours is 360 minutes, or
  // 0.25 days.
  const std::vector<double> expected = {6 * 60 * kMinute, 3, 7, 14, 30, 60};
  ASSERT_EQ(days.size(), expected.size());
  for (size_t i = 0; i < days.size(); ++i) EXPECT_NEAR(days[i], expected[i], 1e-9) << i;
  EXPECT_EQ(t.saved_real(kNotificationsSection, "notif_num"), 6);
  // Six new entries overwrite keys 0 to 5, so key 6 still holds the old time. notif_num, now 6,
  // tells how many entries are current.
  EXPECT_EQ(t.saved_real(kNotificationsSection, notif_key(6)), old_last);
}

TEST(Notifications, MessagesAndPayloads) {
  EXPECT_EQ(notification_message(0),
            "It\u2019s time you played some Pobbin Pummel! Click to play.");
  EXPECT_EQ(notification_message(3), "Come, blast Pobbin\u2019s feathers off! Click to play.");
  EXPECT_EQ(notification_message(102), "Hello? Anyone there? Bonus. Extra star. Play!");
  // An id without a text gives an empty message.
  EXPECT_EQ(notification_message(4), "");
  struct Case {
    const char* payload;
    std::optional<int> id;
  };
  // A payload counts only if the prefix is followed by digits right to its end. No digits,
  // trailing letters, a minus sign or a number too large for an int all give no id.
  const Case cases[] = {{"vuxo_0", 0},
                        {"vuxo_101", 101},
                        {"vuxo_", std::nullopt},
                        {"vuxo_1x", std::nullopt},
                        {"1", std::nullopt},
                        {"vuxo_-3", std::nullopt},
                        {"vuxo_99999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(notification_text_id(c.payload), c.id) << c.payload;
}

TEST(Notifications, AStartFromOneIsReportedWhereTheSystemVouchesForIt) {
  struct Case {
    const char* what;
    const char* os;
    const char* version;
    std::optional<double> due_minutes_ago;  // Android's record of a due notification
    const char* payload;
    bool reported;
    int bonus;
  };
  // iOS 16 is believed on the payload alone, iOS 7.1 and the desktop not at all. Android also
  // needs a saved due time in the recent past: 10 minutes ago is accepted, 50 is not, and -5 means
  // due five minutes from now.
  const Case cases[] = {
      {"iOS bonus", "ios", "16.0", std::nullopt, "vuxo_101", true, 1},
      {"iOS reminder", "ios", "16.0", std::nullopt, "vuxo_2", true, 0},
      {"iOS before 8", "ios", "7.1", std::nullopt, "vuxo_101", false, 0},
      {"desktop", "windows", "10.0", std::nullopt, "vuxo_101", false, 0},
      {"Android, due 10 minutes ago", "android", "13", 10, "vuxo_100", true, 1},
      {"Android, due 50 minutes ago", "android", "13", 50, "vuxo_100", false, 0},
      {"Android, not due yet", "android", "13", -5, "vuxo_100", false, 0},
      {"a payload not ours", "ios", "16.0", std::nullopt, "promo", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    t.device.facts_.os = c.os;
    t.device.facts_.os_version = c.version;
    // Entry 3 is filled with no schedule made and no tie to the payload's text id, so the match
    // must rest on the time alone.
    if (c.due_minutes_ago)
      t.save_real(kNotificationsSection, notif_key(3), t.clock.now_ - *c.due_minutes_ago * kMinute);
    notifications_event(t.ctx, c.payload);
    EXPECT_EQ(t.analytics.count("start_from_notification"), c.reported ? 1 : 0);
    if (!c.reported) {
      // An unreported start must leave the game's course alone, even when its payload names a
      // bonus.
      EXPECT_FALSE(t.g.go_to_lvl_select);
      continue;
    }
    const auto& e = t.analytics.find("start_from_notification");
    EXPECT_EQ(e.param("bonus"), c.bonus);
    // Safe to dereference: the rows marked as reported all have a payload that yields an id.
    EXPECT_EQ(e.param("text_id"), *notification_text_id(c.payload));
    // A plain reminder is reported too, but only a bonus one sends the player to the map.
    EXPECT_EQ(t.g.go_to_lvl_select, c.bonus == 1);
  }
}

// Two starts of a phone: the second, 40 minutes later, opened from the bonus notification
// that fell due 10 minutes before, goes to the map once the start-up test ends.
TEST(NotificationsRun, APhoneOpenedFromTheBonusNotificationGoesToTheMap) {
  testing::TempDir temp;
  const fs::path& dir = temp.path();
  const std::string common =
      "--headless --no-draw --seed 1 --device phone --frames " +
      std::to_string(200 + testing::kSplashFrames) + " --assets " POBBIN_TEST_ASSET_DIR
      " --data-dir " +
      (dir / "data").string();
  // Both starts share the data directory, so the second finds the due times saved by this one.
  testing::GameRun first = testing::run_game(common + " --now 2026-12-23T10:00:00");
  ASSERT_EQ(first.exit_code, 0) << first.output;
  const std::string ini = testing::read_file(dir / "data" / "data.ini");
  // The rest depends on this group: its bonus falls due at 10:30, ten minutes before the second
  // start at 10:40. Should seed 1 ever draw another group, the test stops here instead of failing
  // obscurely later.
  ASSERT_NE(ini.find("AB_TEST_bonus_first_time=\"A\""), std::string::npos) << "the 30-minute group";

  testing::GameRun second = testing::run_game(
      common + " --now 2026-12-23T10:40:00 --notification vuxo_101 --analytics " +
      (dir / "a.jsonl").string() + " --dump-state " + (dir / "end.json").string());
  ASSERT_EQ(second.exit_code, 0) << second.output;
  const std::string a = testing::read_file(dir / "a.jsonl");
  EXPECT_NE(a.find(R"("name": "start_from_notification", "params": {"bonus": 1, "text_id": 101})"),
            std::string::npos)
      << a;
  const auto end = nlohmann::json::parse(testing::read_file(dir / "end.json"));
  // A missing entry reads as 0, so a run that never reached the map fails on the count instead of
  // throwing.
  EXPECT_EQ(end.at("entities").value("o_menu_lvl_select", 0), 1);
  // The request to go to the map is spent once the map is open.
  EXPECT_EQ(end.at("state").at("go_to_lvl_select"), 0);
}

}  // namespace
}  // namespace pp

#pragma once
// Local notifications: reminders to come back, and the bonus level's announcement. The
// platform delivers them; the save's "notifications" section keeps their due times.
#include <optional>
#include <string>

#include "platform/engine/context.h"

namespace pp {

inline constexpr const char* kNotificationTitle = "Pobbin Pummel";
inline constexpr const char* kNotificationPayloadPrefix = "vuxo_";

// The message of a text id (0 to 3 general, 100 to 102 bonus); empty for another id.
std::string notification_message(int text_id);
// The text id of a payload "vuxo_" + digits; none for anything else.
std::optional<int> notification_text_id(const std::string& payload);

// Cancels every pending notification and schedules this start's: a 1-day reminder on the
// first run, the bonus announcement, and reminders after 3, 7, 14, 30 and 60 days.
void notifications(Ctx& ctx);

// The program was opened from a notification with this payload. A bonus one sends the
// player to the level-select map once the start-up test ends (go_to_lvl_select).
void notifications_event(Ctx& ctx, const std::string& payload);

}  // namespace pp

#pragma once
// The save file data.ini: its sections, short transactions on it, and the functions that own
// its guarded records (the level records, the bonus-level record, the bonus-weapon states)
// and its counters (weapon statistics, play counts).
//
// Guarded records carry a salted MD5 digest; one that fails its check is reset to the empty
// record and the player sees "file corrupted.:(". Keys the game does not know are kept
// (the store writes back every line it read).
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/store.h"

namespace pp {

struct GameState;

// ---- Sections and texts of the file ----
inline constexpr const char* kSection = "Section";  // settings, counters and flags
inline constexpr const char* kStatsSection = "stats";
inline constexpr const char* kLevelSection = "level";
inline constexpr const char* kMapSection = "map";
inline constexpr const char* kBonusWeaponsSection = "bonus_weapons";
inline constexpr const char* kNotificationsSection = "notifications";
inline constexpr const char* kFileCorruptedMessage = "file corrupted.:(";

// One short access to data.ini: opens it on construction and writes it back on close() or
// destruction. A failed write-back is told to the player as a notice; the game goes on.
// Never nest two accesses: opening the store again closes the first one.
class SaveAccess {
 public:
  explicit SaveAccess(Ctx& ctx);
  ~SaveAccess() { close(); }
  SaveAccess(const SaveAccess&) = delete;
  SaveAccess& operator=(const SaveAccess&) = delete;

  SaveStore* operator->() const { return &store_; }
  SaveStore& store() const { return store_; }
  void close();

 private:
  Ctx& ctx_;
  SaveStore& store_;
};

// A setting flag as the game reads it: any stored value other than 0 is 1.
double read_setting_flag(const SaveStore& store, const std::string& key, double def);

// ---- Digests (the recipes of the guard, with the game's salt and labels) ----
std::string level_digest(const std::string& salt, double level, double stars, double time);
std::string bonus_digest(const std::string& salt, double stars, double time);
std::string bonus_weapons_digest(const GameState& g);  // with g's salt, HASH_PASSWORD

// ---- Stars and records ----
// 1, 2 or 3: the stars that this time used (seconds) earns on the level (1 to 12).
double get_stars(double level, double time_used);
// Checks and repairs every level record and the bonus record, creates the bonus record when
// there is none, sets bonus_stars and bonus_time, and returns levels 1-24's stars plus the
// bonus stars.
double get_number_of_stars(Ctx& ctx);
// One more bonus star when win is 1; in any case the bonus level locks again for
// bonus_plus_time_hour hours. bonus_time is left for the next get_number_of_stars to load.
void bonus_level_add_star(Ctx& ctx, double win);

// The stored result of a won level, updated with this win.
struct WinRecord {
  double stars = 0;      // stars now held
  double old_stars = 0;  // stars held before this win (0 after a failed check)
};
// Stores the best of this win (time_used_in_level) and the level's record; lowers
// time_used_in_level to the best time, or sets it to -1 when the stored record failed its
// check (the player must dismiss "file corrupted.:(").
WinRecord level_record_win(Ctx& ctx, double level);
// The stars a level's map panel shows; a record that fails its check is reset and shows 0.
double level_record_read(Ctx& ctx, double level);

// ---- Bonus weapons ----
// Reads the five states into the game state and checks their digest; on a failure all go
// back to "waiting" and the five awarding tutorials are enabled again.
void bonus_weapons_read(Ctx& ctx);
void bonus_weapons_write(Ctx& ctx);

// ---- Counters ----
// The eight weapon-use counters of section "stats", read into the game state and written.
void read_stats(const SaveStore& store, GameState& g);
void save_stat(Ctx& ctx);
// How often the level was started; -1 for a negative level. Served from a cache that is
// loaded from the file when it is not valid.
double level_play_number(Ctx& ctx, double level);
// Counts one more start of the level (ignored for a negative level).
void level_play_number_add(Ctx& ctx, double level);

}  // namespace pp

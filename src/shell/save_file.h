#pragma once
// The save file data.ini: its sections, short transactions on it, and the functions that own
// its guarded records (the level records, the bonus-level record, the bonus-weapon states)
// and its counters (weapon statistics, play counts).
//
// Guarded records carry a salted MD5 digest; one that fails its check is reset to the empty
// record and the player sees "file corrupted.:(". Keys the game does not know are kept
// (the store writes back every line it read).
#include <cstdint>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/store.h"
#include "shell/save_keys.h"

namespace pp {

struct GameState;

// The keys of the file are declared in save_keys.h.
inline constexpr const char* kFileCorruptedMessage = "file corrupted.:(";

// One short access to data.ini. The outermost access opens the file on construction and
// writes it back on close() or destruction; a failed write-back is told to the player as a
// notice and the game goes on. An access made while another is open joins it: it works on
// the same open file and its close() only leaves, so a function that opens an access may
// call another that does, no write is lost, and the file is read and written once.
class SaveAccess {
 public:
  explicit SaveAccess(Ctx& ctx);
  ~SaveAccess() { close(); }
  SaveAccess(const SaveAccess&) = delete;
  SaveAccess& operator=(const SaveAccess&) = delete;

  SaveStore* operator->() const { return &store(); }
  SaveStore& store() const;
  void close();

 private:
  Ctx& ctx_;
  SaveStore& store_;
  bool outermost_;  // this access opened the store and writes it back
  bool open_ = true;
};

// ---- Digests (the recipes of the guard, with the game's salt and labels) ----
// The stars are digested as stored: a fraction never matches the digest of a whole number.
std::string level_digest(const std::string& salt, int64_t level, double stars, double time);
std::string bonus_digest(const std::string& salt, double stars, double time);
std::string bonus_weapons_digest(const GameState& g);  // with g's salt, HASH_PASSWORD

// ---- Stars and records ----
// 1, 2 or 3: the stars that this time used (seconds) earns on the level (1 to 12).
int get_stars(int64_t level, double time_used);
// Checks and repairs every level record and the bonus record, creates the bonus record when
// there is none, sets bonus_stars and bonus_time, and returns levels 1-24's stars plus the
// bonus stars.
int64_t get_number_of_stars(Ctx& ctx);
// One more bonus star for a win; in any case the bonus level locks again for
// bonus_plus_time_hour hours. bonus_time is left for the next get_number_of_stars to load.
void bonus_level_add_star(Ctx& ctx, bool win);

// The stored result of a won level, updated with this win.
struct WinRecord {
  int64_t stars = 0;      // stars now held
  int64_t old_stars = 0;  // stars held before this win (0 after a failed check)
};
// Stores the best of this win (time_used_in_level) and the level's record; lowers
// time_used_in_level to the best time, or sets it to -1 when the stored record failed its
// check (the player must dismiss "file corrupted.:(").
WinRecord level_record_win(Ctx& ctx, int64_t level);
// The stars a level's map panel shows; a record that fails its check is reset and shows 0.
int64_t level_record_read(Ctx& ctx, int64_t level);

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
int64_t level_play_number(Ctx& ctx, int64_t level);
// Counts one more start of the level (ignored for a negative level).
void level_play_number_add(Ctx& ctx, int64_t level);

}  // namespace pp

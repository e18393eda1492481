#include "shell/save_file.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/number_text.h"
#include "platform/engine/services.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/save_digest_settings.h"

namespace pp {

namespace {

constexpr int kGuardedLevels = 24;  // levels 1 to 24 are counted and verified
constexpr const char* kCheaterCheck = "you_are_a_cheater.:(";
constexpr EventName kFileCorruptedEvent{"file corrupted"};
constexpr const char* kFirstRepairDone = "no";  // "first" once the silent first repair is made

// The stars of a record that passed its check: whole, as the game writes them.
int64_t checked_stars(double stars) {
  return std::llround(stars);
}

// A record with no stars and no time is empty: never verified, whatever its check holds.
bool empty_record(double stars, double time) {
  return stars == 0 && time == -1;
}

// A record that is not empty and whose stored check is not its digest; stars and time as stored.
bool level_record_fails(
    const SaveStore& store, const std::string& salt, int64_t n, double stars, double time) {
  return !empty_record(stars, time) &&
         level_digest(salt, n, stars, time) != save_read_text(store, save::check.at(n));
}

// A level record as stored, for its check.
struct StoredRecord {
  double stars, time;
};
StoredRecord stored_level_record(const SaveStore& store, int64_t n) {
  return {save_read_stored(store, save::star.at(n)), save_read_stored(store, save::time.at(n))};
}

// The player's notice that a guard failed. The star count and the bonus weapons also report
// it to analytics; the win and the map panels, whose box must be dismissed, do not.
void tell_corrupted(Ctx& ctx, bool modal) {
  ctx.messages->show(kFileCorruptedMessage, modal);
  if (!modal) send_event(ctx, kFileCorruptedEvent);
}

void write_level_record(
    SaveStore& store, int64_t n, double stars, double time, const std::string& check) {
  save_write(store, save::star.at(n), stars);
  save_write(store, save::time.at(n), time);
  save_write_text(store, save::check.at(n), check);
}

void write_bonus_record(SaveStore& store, const std::string& salt, double stars, double time) {
  save_write(store, save::star_bonus, stars);
  save_write(store, save::time_bonus, time);
  save_write_text(store, save::check_bonus, bonus_digest(salt, stars, time));
}

// The five bonus-weapon states, by key, in the order of their digest.
std::array<std::pair<const SaveKey*, std::string*>, 5> bonus_weapons(GameState& g) {
  return {{{&save::bonus_bomb, &g.bonus_bomb},
           {&save::bonus_abird, &g.bonus_abird},
           {&save::bonus_tnt, &g.bonus_tnt},
           {&save::bonus_fruit, &g.bonus_fruit},
           {&save::bonus_plant, &g.bonus_plant}}};
}

void write_bonus_weapons(SaveStore& store, GameState& g) {
  for (const auto& [key, state] : bonus_weapons(g)) save_write_text(store, *key, *state);
  save_write_text(store, save::bonus_weapons_hash, bonus_weapons_digest(g));
}

// Tutorials that award a bonus weapon: run again when the weapons are reset.
void enable_awarding_tutorials(SaveStore& store, GameState& g) {
  const std::array<std::pair<const SaveKey*, bool*>, 5> tutorials = {
      {{&save::tutorial_rock, &g.tut_rock},
       {&save::tutorial_abird, &g.tut_abird},
       {&save::tutorial_plants, &g.tut_plants},
       {&save::tutorial_fruit, &g.tut_fruit},
       {&save::tutorial_tnt, &g.tut_tnt}}};
  for (const auto& [key, flag] : tutorials) {
    *flag = true;  // the default of a tutorial flag: still to be shown
    save_reset(store, *key);
  }
}

// The eight weapon-use counters of section "stats", by key.
constexpr std::array<std::pair<const SaveKey*, int64_t GameState::*>, 8> kStatCounters = {{
    {&save::stat_ruvo, &GameState::stat_ruvo},
    {&save::stat_rock, &GameState::stat_rock},
    {&save::stat_bomb, &GameState::stat_bomb},
    {&save::stat_tomato, &GameState::stat_tomato},
    {&save::stat_tnt, &GameState::stat_tnt},
    {&save::stat_fruit, &GameState::stat_fruit},
    {&save::stat_abird, &GameState::stat_abird},
    {&save::stat_zombies, &GameState::stat_zombies},
}};

void load_play_counts(Ctx& ctx) {
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  for (int n = 0; n < kPlayCountLevels; ++n)
    g.level_play_number_data[static_cast<size_t>(n)] =
        save_read_count(file.store(), save::level_play_count.at(n));
  g.level_play_number_valid = true;
}

}  // namespace

// ---- Transactions ----

SaveAccess::SaveAccess(Ctx& ctx) : ctx_(ctx), store_(*ctx.store), outermost_(!store_.is_open()) {
  if (outermost_) store_.open();
}

SaveStore& SaveAccess::store() const {
  assert(open_ && "a closed save access is used");
  return store_;
}

void SaveAccess::close() {
  if (!open_) return;
  open_ = false;
  if (!outermost_) return;
  if (!store_.close())
    ctx_.messages->show("Your progress could not be saved: " + store_.last_error(), false);
  if (std::optional<std::string> notice = store_.take_notice()) ctx_.messages->show(*notice, false);
}

// ---- Digests ----

// Whole numbers as plain digits ("-1"); any fraction is kept, so a non-whole value never
// matches a digest written for a whole one.
std::string level_digest(const std::string& salt, int64_t level, double stars, double time) {
  return md5_utf16(std::to_string(level) + POBBIN_HASH_LABEL_1 + format_number(stars) +
                   POBBIN_HASH_LABEL_2 + format_number(std::round(time)) + POBBIN_HASH_LABEL_3 +
                   salt);
}

// The time is a date-time rounded to the whole day: the digest fixes only the day.
std::string bonus_digest(const std::string& salt, double stars, double time) {
  return md5_utf16(POBBIN_HASH_LABEL_4 + format_number(stars) + POBBIN_HASH_LABEL_2 +
                   format_number(std::round(time)) + POBBIN_HASH_LABEL_3 + salt);
}

std::string bonus_weapons_digest(const GameState& g) {
  return md5_utf16(g.HASH_PASSWORD + POBBIN_HASH_LABEL_5 + g.bonus_bomb + POBBIN_HASH_LABEL_6 +
                   g.bonus_abird + POBBIN_HASH_LABEL_7 + g.bonus_tnt + POBBIN_HASH_LABEL_8 +
                   g.bonus_fruit + POBBIN_HASH_LABEL_9 + g.bonus_plant);
}

// ---- Stars and records ----

int get_stars(int64_t level, double time_used) {
  if (time_used > get_2star(level - 1)) return 1;
  if (time_used > get_3stars(level - 1)) return 2;
  return 3;
}

int64_t get_number_of_stars(Ctx& ctx) {
  GameState& g = *ctx.g;
  const double now = ctx.clock->now();
  bool corrupted = false;
  int64_t sum = 0;
  SaveAccess file(ctx);
  for (int n = 1; n <= kGuardedLevels; ++n) {
    const StoredRecord stored = stored_level_record(file.store(), n);
    if (level_record_fails(file.store(), g.HASH_PASSWORD, n, stored.stars, stored.time)) {
      corrupted = true;
      write_level_record(file.store(), n, 0, -1, kCheaterCheck);
    } else {
      sum += checked_stars(save_read(file.store(), save::star.at(n)));
    }
  }

  double bonus_stars = save_read_stored(file.store(), save::star_bonus);
  double bonus_time = save_read_stored(file.store(), save::time_bonus);
  if (empty_record(bonus_stars, bonus_time)) {
    // The first call on a fresh file starts the first, shorter wait.
    bonus_stars = 0;
    bonus_time = datetime::add_hours(now, g.bonus_plus_time_hour_first);
    write_bonus_record(file.store(), g.HASH_PASSWORD, bonus_stars, bonus_time);
  } else if (bonus_digest(g.HASH_PASSWORD, bonus_stars, bonus_time) !=
             save_read_text(file.store(), save::check_bonus)) {
    corrupted = true;
    bonus_stars = 0;
    bonus_time = datetime::add_hours(now, g.bonus_plus_time_hour);
    write_bonus_record(file.store(), g.HASH_PASSWORD, bonus_stars, bonus_time);
  } else {
    bonus_stars = save_read(file.store(), save::star_bonus);
    bonus_time = save_read(file.store(), save::time_bonus);
  }
  g.bonus_stars = checked_stars(bonus_stars);
  g.bonus_time = bonus_time;
  sum += g.bonus_stars;
  file.close();

  if (corrupted) tell_corrupted(ctx, false);
  return sum;
}

void bonus_level_add_star(Ctx& ctx, bool win) {
  SaveAccess file(ctx);  // the star count's check and this write: one read, one write-back
  get_number_of_stars(ctx);
  GameState& g = *ctx.g;
  if (win) g.bonus_stars += 1;
  write_bonus_record(file.store(), g.HASH_PASSWORD, static_cast<double>(g.bonus_stars),
                     datetime::add_hours(ctx.clock->now(), g.bonus_plus_time_hour));
}

WinRecord level_record_win(Ctx& ctx, int64_t level) {
  GameState& g = *ctx.g;
  const int won_stars = get_stars(level, g.time_used_in_level);

  SaveAccess file(ctx);
  const StoredRecord stored = stored_level_record(file.store(), level);
  WinRecord record;
  const bool corrupted =
      level_record_fails(file.store(), g.HASH_PASSWORD, level, stored.stars, stored.time);
  if (corrupted) {
    // An edited record also costs this win: the level starts again from the empty record.
    g.time_used_in_level = -1;
  } else {
    const double stored_time = save_read(file.store(), save::time.at(level));
    if (stored_time != -1) g.time_used_in_level = std::min(g.time_used_in_level, stored_time);
    record.old_stars = checked_stars(save_read(file.store(), save::star.at(level)));
    record.stars = std::max<int64_t>(won_stars, record.old_stars);
  }
  const double time = std::round(g.time_used_in_level);
  const auto stars = static_cast<double>(record.stars);
  write_level_record(file.store(), level, stars, time,
                     level_digest(g.HASH_PASSWORD, level, stars, time));
  file.close();

  if (corrupted) tell_corrupted(ctx, true);
  return record;
}

int64_t level_record_read(Ctx& ctx, int64_t level) {
  SaveAccess file(ctx);
  const StoredRecord stored = stored_level_record(file.store(), level);
  const bool corrupted =
      level_record_fails(file.store(), ctx.g->HASH_PASSWORD, level, stored.stars, stored.time);
  if (corrupted) write_level_record(file.store(), level, 0, -1, "");
  const int64_t stars = checked_stars(save_read(file.store(), save::star.at(level)));
  file.close();

  if (!corrupted) return stars;
  tell_corrupted(ctx, true);
  return 0;
}

// ---- Bonus weapons ----

void bonus_weapons_read(Ctx& ctx) {
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  for (const auto& [key, state] : bonus_weapons(g)) *state = save_read_text(file.store(), *key);
  if (bonus_weapons_digest(g) == save_read_text(file.store(), save::bonus_weapons_hash)) return;

  for (const auto& [key, state] : bonus_weapons(g)) *state = key->text_default;
  write_bonus_weapons(file.store(), g);
  enable_awarding_tutorials(file.store(), g);
  // A fresh file has no digest yet: its first repair is the normal path and says nothing.
  const bool first = save_read_text(file.store(), save::bonus_weapons_first) ==
                     save::bonus_weapons_first.text_default;
  if (first) save_write_text(file.store(), save::bonus_weapons_first, kFirstRepairDone);
  file.close();
  if (!first) tell_corrupted(ctx, false);
}

void bonus_weapons_write(Ctx& ctx) {
  SaveAccess file(ctx);
  write_bonus_weapons(file.store(), *ctx.g);
}

// ---- Counters ----

void read_stats(const SaveStore& store, GameState& g) {
  for (const auto& [key, field] : kStatCounters) g.*field = save_read_count(store, *key);
}

void save_stat(Ctx& ctx) {
  SaveAccess file(ctx);
  for (const auto& [key, field] : kStatCounters)
    save_write_count(file.store(), *key, ctx.g->*field);
}

int64_t level_play_number(Ctx& ctx, int64_t level) {
  if (level < 0) return -1;
  if (level >= kPlayCountLevels) {
    // No map page goes this far; such a level is counted in the file alone.
    SaveAccess file(ctx);
    return save_read_count(file.store(), save::level_play_count.at(level));
  }
  if (!ctx.g->level_play_number_valid) load_play_counts(ctx);
  return ctx.g->level_play_number_data[static_cast<size_t>(level)];
}

void level_play_number_add(Ctx& ctx, int64_t level) {
  if (level < 0) return;
  SaveAccess file(ctx);  // one read serves the count and the write
  // Counted from the loaded cache, so a count never starts again from a stale entry.
  const int64_t count = level_play_number(ctx, level) + 1;
  GameState& g = *ctx.g;
  if (level < kPlayCountLevels) g.level_play_number_data[static_cast<size_t>(level)] = count;
  save_write_count(file.store(), save::level_play_count.at(level), count);
  g.level_play_number_valid = false;
}

}  // namespace pp

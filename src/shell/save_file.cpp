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
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/save_digest_settings.h"

namespace pp {

namespace {

constexpr int kGuardedLevels = 24;  // levels 1 to 24 are counted and verified
constexpr const char* kCheaterCheck = "you_are_a_cheater.:(";
constexpr const char* kFileCorruptedEvent = "file corrupted";
constexpr const char* kWaiting = "waiting";

// Beyond 2^53 a double no longer holds every whole number; an edited count is held to it.
constexpr double kLargestCount = 9007199254740992.0;  // 2^53

std::string n_key(const char* prefix, int64_t n) {
  return prefix + std::to_string(n);
}

// The stars of a record that passed its check: whole, as the game writes them.
int64_t checked_stars(double stars) {
  return std::llround(stars);
}

// A record with no stars and no time is empty: never verified, whatever its check holds.
bool empty_record(double stars, double time) { return stars == 0 && time == -1; }

// A record that is not empty and whose stored check is not its digest.
bool level_record_fails(const SaveStore& store, const std::string& salt, int64_t n, double stars,
                        double time) {
  return !empty_record(stars, time) &&
         level_digest(salt, n, stars, time) != store.read_string(kLevelSection, n_key("check", n), "");
}

// The player's notice that a guard failed. The star count and the bonus weapons also report
// it to analytics; the win and the map panels, whose box must be dismissed, do not.
void tell_corrupted(Ctx& ctx, bool modal) {
  ctx.messages->show(kFileCorruptedMessage, modal);
  if (!modal) ctx.analytics->event(kFileCorruptedEvent);
}

void write_level_record(SaveStore& store, int64_t n, double stars, double time,
                        const std::string& check) {
  store.write_real(kLevelSection, n_key("star", n), stars);
  store.write_real(kLevelSection, n_key("time", n), time);
  store.write_string(kLevelSection, n_key("check", n), check);
}

void write_bonus_record(SaveStore& store, const std::string& salt, double stars, double time) {
  store.write_real(kLevelSection, "star-bonus", stars);
  store.write_real(kLevelSection, "time-bonus", time);
  store.write_string(kLevelSection, "check-bonus", bonus_digest(salt, stars, time));
}

// The five bonus-weapon states, by key, in the order of their digest.
std::array<std::pair<const char*, std::string*>, 5> bonus_weapons(GameState& g) {
  return {{{"bomb", &g.bonus_bomb},
           {"abird", &g.bonus_abird},
           {"tnt", &g.bonus_tnt},
           {"fruit", &g.bonus_fruit},
           {"plant", &g.bonus_plant}}};
}

void write_bonus_weapons(SaveStore& store, GameState& g) {
  for (const auto& [key, state] : bonus_weapons(g)) store.write_string(kBonusWeaponsSection, key, *state);
  store.write_string(kBonusWeaponsSection, "hash", bonus_weapons_digest(g));
}

// Tutorials that award a bonus weapon: run again when the weapons are reset.
void enable_awarding_tutorials(SaveStore& store, GameState& g) {
  const std::array<std::pair<const char*, bool*>, 5> tutorials = {
      {{"tutorial_rock", &g.tut_rock},
       {"tutorial_abird", &g.tut_abird},
       {"tutorial_plants", &g.tut_plants},
       {"tutorial_fruit", &g.tut_fruit},
       {"tutorial_tnt", &g.tut_tnt}}};
  for (const auto& [key, flag] : tutorials) {
    *flag = true;
    store.write_real(kSection, key, 1);
  }
}

// The eight weapon-use counters of section "stats", by key.
constexpr std::array<std::pair<const char*, int64_t GameState::*>, 8> kStatCounters = {{
    {"ruvo", &GameState::stat_ruvo},
    {"rock", &GameState::stat_rock},
    {"bomb", &GameState::stat_bomb},
    {"tomato", &GameState::stat_tomato},
    {"tnt", &GameState::stat_tnt},
    {"fruit", &GameState::stat_fruit},
    {"abird", &GameState::stat_abird},
    {"zombies", &GameState::stat_zombies},
}};

void load_play_counts(Ctx& ctx) {
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  for (int n = 0; n < kPlayCountLevels; ++n)
    g.level_play_number_data[static_cast<size_t>(n)] =
        read_count(file.store(), kMapSection, n_key("level_", n), 0);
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

bool read_setting_flag(const SaveStore& store, const std::string& key, bool def) {
  return store.read_real(kSection, key, def ? 1 : 0) != 0;
}

int64_t read_count(const SaveStore& store, const std::string& section, const std::string& key,
                   int64_t def) {
  const double v = store.read_real(section, key, static_cast<double>(def));
  return std::llround(std::clamp(v, -kLargestCount, kLargestCount));
}

void write_count(SaveStore& store, const std::string& section, const std::string& key,
                 int64_t value) {
  store.write_real(section, key, static_cast<double>(value));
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
    double stars = file->read_real(kLevelSection, n_key("star", n), 0);
    const double time = file->read_real(kLevelSection, n_key("time", n), -1);
    if (level_record_fails(file.store(), g.HASH_PASSWORD, n, stars, time)) {
      corrupted = true;
      stars = 0;
      write_level_record(file.store(), n, 0, -1, kCheaterCheck);
    }
    sum += checked_stars(stars);
  }

  double bonus_stars = file->read_real(kLevelSection, "star-bonus", 0);
  double bonus_time = file->read_real(kLevelSection, "time-bonus", -1);
  if (empty_record(bonus_stars, bonus_time)) {
    // The first call on a fresh file starts the first, shorter wait.
    bonus_stars = 0;
    bonus_time = datetime::add_hours(now, g.bonus_plus_time_hour_first);
    write_bonus_record(file.store(), g.HASH_PASSWORD, bonus_stars, bonus_time);
  } else if (bonus_digest(g.HASH_PASSWORD, bonus_stars, bonus_time) !=
             file->read_string(kLevelSection, "check-bonus", "")) {
    corrupted = true;
    bonus_stars = 0;
    bonus_time = datetime::add_hours(now, g.bonus_plus_time_hour);
    write_bonus_record(file.store(), g.HASH_PASSWORD, bonus_stars, bonus_time);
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
  const double stored_stars = file->read_real(kLevelSection, n_key("star", level), 0);
  const double stored_time = file->read_real(kLevelSection, n_key("time", level), -1);
  if (stored_time != -1) g.time_used_in_level = std::min(g.time_used_in_level, stored_time);

  WinRecord record;
  const bool corrupted =
      level_record_fails(file.store(), g.HASH_PASSWORD, level, stored_stars, stored_time);
  if (corrupted) {
    // An edited record also costs this win: the level starts again from the empty record.
    g.time_used_in_level = -1;
  } else {
    record.old_stars = checked_stars(stored_stars);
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
  const double stars = file->read_real(kLevelSection, n_key("star", level), 0);
  const double time = file->read_real(kLevelSection, n_key("time", level), -1);
  const bool corrupted = level_record_fails(file.store(), ctx.g->HASH_PASSWORD, level, stars, time);
  if (corrupted) write_level_record(file.store(), level, 0, -1, "");
  file.close();

  if (!corrupted) return checked_stars(stars);
  tell_corrupted(ctx, true);
  return 0;
}

// ---- Bonus weapons ----

void bonus_weapons_read(Ctx& ctx) {
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  for (const auto& [key, state] : bonus_weapons(g)) *state = file->read_string(kBonusWeaponsSection, key, kWaiting);
  if (bonus_weapons_digest(g) == file->read_string(kBonusWeaponsSection, "hash", "")) return;

  for (const auto& entry : bonus_weapons(g)) *entry.second = kWaiting;
  write_bonus_weapons(file.store(), g);
  enable_awarding_tutorials(file.store(), g);
  // A fresh file has no digest yet: its first repair is the normal path and says nothing.
  const bool first = file->read_string(kBonusWeaponsSection, "first", "yes") == "yes";
  if (first) file->write_string(kBonusWeaponsSection, "first", "no");
  file.close();
  if (!first) tell_corrupted(ctx, false);
}

void bonus_weapons_write(Ctx& ctx) {
  SaveAccess file(ctx);
  write_bonus_weapons(file.store(), *ctx.g);
}

// ---- Counters ----

void read_stats(const SaveStore& store, GameState& g) {
  for (const auto& [key, field] : kStatCounters)
    g.*field = read_count(store, kStatsSection, key, 0);
}

void save_stat(Ctx& ctx) {
  SaveAccess file(ctx);
  for (const auto& [key, field] : kStatCounters)
    write_count(file.store(), kStatsSection, key, ctx.g->*field);
}

int64_t level_play_number(Ctx& ctx, int64_t level) {
  if (level < 0) return -1;
  if (level >= kPlayCountLevels) {
    // No map page goes this far; such a level is counted in the file alone.
    SaveAccess file(ctx);
    return read_count(file.store(), kMapSection, n_key("level_", level), 0);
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
  write_count(file.store(), kMapSection, n_key("level_", level), count);
  g.level_play_number_valid = false;
}

}  // namespace pp

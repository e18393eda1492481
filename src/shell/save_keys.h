#pragma once
// Every key of data.ini, declared once: its section, name, type, default, range and guard.
// The game reads, writes and resets a key only through its declaration (save::number_of_jatek,
// save::star.at(3)), so a key's name is spelt here and nowhere else, and every number read from
// the file is held to its range before the game converts it.
//
// A family ("star" + N) is one declaration for the keys of a prefix followed by N in decimal
// digits; `first` to `last` are the N the game keeps (a level beyond them is counted in the
// file alone).
#include <cstdint>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/store.h"
#include "shell/tuning.h"

namespace pp {

// ---- Sections of the file ----
inline constexpr const char* kSection = "Section";  // settings, counters and flags
inline constexpr const char* kStatsSection = "stats";
inline constexpr const char* kLevelSection = "level";
inline constexpr const char* kMapSection = "map";
inline constexpr const char* kBonusWeaponsSection = "bonus_weapons";
inline constexpr const char* kNotificationsSection = "notifications";

enum class SaveType {
  number,       // a real number
  count,        // a whole number; a fraction edited in reads as the nearest whole one
  flag,         // on unless it holds 0
  strict_flag,  // on only when it holds exactly 1
  datetime,     // a day count, the time of day as the fraction (platform/engine/clock.h)
  text,
};

// Which guard's digest covers the key: an entry that fails it is reset (save_file.h).
enum class SaveGuard { none, level_record, bonus_record, bonus_weapons };

// Beyond 2^53 a double no longer holds every whole number; no count goes further.
inline constexpr double kLargestSavedCount = 9007199254740992.0;  // 2^53

struct SaveKey {
  const char* section;
  const char* name;  // the key, or the prefix of a family
  SaveType type;
  double number_default;     // numbers, counts, flags and date-times
  const char* text_default;  // texts
  double low, high;          // the range a number is held to
  SaveGuard guard;
  int64_t first = -1, last = -1;  // the N of a family; -1 for a single key

  bool family() const { return first >= 0; }
  // The key of a family's member N.
  struct Member {
    const SaveKey& key;
    int64_t n;
  };
  Member at(int64_t n) const { return {*this, n}; }
};

// X-macros over the file. NUMBER(id, section, key, type, default, low, high, guard),
// TEXT(id, section, key, default, guard), and the families NUMBERS(id, section, prefix, first,
// last, type, default, low, high, guard), TEXTS(id, section, prefix, first, last, default,
// guard). One line a key, as a table; clang-format would pack them.
// clang-format off
#define PP_SAVE_KEYS(NUMBER, TEXT, NUMBERS, TEXTS)                                                           \
  /* ---- "Section": settings, counters and flags ---- */                                                  \
  NUMBER(number_of_jatek, kSection, "number_of_jatek", count, 0, 0, kLargestSavedCount, none) /* games started from the main menu */ \
  NUMBER(ads_show_number_all, kSection, "ads_show_number_all", count, 1, 1, kLargestSavedCount, none)    \
  NUMBER(my_user_id, kSection, "my_user_id", count, -1, -1, kLargestSavedCount, none) /* -1: none yet, one is drawn */ \
  NUMBER(last_start, kSection, "last_start", datetime, 0, -datetime::kLargestDay, datetime::kLargestDay, none) \
  NUMBER(last_game_start, kSection, "last_game_start", datetime, 0, -datetime::kLargestDay, datetime::kLargestDay, none) \
  NUMBER(number_of_plays, kSection, "number_of_plays", count, 0, 0, kLargestSavedCount, none)            \
  NUMBER(lvl_select_view, kSection, "lvl_select_view", number, 1, tuning::kMapPositionMin, tuning::kMapPositionMax, none) \
  NUMBER(temp_actual_level, kSection, "temp_actual_level", count, 1, 0, kLargestSavedCount, none) /* the retry's level */ \
  NUMBER(fly_enable, kSection, "fly_enable", flag, 0, 0, 1, none)                                         \
  NUMBER(best_level, kSection, "best_level", count, 0, 0, kLargestSavedCount, none)                      \
  NUMBER(bonus_hand, kSection, "bonus_hand", strict_flag, 1, 0, 1, none)                                  \
  NUMBER(classic_point_record, kSection, "classic_point_record", count, 0, 0, kLargestSavedCount, none)  \
  NUMBER(sound, kSection, "sound", flag, 1, 0, 1, none)                                                   \
  NUMBER(music, kSection, "music", flag, 1, 0, 1, none)                                                   \
  NUMBER(haptic, kSection, "haptic", flag, 0, 0, 1, none)                                                 \
  NUMBER(parallax, kSection, "parallax", flag, 1, 0, 1, none)                                             \
  NUMBER(calm, kSection, "reduce_flashing", flag, 0, 0, 1, none) /* no full-screen flash, no shake */ \
  NUMBER(lvl_select_arrow_prefer, kSection, "lvl_select_arrow_prefer", flag, 0, 0, 1, none)              \
  /* Tutorials still to be shown; rock, abird, plants, fruit and tnt are set again when the */          \
  /* bonus weapons fail their guard. "tutorial_bomb" is written and never read. */                       \
  NUMBER(tutorial_rock, kSection, "tutorial_rock", flag, 1, 0, 1, none)                                   \
  NUMBER(tutorial_fly, kSection, "tutorial_fly", flag, 1, 0, 1, none)                                     \
  NUMBER(tutorial_abird, kSection, "tutorial_abird", flag, 1, 0, 1, none)                                 \
  NUMBER(tutorial_abird2, kSection, "tutorial_abird2", flag, 1, 0, 1, none)                               \
  NUMBER(tutorial_plants, kSection, "tutorial_plants", flag, 1, 0, 1, none)                               \
  NUMBER(tutorial_tomato, kSection, "tutorial_tomato", flag, 1, 0, 1, none)                               \
  NUMBER(tutorial_fruit, kSection, "tutorial_fruit", flag, 1, 0, 1, none)                                 \
  NUMBER(tutorial_tnt, kSection, "tutorial_tnt", flag, 1, 0, 1, none)                                     \
  NUMBER(tutorial_bomb, kSection, "tutorial_bomb", flag, 1, 0, 1, none)                                   \
  /* A/B groups, drawn once when absent ("undefined") and kept for good */                               \
  TEXT(AB_TEST_ads, kSection, "AB_TEST_ads", "undefined", none)                                           \
  TEXT(AB_TEST_bonus_time, kSection, "AB_TEST_bonus_time", "undefined", none)                             \
  TEXT(AB_TEST_bonus_first_time, kSection, "AB_TEST_bonus_first_time", "undefined", none)                 \
  TEXT(AB_TEST_tutorial_item_effect, kSection, "AB_TEST_tutorial_item_effect", "undefined", none)         \
  TEXT(AB_TEST_skill, kSection, "AB_TEST_skill", "undefined", none)                                       \
  TEXT(AB_TEST_tnt_fallback, kSection, "AB_TEST_tnt_fallback", "undefined", none)                         \
  TEXT(AB_TEST_dobule_abird_tut, kSection, "AB_TEST_dobule_abird_tut", "undefined", none)                 \
  TEXT(AB_TEST_abird_fallback, kSection, "AB_TEST_abird_fallback", "undefined", none)                     \
  /* ---- "stats": weapon-use counters ---- */                                                           \
  NUMBER(stat_ruvo, kStatsSection, "ruvo", count, 0, 0, kLargestSavedCount, none) /* levels won */        \
  NUMBER(stat_rock, kStatsSection, "rock", count, 0, 0, kLargestSavedCount, none)                        \
  NUMBER(stat_bomb, kStatsSection, "bomb", count, 0, 0, kLargestSavedCount, none)                        \
  NUMBER(stat_tomato, kStatsSection, "tomato", count, 0, 0, kLargestSavedCount, none)                    \
  NUMBER(stat_tnt, kStatsSection, "tnt", count, 0, 0, kLargestSavedCount, none)                          \
  NUMBER(stat_fruit, kStatsSection, "fruit", count, 0, 0, kLargestSavedCount, none)                      \
  NUMBER(stat_abird, kStatsSection, "abird", count, 0, 0, kLargestSavedCount, none)                      \
  NUMBER(stat_zombies, kStatsSection, "zombies", count, 0, 0, kLargestSavedCount, none) /* plants placed */ \
  /* ---- "level": each level's best result, and the bonus-level record ---- */                          \
  /* Stars and times are digested as stored: a fraction never matches. */                                \
  NUMBERS(star, kLevelSection, "star", 0, 24, number, 0, 0, 3, level_record)                              \
  NUMBERS(time, kLevelSection, "time", 0, 24, number, -1, -1, kLargestSavedCount, level_record) /* seconds; -1: none */ \
  TEXTS(check, kLevelSection, "check", 0, 24, "", level_record)                                           \
  NUMBER(star_bonus, kLevelSection, "star-bonus", number, 0, 0, kLargestSavedCount, bonus_record)         \
  NUMBER(time_bonus, kLevelSection, "time-bonus", datetime, -1, -datetime::kLargestDay, datetime::kLargestDay, bonus_record) /* -1: none */ \
  TEXT(check_bonus, kLevelSection, "check-bonus", "", bonus_record)                                       \
  /* ---- "map": how often each level was started; 0 is the bonus level ---- */                          \
  NUMBERS(level_play_count, kMapSection, "level_", 0, 24, count, 0, 0, kLargestSavedCount, none)          \
  /* ---- "bonus_weapons": "waiting", "menu" (earned, to be announced) or "ready" ---- */                 \
  TEXT(bonus_bomb, kBonusWeaponsSection, "bomb", "waiting", bonus_weapons)                                \
  TEXT(bonus_abird, kBonusWeaponsSection, "abird", "waiting", bonus_weapons)                              \
  TEXT(bonus_tnt, kBonusWeaponsSection, "tnt", "waiting", bonus_weapons)                                  \
  TEXT(bonus_fruit, kBonusWeaponsSection, "fruit", "waiting", bonus_weapons)                              \
  TEXT(bonus_plant, kBonusWeaponsSection, "plant", "waiting", bonus_weapons)                              \
  TEXT(bonus_weapons_hash, kBonusWeaponsSection, "hash", "", bonus_weapons)                               \
  TEXT(bonus_weapons_first, kBonusWeaponsSection, "first", "yes", none) /* "no" once first repaired */    \
  /* ---- "notifications": when each scheduled notification falls due ---- */                            \
  NUMBERS(notif, kNotificationsSection, "notif_", 0, 7, datetime, 0, -datetime::kLargestDay, datetime::kLargestDay, none) \
  NUMBER(notif_num, kNotificationsSection, "notif_num", count, 0, 0, 7, none)
// clang-format on

namespace save {
#define PP_SAVE_NUMBER(id, section, key, type, def, low, high, guard) \
  inline constexpr SaveKey id{section, key, SaveType::type, def, "", low, high, SaveGuard::guard};
#define PP_SAVE_TEXT(id, section, key, def, guard) \
  inline constexpr SaveKey id{section, key, SaveType::text, 0, def, 0, 0, SaveGuard::guard};
#define PP_SAVE_NUMBERS(id, section, prefix, first, last, type, def, low, high, guard)        \
  inline constexpr SaveKey id{section, prefix, SaveType::type, def, "", low, high, SaveGuard::guard, \
                              first, last};
#define PP_SAVE_TEXTS(id, section, prefix, first, last, def, guard)                        \
  inline constexpr SaveKey id{section, prefix, SaveType::text, 0, def, 0, 0, SaveGuard::guard, \
                              first, last};
PP_SAVE_KEYS(PP_SAVE_NUMBER, PP_SAVE_TEXT, PP_SAVE_NUMBERS, PP_SAVE_TEXTS)
#undef PP_SAVE_NUMBER
#undef PP_SAVE_TEXT
#undef PP_SAVE_NUMBERS
#undef PP_SAVE_TEXTS

// Every declaration, in the order of the table.
inline constexpr const SaveKey* kAll[] = {
#define PP_SAVE_ONE(id, ...) &id,
    PP_SAVE_KEYS(PP_SAVE_ONE, PP_SAVE_ONE, PP_SAVE_ONE, PP_SAVE_ONE)
#undef PP_SAVE_ONE
};
}  // namespace save

// The key as it stands in the file.
std::string save_key_name(const SaveKey& key);
std::string save_key_name(SaveKey::Member member);

// ---- Reads: the default when missing or not a number; a number held to its range ----
double save_read(const SaveStore& store, SaveKey::Member key);
double save_read(const SaveStore& store, const SaveKey& key);
int64_t save_read_count(const SaveStore& store, SaveKey::Member key);
int64_t save_read_count(const SaveStore& store, const SaveKey& key);
bool save_read_flag(const SaveStore& store, const SaveKey& key);
// A guarded number as it stands in the file (or its default), for checking its digest: an
// edited value must fail the check, not be held to its range and pass as the empty record.
double save_read_stored(const SaveStore& store, SaveKey::Member key);
double save_read_stored(const SaveStore& store, const SaveKey& key);
std::string save_read_text(const SaveStore& store, SaveKey::Member key);
std::string save_read_text(const SaveStore& store, const SaveKey& key);

// ---- Writes ----
void save_write(SaveStore& store, SaveKey::Member key, double value);
void save_write(SaveStore& store, const SaveKey& key, double value);
void save_write_count(SaveStore& store, SaveKey::Member key, int64_t value);
void save_write_count(SaveStore& store, const SaveKey& key, int64_t value);
void save_write_flag(SaveStore& store, const SaveKey& key, bool on);
void save_write_text(SaveStore& store, SaveKey::Member key, const std::string& value);
void save_write_text(SaveStore& store, const SaveKey& key, const std::string& value);
// Writes the key's default: what a guard that fails puts back.
void save_reset(SaveStore& store, const SaveKey& key);
void save_reset(SaveStore& store, SaveKey::Member key);

}  // namespace pp

/*
 * Checks the declared save keys, alone and through a SaveStore on a temporary folder: defaults and
 * ranges agree, numbers read back are held in range, flags become booleans and a reset writes the
 * default. The two broad tests walk save::kAll, so a key added to that list is covered without an
 * edit here. is_number and is_flag decide which checks fit a key, and file_key gives its spelling
 * in the ini text. Each store is opened before it is used and closed at the end.
 */
#include "shell/save_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

bool is_number(const SaveKey& k) { return k.type != SaveType::text; }
bool is_flag(const SaveKey& k) {
  return k.type == SaveType::flag || k.type == SaveType::strict_flag;
}

// The key of a declaration as the file spells it: a family by its first member.
std::string file_key(const SaveKey& k) {
  return k.family() ? save_key_name(k.at(k.first)) : save_key_name(k);
}

TEST(SaveKeys, EveryKeyIsDeclaredOnceWithItsDefaultInItsRange) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const SaveKey* k : save::kAll) {
    SCOPED_TRACE(file_key(*k));
    // The pair includes the section, so the same name may appear in two sections; insert reports
    // false only when both match.
    EXPECT_TRUE(seen.insert({k->section, k->name}).second) << "declared twice";
    if (!is_number(*k)) continue;
    EXPECT_LE(k->low, k->high);
    EXPECT_GE(k->number_default, k->low);
    EXPECT_LE(k->number_default, k->high);
  }
}

TEST(SaveKeys, FamilyMembersAreThePrefixAndTheNumber) {
  EXPECT_EQ(save_key_name(save::star.at(3)), "star3");
  EXPECT_EQ(save_key_name(save::level_play_count.at(0)), "level_0");
  EXPECT_EQ(save_key_name(save::notif.at(6)), "notif_6");
}

// Texts a player could leave in the file, and what each numeric key then reads.
TEST(SaveKeys, EveryNumberReadIsHeldToItsRangeAndNonNumbersReadAsTheDefault) {
  struct Case {
    const char* stored;
    enum { high, low, def } reads;
  };
  // 1e300 is a finite double, so it is clamped to the top of the range. 1e400 overflows a double
  // and therefore reads as the default, like inf, not as the top.
  const std::vector<Case> cases = {
      {"1e300", Case::high}, {"1e19", Case::high},  {"-1e300", Case::low}, {"-1e19", Case::low},
      {"nan", Case::def},    {"inf", Case::def},    {"-inf", Case::def},   {"1e400", Case::def},
  };
  testing::TempDir dir;
  SaveStore store(dir.path());
  store.open();
  for (const SaveKey* k : save::kAll) {
    // Text has no range, and flags read as on or off, so neither fits the clamping cases.
    if (!is_number(*k) || is_flag(*k)) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(file_key(*k) + "=" + c.stored);
      // The whole file is replaced by one section with one key, so no value from an earlier case
      // can be read by mistake.
      testing::write_file(dir.path() / "data.ini",
                          std::string("[") + k->section + "]\n" + file_key(*k) + "=" + c.stored + "\n");
      store.open();  // reloads the file written beside the store
      const double v = k->family() ? save_read(store, k->at(k->first)) : save_read(store, *k);
      const double expected = c.reads == Case::high  ? k->high
                              : c.reads == Case::low ? k->low
                                                     : k->number_default;
      EXPECT_EQ(v, expected);
      // A count has an integer reader too, and it must agree with the double one. Converting 1e300
      // to int64_t before clamping would be undefined behaviour.
      if (k->type == SaveType::count) {
        const int64_t n =
            k->family() ? save_read_count(store, k->at(k->first)) : save_read_count(store, *k);
        EXPECT_EQ(n, std::llround(expected));
      }
    }
  }
  store.close();
}

TEST(SaveKeys, AFlagIsOnUnlessZeroAndAStrictFlagOnlyWhenOne) {
  struct Case {
    double stored;
    bool flag, strict;
  };
  // 0.5 catches a plain flag that is truncated to an integer first, which would turn it off; 5 and
  // -1 separate the two flag types.
  const std::vector<Case> cases = {
      {0, false, false}, {1, true, true}, {5, true, false}, {-1, true, false}, {0.5, true, false}};
  testing::TempDir dir;
  SaveStore store(dir.path());
  store.open();
  // These reads must come before the loop, which writes both keys.
  EXPECT_FALSE(save_read_flag(store, save::haptic));  // the defaults, when missing
  EXPECT_TRUE(save_read_flag(store, save::bonus_hand));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    save_write(store, save::haptic, c.stored);
    save_write(store, save::bonus_hand, c.stored);
    EXPECT_EQ(save_read_flag(store, save::haptic), c.flag);
    EXPECT_EQ(save_read_flag(store, save::bonus_hand), c.strict);
  }
  store.close();
}

TEST(SaveKeys, AResetWritesTheDefault) {
  testing::TempDir dir;
  SaveStore store(dir.path());
  store.open();
  save_write(store, save::tutorial_rock, 0);
  save_write_text(store, save::bonus_tnt, "ready");
  save_reset(store, save::tutorial_rock);
  save_reset(store, save::bonus_tnt);
  // The fallback differs from the default, so a reset that merely removed the key would give -5
  // here, not 1.
  EXPECT_EQ(store.read_real(kSection, "tutorial_rock", -5), 1);
  EXPECT_EQ(store.read_string(kBonusWeaponsSection, "tnt", ""), "waiting");
  store.close();
}

}  // namespace
}  // namespace pp

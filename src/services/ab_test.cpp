/*
 * Works from a table in which each test pairs a save key with its groups and the game-state field
 * they decide. AB walks the table in order: it reads the stored text, draws and writes a group
 * where none is stored, looks the text up, sets the field and sends the group's event. A fresh
 * draw and a text kept from an earlier start take the same path from the lookup on, so both give
 * the same result. Adding a test needs only a new table entry, unless its field has a new type.
 */
#include "services/ab_test.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/services.h"
#include "shell/analytics_events.h"
#include "shell/game_state.h"
#include "shell/save_file.h"

namespace pp {

namespace {

constexpr double kDrawUnitsPerGroup = 5;  // groups are drawn as r in [0, 5 x groups)

struct Group {
  const char* name;  // the stored text
  double value;      // what it sets a number field to; a flag is on when it is not 0
  EventName event;   // empty: none
};

// The field a test decides: a number or a flag takes the group's value, a text the stored
// text itself.
using Field = std::variant<double GameState::*, bool GameState::*, std::string GameState::*>;

struct AbTest {
  const SaveKey* key;
  std::vector<Group> groups;  // in the order of the draw, equally likely
  Group other;                // any other stored text
  Field field;
};

// Visitor for Field: std::visit needs an overload for each alternative, so a type added to Field
// does not compile until it is handled here. It holds references only and must not outlive the
// loop pass that makes it.
struct SetField {
  GameState& g;
  const Group& group;
  const std::string& stored;
  void operator()(double GameState::*number) const { g.*number = group.value; }
  void operator()(bool GameState::*flag) const { g.*flag = group.value != 0; }
  void operator()(std::string GameState::*text) const { g.*text = stored; }
};

const std::vector<AbTest>& ab_tests() {
  // Built once, on the first call. The order of the entries is also the order of the random draws,
  // so moving or inserting a test changes what later tests draw from the same seed.
  static const std::vector<AbTest> tests = {
      {&save::AB_TEST_ads,
       {{"A", 70, "AB - ads_time_70"}, {"B", 120, "AB - ads_time_120"}},
       {"", 120, "AB - ads_time_120"},
       &GameState::ADS_TIME},
      {&save::AB_TEST_bonus_time,
       {{"A", 9, "AB - bonus_time_9h"},
        {"B", 6, "AB - bonus_time_6h"},
        {"C", 3, "AB - bonus_time_3h"},
        {"D", 1.0 / 3, "AB - bonus_time_20m"}},
       {"", kBonusTimeHoursOfUnknownGroup, {}},
       &GameState::bonus_plus_time_hour},
      {&save::AB_TEST_bonus_first_time,
       {{"A", 0.5, "AB - bonus_time_first_30m"}, {"B", 1.0 / 12, "AB - bonus_time_first_5m"}},
       {"", 1.0 / 12, "AB - bonus_time_first_5m"},
       &GameState::bonus_plus_time_hour_first},
      {&save::AB_TEST_tutorial_item_effect,
       {{"A", 1, "AB - tutorial_item_effect_true"}, {"B", 0, "AB - tutorial_item_effect_false"}},
       {"", 0, "AB - tutorial_item_effect_false"},
       &GameState::item_effect_aviable},
      {&save::AB_TEST_skill,
       {{"EASY", 0, "AB - skill_easy"},
        {"NORMAL", 0, "AB - skill_normal"},
        {"HARD", 0, "AB - skill_hard"}},
       {"", 0, {}},
       &GameState::skill},
      {&save::AB_TEST_tnt_fallback,
       {{"A", 1, "AB - tnt_fallback_always"}, {"B", 0, "AB - tnt_fallback_normal"}},
       {"", 0, "AB - tnt_fallback_normal"},
       &GameState::tnt_fallback_always},
      {&save::AB_TEST_dobule_abird_tut,
       {{"A", 1, "AB - dobule_abird_tut_true"}, {"B", 0, "AB - dobule_abird_tut_false"}},
       {"", 0, "AB - dobule_abird_tut_false"},
       &GameState::dobule_abird_tut},
      // "FRIRST3" is the stored text, letter for letter.
      {&save::AB_TEST_abird_fallback,
       {{"NORMAL", 0, "AB - abird_fallback_normal"},
        {"FRIRST3", 0, "AB - abird_fallback_first3"},
        {"ALWAYS", 0, "AB - abird_fallback_always"}},
       {"", 0, {}},
       &GameState::ab_abird_fallback},
  };
  return tests;
}

const Group& group_of(const AbTest& test, const std::string& stored) {
  // The match is exact, including case. The result refers into the table, which lives until the
  // program ends.
  for (const Group& g : test.groups)
    if (stored == g.name) return g;
  return test.other;
}

std::string draw_group(const AbTest& test, Random& rng) {
  // With 3 groups r lies in [0, 15): 7.2 / 5 = 1.44 is cut to index 1, the second group.
  const double r = rng.random(kDrawUnitsPerGroup * static_cast<double>(test.groups.size()));
  const auto index = static_cast<size_t>(r / kDrawUnitsPerGroup);
  // The cap keeps an r at the very top of the range, 15 with 3 groups, from indexing one past the
  // end. The list must not be empty, or size() - 1 wraps around.
  return test.groups[std::min(index, test.groups.size() - 1)].name;
}

}  // namespace

void AB(Ctx& ctx) {
  GameState& g = *ctx.g;
  SaveAccess file(ctx);
  for (const AbTest& test : ab_tests()) {
    std::string stored = save_read_text(file.store(), *test.key);
    // The key's default text stands for "not drawn", so no group may use it as its name: its
    // players would be drawn again at every start.
    if (stored == test.key->text_default) {  // no group drawn yet
      stored = draw_group(test, *ctx.rng);
      save_write_text(file.store(), *test.key, stored);
    }
    const Group& group = group_of(test, stored);
    std::visit(SetField{g, group, stored}, test.field);
    if (!group.event.empty()) send_event(ctx, group.event);
  }
}

}  // namespace pp

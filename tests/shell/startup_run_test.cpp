// Two starts in a row of the real program on a fresh data folder, checked through the
// analytics stream and the save file it leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/store.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The keys must match the save file letter for letter, odd spellings included, since a key that is
// not found reads as "undefined" and fails the test.
const std::vector<std::string> kAbKeys = {
    "AB_TEST_ads",   "AB_TEST_bonus_time",   "AB_TEST_bonus_first_time", "AB_TEST_tutorial_item_effect",
    "AB_TEST_skill", "AB_TEST_tnt_fallback", "AB_TEST_dobule_abird_tut", "AB_TEST_abird_fallback",
};

// What one run of the game left behind. exit_code starts at -1, so a Start that was never filled
// in cannot pass for a successful run.
struct Start {
  int exit_code = -1;
  std::string output;
  std::vector<nlohmann::json> events;

  // Names come back in the order they were logged, so comparing two of these lists compares the
  // order as well.
  std::vector<std::string> names_starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e["name"].get<std::string>().starts_with(prefix)) out.push_back(e["name"]);
    return out;
  }
  // Returns the first match or nullptr, so callers assert before dereferencing. The pointer leads
  // into events and is valid only while this Start lives with its list unchanged; keep the Start
  // in a variable.
  const nlohmann::json* find(const std::string& name) const {
    for (const auto& e : events)
      if (e["name"] == name) return &e;
    return nullptr;
  }
};

// Runs the program for three frames with a fixed clock and collects its analytics. The log is
// named after the seed, so two starts in one folder need different seeds to keep their logs apart.
Start run_start(const fs::path& data, const std::string& device, int seed) {
  const fs::path events = data / ("events_" + std::to_string(seed) + ".jsonl");
  const pp::testing::GameRun run = pp::testing::run_game(
      "--headless --frames 3 --device " + device + " --seed " + std::to_string(seed) +
      " --now 2026-12-23T10:00:00 --data-dir '" + data.string() + "' --analytics '" +
      events.string() + "'");
  Start s;
  s.exit_code = run.exit_code;
  s.output = run.output;
  std::ifstream in(events);
  // One JSON object per line. If the log could not be opened the loop does not run, events stays
  // empty and the callers' null checks fail.
  for (std::string line; std::getline(in, line);) s.events.push_back(nlohmann::json::parse(line));
  return s;
}

class StartupRun : public ::testing::TestWithParam<std::string> {};

TEST_P(StartupRun, TwoStartsOnAFreshFolderKeepTheIdAndTheGroupsAndCountTheRuns) {
  TempDir data;
  // The store is opened only after a run has ended and closed again before the next, so the test
  // and the game do not hold the save at the same time.
  SaveStore store(data.path());

  const Start first = run_start(data.path(), GetParam(), 1);
  ASSERT_EQ(first.exit_code, 0) << first.output;
  const nlohmann::json* id_event = first.find("my_user_id");
  ASSERT_NE(id_event, nullptr);
  const double id = id_event->at("value");
  // Thirteen digits stay below 2^53, so the id is exact in a double and can be compared with plain
  // equality.
  EXPECT_EQ(std::to_string(static_cast<long long>(id)).size(), 13u);
  // One event for each of the eight entries in kAbKeys.
  EXPECT_EQ(first.names_starting("AB - ").size(), 8u);
  ASSERT_NE(first.find("game_start"), nullptr);
  EXPECT_EQ(first.find("game_start")->at("params").at("number"), 1);
  EXPECT_EQ(first.find("last_start"), nullptr);

  store.open();
  EXPECT_EQ(store.read_real("Section", "my_user_id", 0), id);
  EXPECT_EQ(store.read_real("Section", "number_of_plays", 0), 1);
  std::vector<std::string> groups;
  for (const auto& key : kAbKeys) groups.push_back(store.read_string("Section", key, "undefined"));
  store.close();
  for (size_t i = 0; i < groups.size(); ++i) EXPECT_NE(groups[i], "undefined") << kAbKeys[i];

  // Another seed: nothing that was drawn once is drawn again.
  const Start second = run_start(data.path(), GetParam(), 2);
  ASSERT_EQ(second.exit_code, 0) << second.output;
  ASSERT_NE(second.find("my_user_id"), nullptr);
  EXPECT_EQ(second.find("my_user_id")->at("value"), id);
  // The groups must come from the save: a fresh draw under the other seed could give different
  // names.
  EXPECT_EQ(second.names_starting("AB - "), first.names_starting("AB - "));
  ASSERT_NE(second.find("game_start"), nullptr);
  EXPECT_EQ(second.find("game_start")->at("params").at("number"), 2);

  store.open();
  EXPECT_EQ(store.read_real("Section", "my_user_id", 0), id);
  EXPECT_EQ(store.read_real("Section", "number_of_plays", 0), 2);
  for (size_t i = 0; i < groups.size(); ++i)
    EXPECT_EQ(store.read_string("Section", kAbKeys[i], "undefined"), groups[i]) << kAbKeys[i];
  store.close();
}

// A save that an editor on Windows touched, once or twice, keeps the player's id and counts on;
// no key is added a second time.
TEST(StartupRunMarks, ASaveWithByteOrderMarksKeepsTheIdAndCountsOn) {
  using namespace std::string_literals;
  const std::string body = "[Section]\nmy_user_id=1234567890123\nnumber_of_plays=5\n";
  // EF BB BF is the UTF-8 byte order mark. Left in place it would sit in front of "[Section]" and
  // could hide the header, and with it the id and the count. The s suffix keeps the NUL, which a
  // plain literal would drop when appended.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"one mark", "\xEF\xBB\xBF" + body},
      {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + body},
      {"a mark and a stray NUL", "\xEF\xBB\xBF" + body + "\0"s},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    TempDir data;
    // Binary mode writes the bytes as given, with no newline translation.
    std::ofstream(data / "data.ini", std::ios::binary) << text;
    const Start start = run_start(data.path(), "desktop", 1);
    ASSERT_EQ(start.exit_code, 0) << start.output;
    ASSERT_NE(start.find("my_user_id"), nullptr);
    EXPECT_EQ(start.find("my_user_id")->at("value"), 1234567890123.0);
    SaveStore store(data.path());
    store.open();
    // The save said 5 plays and this start adds one.
    EXPECT_EQ(store.read_real("Section", "number_of_plays", 0), 6);
    store.close();
    const std::string after = testing::read_file(data / "data.ini");
    // The first and the last occurrence are at the same position, so the key was not appended
    // again.
    EXPECT_EQ(after.find("my_user_id="), after.rfind("my_user_id=")) << after;
    EXPECT_FALSE(fs::exists(data / "data.ini.damaged"));
  }
}

// Each device name runs the whole test on its own temporary folder, so no id or group passes
// between them.
INSTANTIATE_TEST_SUITE_P(Devices, StartupRun, ::testing::Values("phone", "tablet", "desktop"));

}  // namespace
}  // namespace pp

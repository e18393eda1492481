// The inspector in whole runs of the built game: the dump's view, window and entities, dumps
// at chosen frames, and the overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using pp::testing::read_file;
using pp::testing::run_game;

// Plays short headless runs of the built game and checks what they leave behind: JSON state dumps,
// screenshots, exit codes and error text. Command lines from the fixture fix the seed and the
// clock, which is what lets tests compare whole output files byte for byte. Each test builds its
// input script or save in its temporary folder first, runs the game, and parses the dumps only
// after the exit code is known to be good.
class InspectorRun : public ::testing::Test {
 protected:
  // The data folder is named by sub, so runs given different names do not see each other's saves.
  std::string common(const std::string& sub) const {
    return "--headless --seed 1 --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR
           " --data-dir " +
           (dir / sub).string();
  }
  static Json read_json(const fs::path& file) { return Json::parse(read_file(file)); }
  // The objects of a dump, by kind.
  static std::multimap<std::string, Json> by_kind(const Json& dump) {
    // A multimap, since several entities can share a kind; find then gives one of them, so a kind
    // expected once is counted first.
    std::multimap<std::string, Json> out;
    for (const Json& o : dump.at("objects")) out.emplace(o.at("kind").get<std::string>(), o);
    return out;
  }
  pp::testing::TempDir temp;
  // Initialised from temp, so it must stay declared after it.
  const fs::path& dir = temp.path();
};

TEST_F(InspectorRun, DumpShowsTheViewTheWindowAndEveryEntityWithItsFields) {
  const auto r = run_game(common("d") + " --frames 12 --dump-state " + (dir / "s.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const Json dump = read_json(dir / "s.json");
  ASSERT_TRUE(dump.contains("state"));
  EXPECT_EQ(dump.at("window"), Json({{"w", 1136}, {"h", 640}}));
  const Json& view = dump.at("view");
  for (const char* key : {"x", "y", "w", "h", "angle"}) EXPECT_TRUE(view.contains(key)) << key;
  EXPECT_EQ(view.at("h"), 960.25) << "the play room fits the view to the window";

  // Oldest first, each with the same keys; as many as the census counts.
  const Json& objects = dump.at("objects");
  // Starting from 0 with a strict comparison also demands that ids are above 0 and never repeat.
  uint64_t last_id = 0;
  int counted = 0;
  for (const auto& [kind, n] : dump.at("entities").items()) counted += n.get<int>();
  EXPECT_EQ(static_cast<int>(objects.size()), counted);
  for (const Json& o : objects) {
    for (const char* key : {"kind", "id", "x", "y", "depth", "visible", "fields"})
      EXPECT_TRUE(o.contains(key)) << key << " in " << o;
    EXPECT_GT(o.at("id").get<uint64_t>(), last_id);
    last_id = o.at("id").get<uint64_t>();
  }

  const auto kinds = by_kind(dump);
  // ASSERT, not EXPECT: find on a kind that is absent returns end(), which must not be
  // dereferenced below.
  ASSERT_EQ(kinds.count("OP"), 1u);
  const Json& op = kinds.find("OP")->second.at("fields");
  EXPECT_EQ(op.at("celzas"), 1) << "flags as 0 or 1";
  EXPECT_EQ(op.at("performance_chance"), 3);
  EXPECT_EQ(op.at("ruvo_combo_window"), Json(std::vector<int>(60, 0))) << "a list of numbers";
  // Twelve frames are numbered 0 to 11, so the dump at exit shows 11.
  EXPECT_EQ(dump.at("state").at("frame_number"), 11) << "start-up has frame 0, the level the rest";
  // A handle is the id of the entity it names; a font its manifest name.
  ASSERT_EQ(kinds.count("o_ruvo"), 1u);
  EXPECT_EQ(dump.at("state").at("RUVO"), kinds.find("o_ruvo")->second.at("id"));
  EXPECT_EQ(dump.at("state").at("FONT_medium"), "FONT_medium");
}

TEST_F(InspectorRun, DumpsAtFramesShowMomentsOfOneRunAndTheLastIsTheFinalDump) {
  // The tilt's last value changes sign at frame 20, so the dump at frame 10 falls under the first
  // tilt and the one at frame 29 under the second. The temporary stream closes at the end of the
  // statement, so the script is complete before the game starts.
  std::ofstream(dir / "tilt.txt") << "3 tilt 0 0 0.5\n20 tilt 0 0 -0.5\n";
  const auto r = run_game(common("d") + " --frames 30 --input " + (dir / "tilt.txt").string() +
                          " --dump-state-at 10:" + (dir / "at10.json").string() +
                          " --dump-state-at 29:" + (dir / "at29.json").string() + " --dump-state " +
                          (dir / "end.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const Json at10 = read_json(dir / "at10.json"), at29 = read_json(dir / "at29.json");
  const Json op10 = by_kind(at10).find("OP")->second.at("fields");
  const Json op29 = by_kind(at29).find("OP")->second.at("fields");
  EXPECT_EQ(at10.at("state").at("frame_number"), 10) << "written after frame 10's phases";
  EXPECT_LT(op10.at("doles_y").get<double>(), 0) << "the device tipped one way";
  EXPECT_GT(op29.at("doles_y").get<double>(), 0) << "... and then the other";
  // Thirty frames end with frame 29, so both dumps describe the same moment and must match to the
  // byte.
  EXPECT_EQ(read_file(dir / "at29.json"), read_file(dir / "end.json"));
}

TEST_F(InspectorRun, BadDumpStateAtValuesAreCommandLineErrors) {
  // In turn: nothing at all, no colon, a frame that is not a number, a negative frame, and no file
  // name.
  for (const std::string value : {"", "12", "x:s.json", "-1:s.json", "5:"}) {
    const auto r = run_game(common("d") + " --frames 1 --dump-state-at '" + value + "'");
    EXPECT_EQ(r.exit_code, 2) << value << ": " << r.output;
    EXPECT_NE(r.output.find("--dump-state-at needs FRAME:FILE"), std::string::npos) << r.output;
  }
}

TEST_F(InspectorRun, TheOverlayDrawsOverTheFrameAndLeavesTheGameAlone) {
  // The pointer rests where the bird starts (308, 450 in the world: 395, 300 in the window).
  const std::string pointer = "0 move 395 300\n";
  // 640 window pixels show 960.25 units of height, a scale of about 0.667, which takes 450 down to
  // 300.
  std::ofstream(dir / "plain.txt") << pointer;
  std::ofstream(dir / "inspect.txt") << pointer << "0 inspector\n";
  // The two scripts differ only in the inspector line, and each run has its own data folder, so
  // the second does not start from the first one's save.
  for (const std::string run : {"plain", "inspect"}) {
    const auto r =
        run_game(common(run) + " --frames 61 --input " + (dir / (run + ".txt")).string() +
                 " --screenshot 60:" + (dir / (run + ".png")).string() + " --dump-state " +
                 (dir / (run + ".json")).string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
  }
  // Shows that the overlay really appeared; without this, equal states would prove nothing.
  EXPECT_NE(read_file(dir / "plain.png"), read_file(dir / "inspect.png"));
  EXPECT_EQ(read_file(dir / "plain.json"), read_file(dir / "inspect.json"));

  // Every call the overlay makes is a valid one.
  const auto checked = run_game(common("checked") + " --no-draw --frames 30 --input " +
                                (dir / "inspect.txt").string());
  EXPECT_EQ(checked.exit_code, 0) << checked.output;
}

// Texts from a hand-edited save need not be UTF-8; the dump replaces what is broken and stays
// valid JSON, at the end and at a chosen frame.
TEST_F(InspectorRun, BytesThatAreNotUtf8InASavedTextDumpAsReplacements) {
  // EF BF BD is the replacement character U+FFFD in UTF-8. Intact text before a broken sequence
  // stays, as the "ab" does, and the two bytes of the overlong form become one replacement each.
  const struct {
    const char* name;
    std::string stored;
    std::string dumped;
  } cases[] = {
      {"a lone high byte", "\xFF", "\xEF\xBF\xBD"},
      {"a cut sequence", "ab\xC3", "ab\xEF\xBF\xBD"},
      {"an overlong form", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the save left by the previous case, so that each run reads only the text written
    // here.
    fs::remove_all(dir / "u");
    fs::create_directories(dir / "u");
    std::ofstream(dir / "u" / "data.ini") << "[Section]\nAB_TEST_skill=\"" << c.stored << "\"\n";
    const auto r = run_game(common("u") + " --frames 5 --dump-state " + (dir / "end.json").string() +
                            " --dump-state-at 2:" + (dir / "at.json").string());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    for (const char* file : {"end.json", "at.json"}) {
      // Parsing is itself a check, as the JSON library throws on a string that is not valid UTF-8.
      const Json dump = read_json(dir / file);
      const std::string skill = dump.at("state").at("skill").get<std::string>();
      // A search, not an equality: the surrogate's three bytes may give more than the one
      // replacement asked for.
      EXPECT_NE(skill.find(c.dumped), std::string::npos) << file;
    }
  }
}

}  // namespace

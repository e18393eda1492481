/*
 * Checks the input scripts that drive a run: text with one event a line, made of a frame number,
 * an event name and its arguments. parse_script turns text into events or an error, and
 * load_script does the same for a file, with a limit on its size. ScriptRecorder goes the other
 * way, from keys and events to a file. Formatting parsed events and parsing them again ties the
 * two directions together.
 */
#include "platform/app/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace pp {
namespace {

TEST(Script, ParsesEveryEventAndComments) {
  const ScriptParse p = parse_script(
      "# a tap, a key and a hold\n"
      "0 down 10 20\n"
      "1 move 11.5 21\n"
      "2 up 12 22   # released\n"
      "\n"
      "3 key back\n"
      "3 hold a 5\n"
      "4 tilt 0.5 -0.25 1\n"
      "5 resize 800 600\n"
      "6 pause\n"
      "7 resume\n"
      "8 answer 7\n"
      "9 inspector\n");
  ASSERT_EQ(p.error, "");
  // Thirteen lines give eleven events, as the comment line and the blank line give none. ASSERT
  // keeps the indexes below in range.
  ASSERT_EQ(p.events.size(), 11u);
  EXPECT_EQ(p.events[0].type, ScriptEvent::Type::down);
  EXPECT_EQ(p.events[1].a, 11.5);
  EXPECT_EQ(p.events[3].key, Key::back);
  EXPECT_EQ(p.events[4].type, ScriptEvent::Type::hold);
  EXPECT_EQ(p.events[4].a, 5);
  EXPECT_EQ(p.events[5].b, -0.25);
  EXPECT_EQ(p.events[9].a, 7);
  EXPECT_EQ(p.events[10].type, ScriptEvent::Type::inspector);
  // Formatting gives back the same lines.
  for (const ScriptEvent& e : p.events) {
    // Formatted text is compared with formatted text, not with the line above, whose spacing and
    // trailing comment are no part of the event.
    const ScriptParse again = parse_script(format_event(e));
    ASSERT_EQ(again.events.size(), 1u) << format_event(e);
    EXPECT_EQ(format_event(again.events[0]), format_event(e));
  }
}

TEST(Script, BadLinesNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // 1e19 and 9223372036854775808, which is 2^63, do not fit a signed 64-bit integer, and
  // converting such a double to one is undefined, so the range must be checked first. 1e309 is too
  // large even for a double and is no number at all, while 1e308 is a number and fails only the
  // limits of its event.
  const Case cases[] = {
      {"x down 1 2", "line 1: 'x' is not a frame number (0 to 1000000000000)"},
      {"1.5 down 1 2", "line 1: '1.5' is not a frame number (0 to 1000000000000)"},
      {"1e19 down 1 2", "line 1: '1e19' is not a frame number (0 to 1000000000000)"},
      {"9223372036854775808 up 1 2",
       "line 1: '9223372036854775808' is not a frame number (0 to 1000000000000)"},
      {"-1 pause", "line 1: '-1' is not a frame number (0 to 1000000000000)"},
      {"0 down 1e308 2", "line 1: a pointer position lies within 1000000 pixels"},
      {"0 hold back 1e19", "line 1: a hold lasts a whole number of frames, 1 to 1000000000000"},
      {"0 resize 1e308 1e308", "line 1: a window size is a whole number of pixels, 1 to 16384"},
      {"0 resize 800.5 600", "line 1: a window size is a whole number of pixels, 1 to 16384"},
      {"0 jump", "line 1: unknown event 'jump'"},
      {"0 down 1", "line 1: 'down' takes 2 argument(s)"},
      {"0 key banana", "line 1: unknown key 'banana'"},
      {"0 hold a 0", "line 1: a hold lasts a whole number of frames, 1 to 1000000000000"},
      {"0 move 1 2\n# ok\n5 resize 0 10",
       "line 3: a window size is a whole number of pixels, 1 to 16384"},
      {"5 pause\n3 resume", "line 2: frames must not go backwards"},
      {"0 tilt 1 2 z", "line 1: 'z' is not a number"},
      {"7", "line 1: an event is missing after the frame number"},
      {"nan pause", "line 1: 'nan' is not a frame number (0 to 1000000000000)"},
      {"0 down nan 2", "line 1: 'nan' is not a number"},
      {"0 tilt 0 -inf 0", "line 1: '-inf' is not a number"},
      {"0 answer 1e309", "line 1: '1e309' is not a number"},
      {"0 hold back nan", "line 1: 'nan' is not a number"},
  };
  for (const Case& c : cases) {
    const ScriptParse p = parse_script(c.text);
    EXPECT_EQ(p.error, c.error) << c.text;
    // One bad line drops the whole script: the valid move and pause that come before an error in
    // two of the cases are not handed back.
    EXPECT_TRUE(p.events.empty());
  }
}

TEST(Script, AFolderOrAMissingFileIsNoScript) {
  const auto dir = std::filesystem::temp_directory_path();
  EXPECT_EQ(load_script(dir).error, "cannot read " + dir.string() + ": it is a folder");
  const auto missing = dir / "pobbin_no_such_script.txt";
  EXPECT_EQ(load_script(missing).error,
            "cannot read " + missing.string() + ": No such file or directory");
}

// An endless source or a huge file is refused after a bounded read, not read until memory
// runs out.
TEST(Script, AnEndlessOrHugeInputIsRefused) {
  // A device such as this has no useful size to ask for beforehand, so the limit has to hold
  // during the read.
  EXPECT_EQ(load_script("/dev/zero").error,
            "cannot read /dev/zero: longer than 8 MiB, which no input script is");
  const testing::TempDir dir;
  const auto file = dir / "huge.txt";
  // 8 << 20 is 8388608 bytes, and one more is the smallest size refused. A long row of sevens
  // would be a bad script anyway, so the check looks for the size message and not just for any
  // error.
  std::ofstream(file, std::ios::binary) << std::string((8 << 20) + 1, '7');
  EXPECT_NE(load_script(file).error.find("longer than 8 MiB"), std::string::npos);
  // Opening the file again empties it first, so it now holds exactly 8 MiB. Blanks alone make an
  // empty line, so no other error can hide whether the size was accepted.
  std::ofstream(file, std::ios::binary) << std::string(8 << 20, ' ');
  EXPECT_EQ(load_script(file).error, "");  // up to the bound is read
}

TEST(Script, TiltIsHeldToWhatADeviceReads) {
  // A tilt out of range is brought to the nearest limit, -1 or 1, whereas a pointer position of
  // 1e308 is an error. 0.5 is within range and stays as it is.
  const ScriptParse p = parse_script("0 tilt 1e308 -1e308 0.5\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_EQ(p.events[0].a, 1);
  EXPECT_EQ(p.events[0].b, -1);
  EXPECT_EQ(p.events[0].c, 0.5);
}

TEST(Script, RecorderWritesHoldsAtTheirStartInFrameOrder) {
  // The length of a hold is known only at its release: a goes down at 3 and up at 9, which gives
  // "3 hold a 6". That line must still come before the touch at frame 4, although the touch was
  // added before the release.
  ScriptRecorder rec;
  rec.key_down(Key::a, 3);
  ScriptEvent down;
  down.frame = 4;
  down.type = ScriptEvent::Type::down;
  down.a = 1, down.b = 2;
  rec.add(down);
  rec.key_up(Key::a, 9);
  rec.key_down(Key::back, 10);
  rec.key_up(Key::back, 11);
  rec.key_down(Key::space, 12);  // still down at the end
  const auto file = std::filesystem::temp_directory_path() / "pobbin_script_test.txt";
  // The text "test" becomes the heading comment, and 15 is the frame where keys still down are
  // taken to end: space, down since 12, is written as a hold of 15 - 12 = 3. A press of one frame,
  // as back from 10 to 11, is written as a key event.
  ASSERT_TRUE(rec.save(file, "test", 15));
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "# test\n3 hold a 6\n4 down 1 2\n10 key back\n12 hold space 3\n");
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace pp

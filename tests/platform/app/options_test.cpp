/*
 * Checks how a command line becomes run options. Lists of arguments go through parse_options, and
 * the tests read either the filled Options or the error text, which is empty on success. For the
 * device cases the parsed options then go on to headless_device_facts, which turns them into an
 * operating system, a display size and a density. Each parse starts afresh, so every list stands
 * for a whole command line.
 */
#include "platform/app/options.h"

#include <gtest/gtest.h>

namespace pp {
namespace {

// The list holds the arguments alone, with no program name in front, so parse({}) is a command
// line without options.
ParseResult parse(std::initializer_list<const char*> args) {
  std::vector<std::string> v;
  for (const char* a : args) v.emplace_back(a);
  return parse_options(v);
}

// Without --fullscreen or --windowed the window opens as it was left; the last one given wins.
TEST(Options, WindowModeAndDebugKeys) {
  EXPECT_FALSE(parse({}).options.fullscreen.has_value());
  EXPECT_FALSE(parse({}).options.debug);
  // Comparing the optional itself with true also fails when it is empty, so no separate check is
  // needed.
  EXPECT_EQ(parse({"--fullscreen"}).options.fullscreen, true);
  EXPECT_EQ(parse({"--fullscreen", "--windowed"}).options.fullscreen, false);
  EXPECT_TRUE(parse({"--debug"}).options.debug);
}

TEST(Options, HeadlessRunOptions) {
  // --screenshot and --dump-state-at are given twice: repeats add to a list in the order given, so
  // the shot at frame 60 stays ahead of the one at frame 10.
  const ParseResult r = parse({"--headless", "--frames", "90", "--seed", "1", "--now",
                               "2026-12-23T10:00:00", "--screenshot", "60:shot.png",
                               "--screenshot", "10:a:b.png", "--device", "phone", "--locale",
                               "hu_HU", "--data-dir", "d", "--analytics", "a.jsonl",
                               "--notification", "bonus", "--dump-state-at", "5:early.json",
                               "--dump-state-at", "80:late.json"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.seed, 1u);
  // Stops the test here if the date is empty, as the next line dereferences it.
  ASSERT_TRUE(o.now);
  // Days since 30 December 1899, with the time of day as a fraction: 23 December 2026 is day
  // 46379, and ten o'clock adds 10/24.
  EXPECT_DOUBLE_EQ(*o.now, 46379.0 + 10.0 / 24.0);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 60);
  // Only the first colon splits the frame from the file: 10:a:b.png names the file a:b.png.
  EXPECT_EQ(o.screenshots[1].file, "a:b.png");
  EXPECT_EQ(o.device, DeviceKind::phone);
  EXPECT_EQ(o.language, "hu");
  EXPECT_EQ(o.region, "HU");
  EXPECT_EQ(o.data_dir, std::filesystem::path("d"));
  EXPECT_EQ(o.notification, "bonus");
  ASSERT_EQ(o.dump_states_at.size(), 2u);
  EXPECT_EQ(o.dump_states_at[0].frame, 5);
  EXPECT_EQ(o.dump_states_at[1].file, "late.json");
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error_contains;
  };
  // A number must use up its whole argument, so 12x is refused and not read as 12. FRAME:FILE
  // needs both halves, so shot.png and 5: fail alike.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs"},
      {{"--frames", "-3"}, "--frames needs"},
      {{"--frames", "12x"}, "--frames needs"},
      {{"--seed", "abc"}, "--seed needs"},
      {{"--now", "yesterday"}, "--now needs"},
      {{"--device", "toaster"}, "'toaster'"},
      {{"--os", "beos"}, "--os needs"},
      {{"--display", "100"}, "--display needs"},
      {{"--display", "0x100"}, "--display needs"},
      {{"--dpi", "0"}, "--dpi needs"},
      {{"--locale", "e1_US"}, "--locale needs"},
      {{"--screenshot", "shot.png"}, "--screenshot needs"},
      {{"--screenshot", "5:"}, "--screenshot needs"},
      {{"--dump-state-at", "state.json"}, "--dump-state-at needs FRAME:FILE"},
      {{"--dump-state-at", "-1:state.json"}, "--dump-state-at needs"},
      {{"--dump-state-at"}, "--dump-state-at needs"},
      {{"--data-dir"}, "--data-dir needs a path"},
      {{"--bench", "fast"}, "unknown scene"},
      {{"--bench", "weapons"}, "--bench weapons needs --level N"},
  };
  for (const Case& c : cases) {
    const ParseResult r = parse_options(c.args);
    // A bad line that was wrongly accepted leaves the error empty, which contains none of these
    // texts, so it fails here too.
    EXPECT_NE(r.error.find(c.error_contains), std::string::npos)
        << c.args[0] << " gave '" << r.error << "'";
  }
}

TEST(Options, DeviceDefaultsAndOverrides) {
  struct Case {
    std::vector<std::string> args;
    std::string os;
    int w, h;
    double dpi;
    bool ipad;
  };
  // The ipad flag depends on the system as well as the device: a tablet with --os android loses it
  // but keeps the 1536x2048 display and the density of 264.
  const Case cases[] = {
      {{"--device", "desktop"}, "windows", 1920, 1080, 96, false},
      {{"--device", "phone"}, "android", 1080, 2340, 420, false},
      {{"--device", "tablet"}, "ios", 1536, 2048, 264, true},
      {{"--device", "tablet", "--os", "android"}, "android", 1536, 2048, 264, false},
      {{"--device", "phone", "--display", "720x1280", "--dpi", "320"}, "android", 720, 1280, 320,
       false},
  };
  for (const Case& c : cases) {
    const ParseResult r = parse_options(c.args);
    ASSERT_EQ(r.error, "");
    const DeviceFacts f = headless_device_facts(r.options);
    EXPECT_EQ(f.os, c.os);
    EXPECT_EQ(f.display_w, c.w);
    EXPECT_EQ(f.display_h, c.h);
    EXPECT_EQ(f.dpi_x, c.dpi);
    EXPECT_EQ(f.ipad, c.ipad);
  }
}

// A benchmark's frames count from the start of its warm-up, so its screenshots may lie past
// --frames by that much, and no further.
TEST(Options, BenchScreenshotsReachPastTheTimedFrames) {
  // With 30 timed frames, frame 80 is within reach and frame 90 is not. Without --bench the same
  // frame 80 is refused, so the extra reach comes from the benchmark alone.
  EXPECT_EQ(parse({"--bench", "map", "--frames", "30", "--screenshot", "80:a.png"}).error, "");
  EXPECT_NE(parse({"--bench", "map", "--frames", "30", "--screenshot", "90:a.png"}).error, "");
  EXPECT_NE(parse({"--frames", "30", "--screenshot", "80:a.png"}).error, "");
}

TEST(Options, NoDrawImpliesHeadless) {
  EXPECT_TRUE(parse({"--no-draw"}).options.headless);
}

}  // namespace
}  // namespace pp

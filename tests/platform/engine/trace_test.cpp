/*
 * Pins down the exact text of the trace, a file with one JSON object per line. Each effect() call
 * appends a line made of the current frame number, the kind and then the given fields in their
 * order. The frame is read through a pointer at the time of the call, and without an open file
 * nothing is written.
 */
#include "platform/engine/trace.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pp {
namespace {

using Json = nlohmann::ordered_json;

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(trace.open(file)); }
  // Reads the file while the trace still has it open, so each line must have left the buffer by
  // the time effect() returns.
  std::string written() const { return testing::read_file(file); }

  testing::TempDir dir;
  std::filesystem::path file = dir / "trace.jsonl";
  int64_t frame = 0;
  // Holds the address of `frame`, so a test moves time on by assigning to it.
  Trace trace{&frame};
};

TEST_F(TraceTest, EachEffectIsOneLineStartingWithFrameAndKind) {
  frame = 7;
  trace.effect("sound", {{"name", "snd_bombexplosion"}, {"priority", 50}, {"loop", false}});
  frame = 8;
  trace.effect("haptic_stop");
  EXPECT_EQ(
      written(),
      "{\"frame\": 7, \"kind\": \"sound\", \"name\": \"snd_bombexplosion\", \"priority\": 50, "
      "\"loop\": false}\n"
      "{\"frame\": 8, \"kind\": \"haptic_stop\"}\n");
}

TEST_F(TraceTest, NumbersAreWholeWhereTheyCanBeAndShortestElsewhere) {
  struct Case {
    double value;
    const char* text;
  };
  // A whole value is written without a fraction, but 1e20 keeps its exponent. JSON has no form for
  // NaN or infinity, so both become null.
  const std::vector<Case> cases = {
      {1234567890123.0, "1234567890123"},
      {1e12, "1000000000000"},
      {-1.0, "-1"},
      {0.1, "0.1"},
      {46379.43101851852, "46379.43101851852"},
      {1e20, "1e+20"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  std::string expected;
  for (const auto& c : cases) {
    trace.effect("n", {{"v", c.value}});
    expected += std::string("{\"frame\": 0, \"kind\": \"n\", \"v\": ") + c.text + "}\n";
  }
  EXPECT_EQ(written(), expected);
}

TEST_F(TraceTest, NestedValuesAndAwkwardTextsStayValidJson) {
  trace.effect("x", {{"params", {{"a", 1.0}, {"b", 0.5}}},
                     {"list", Json::array({2.0, "t"})},
                     {"text", "quote \" line\n and broken \xff utf-8"}});
  const std::string line = written();
  EXPECT_NE(line.find("\"params\": {\"a\": 1, \"b\": 0.5}, \"list\": [2, \"t\"]"),
            std::string::npos)
      << line;
  const Json back = Json::parse(line);
  // The lone byte FF is not valid UTF-8 and comes back as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(back["text"], "quote \" line\n and broken \xef\xbf\xbd utf-8");
}

TEST(JsonLines, WithoutAFileNothingIsWritten) {
  int64_t frame = 3;
  JsonLines lines(&frame);
  EXPECT_FALSE(lines.enabled());
  lines.write({{"name", "game_start"}});  // must simply do nothing
  Trace trace(&frame);
  EXPECT_FALSE(trace.enabled());
  trace.effect("sound");
}

TEST(JsonLines, OpenFailsOnAFolderThatIsMissing) {
  testing::TempDir dir;
  int64_t frame = 0;
  JsonLines lines(&frame);
  // open() does not create folders. After the failure the object stays disabled.
  EXPECT_FALSE(lines.open(dir / "missing" / "a.jsonl"));
  EXPECT_FALSE(lines.enabled());
}

}  // namespace
}  // namespace pp

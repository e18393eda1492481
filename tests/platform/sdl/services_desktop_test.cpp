/*
 * Exercises the desktop services for analytics, messages, notifications, ads, haptics and web
 * links with no window or device behind them. Each test builds a service on the fixture's output
 * file, calls it as the game would, and compares both its answers and the JSON lines it left
 * behind. Where a service counts frames, they pass only through tick, so lifetimes can be checked
 * to the exact frame. Adverts load, earn rewards and time out only as the script_ calls tell them
 * to.
 */
#include "platform/sdl/services_desktop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/trace_file.h"

namespace pp {
namespace {

using Json = nlohmann::ordered_json;

// gtest builds a new fixture object for each test, so lines written in one test are not read back
// in another.
class ServicesTest : public ::testing::Test {
 protected:
  // Analytics writes to its lines and the other services to its trace.
  testing::TraceFile out;
};

// ---- Analytics ----

TEST_F(ServicesTest, AnalyticsWritesOneLinePerEvent) {
  JsonAnalytics analytics(out.lines);
  // Set after the analytics object was built, yet the lines below say 4: the frame is looked up
  // when an event is written, not when the object is made.
  out.frame = 4;
  analytics.event("game_start", {{"number", 1}});
  // Too large for 32 bits; it must come out with all its digits and no exponent.
  analytics.event_value("my_user_id", 1234567890123);
  // An event without parameters leaves the "params" key out instead of writing an empty object.
  analytics.event("iphone");
  analytics.event("phone_size", {{"width", 26}, {"height", 57}, {"diagonal", 63.5}});
  // Compared as raw text, so key order, spacing and number format count too: 26 has no decimal
  // point, 63.5 keeps its own.
  EXPECT_EQ(testing::read_file(out.dir / "lines.jsonl"),
            "{\"frame\": 4, \"name\": \"game_start\", \"params\": {\"number\": 1}}\n"
            "{\"frame\": 4, \"name\": \"my_user_id\", \"value\": 1234567890123}\n"
            "{\"frame\": 4, \"name\": \"iphone\"}\n"
            "{\"frame\": 4, \"name\": \"phone_size\", \"params\": {\"width\": 26, \"height\": 57, "
            "\"diagonal\": 63.5}}\n");
}

TEST_F(ServicesTest, AnalyticsWithoutAFileWritesNothing) {
  // Given only the frame counter and no file, it must drop events quietly. The fixture's own lines
  // are then read to show that nothing landed there either.
  JsonLines closed(&out.frame);
  JsonAnalytics analytics(closed);
  analytics.event("game_start", {{"number", 1}});
  analytics.event_value("my_user_id", 1);
  EXPECT_TRUE(out.take_lines().empty());
}

// ---- Messages ----

TEST_F(ServicesTest, NoticesLastNinetyFramesEach) {
  DesktopMessages messages(out.trace, nullptr);
  messages.show("file corrupted.:(", false);
  // Ages the first notice by 30 frames before the second appears, so the two must run out 30
  // frames apart.
  for (int i = 0; i < 30; ++i) messages.tick();
  messages.show("second", true);  // modal, but there is no window to put a box on
  EXPECT_EQ(messages.notices(), (std::vector<std::string>{"file corrupted.:(", "second"}));
  // Runs kNoticeFrames - 31 ticks, which with the 30 before makes kNoticeFrames - 1: the first
  // notice is on its last frame, and the next single tick removes it.
  for (int i = 30; i < DesktopMessages::kNoticeFrames - 1; ++i) messages.tick();
  EXPECT_EQ(messages.notices().size(), 2u);
  messages.tick();
  EXPECT_EQ(messages.notices(), std::vector<std::string>{"second"});
  for (int i = 0; i < 30; ++i) messages.tick();
  EXPECT_TRUE(messages.notices().empty());
  // Each show leaves one line and running out leaves none. The modal flag is traced as asked for,
  // even though no box could be put up.
  EXPECT_EQ(out.take(), (std::vector<Json>{
                            {{"kind", "message"}, {"text", "file corrupted.:("}, {"modal", false}},
                            {{"kind", "message"}, {"text", "second"}, {"modal", true}},
                        }));
}

TEST_F(ServicesTest, PromptTakesTheAnswerOrTheDefault) {
  struct Case {
    std::optional<double> reply;
    double answer;
  };
  // NaN and infinity count as no answer and give the default of 7, while a negative fraction such
  // as -2.5 passes unchanged.
  const std::vector<Case> cases = {
      {4, 4},
      {-2.5, -2.5},
      {std::nullopt, 7},
      {std::numeric_limits<double>::quiet_NaN(), 7},
      {std::numeric_limits<double>::infinity(), 7},
  };
  DesktopMessages messages(out.trace, nullptr);
  EXPECT_EQ(messages.prompt_number("level?", 7), 7) << "nobody to answer";
  for (const Case& c : cases) {
    // The answerer refers to this pass's case, so a new one is set on each pass before the
    // question is asked.
    messages.set_answerer([&](const std::string& question) {
      EXPECT_EQ(question, "level?");
      return c.reply;
    });
    EXPECT_EQ(messages.prompt_number("level?", 7), c.answer);
  }
  const std::vector<Json> lines = out.take();
  // The extra line comes from the first prompt, asked before there was an answerer; unanswered
  // prompts are traced too.
  ASSERT_EQ(lines.size(), 1 + cases.size());
  EXPECT_EQ(lines[1], Json({{"kind", "prompt"}, {"question", "level?"}, {"answer", 4}}));
}

// ---- Notifications ----

TEST_F(ServicesTest, NotificationsWaitUntilCancelled) {
  DesktopNotifications notifications(out.trace);
  const int first = notifications.schedule(46380.5, "Pobbin Pummel", "Bonus!", "vuxo_100");
  const int second = notifications.schedule(46382, "Pobbin Pummel", "Come back", "vuxo_2");
  EXPECT_NE(first, second);
  notifications.cancel(first);
  // Cancelling an id twice must do no harm to the notification still waiting.
  notifications.cancel(first);  // already gone
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending()[0].id, second);
  EXPECT_EQ(notifications.pending()[0].payload, "vuxo_2");
  // Only the first line is compared, and ordered_json compares keys in order, so the order of
  // fields matters here. The traced id is the one handed back to the caller.
  EXPECT_EQ(out.take()[0], Json({{"kind", "notification_schedule"},
                                 {"due", 46380.5},
                                 {"title", "Pobbin Pummel"},
                                 {"message", "Bonus!"},
                                 {"payload", "vuxo_100"},
                                 {"id", first}}));
}

// ---- Ads ----

TEST_F(ServicesTest, WithoutAScriptNothingLoadsSoNothingShows) {
  DesktopAds ads(out.trace);
  ads.start("0123456789abcdef01234567", "secret");
  ads.load_interstitial("level_end");
  ads.load_reward_video("level_end_video");
  EXPECT_FALSE(ads.reward_video_loaded("level_end_video"));
  ads.show_interstitial("level_end");
  EXPECT_FALSE(ads.on_screen());
  EXPECT_FALSE(ads.back_key());
  EXPECT_EQ(ads.rewards_earned(), 0);
  const std::vector<Json> lines = out.take();
  // start, two loads, show and back make five; asking whether a video is loaded leaves no line.
  ASSERT_EQ(lines.size(), 5u);
  // The whole text is compared to show that the second argument of start stays out of the trace.
  EXPECT_EQ(lines[0].dump(), R"({"kind":"ad_start","app_id":"0123456789abcdef01234567"})");
  EXPECT_EQ(lines[2],
            Json({{"kind", "ad_load"}, {"location", "level_end_video"}, {"type", "reward"}}));
  EXPECT_EQ(lines[3], Json({{"kind", "ad_show"},
                            {"location", "level_end"},
                            {"type", "interstitial"},
                            {"loaded", false}}));
  // A back press that closed nothing is still traced, and its false result tells the caller that
  // no advert took the key.
  EXPECT_EQ(lines[4], Json({{"kind", "ad_back"}, {"closed", false}}));
}

TEST_F(ServicesTest, AScriptedAdvertShowsForItsFramesOrUntilClosed) {
  DesktopAds ads(out.trace);
  // The scripted load is enough by itself: no load_reward_video call comes before the video counts
  // as loaded.
  ads.script_load(DesktopAds::Kind::reward);
  EXPECT_TRUE(ads.reward_video_loaded("level_end_video"));
  ads.script_show_frames(3);
  ads.show_reward_video("level_end_video");
  EXPECT_TRUE(ads.on_screen());
  EXPECT_FALSE(ads.reward_video_loaded("level_end_video")) << "shown, so used up";
  ads.script_reward(2);
  // Two of the three frames pass here, so the advert must still be up; the third tick takes it
  // down.
  ads.tick();
  ads.tick();
  EXPECT_TRUE(ads.on_screen());
  ads.tick();
  EXPECT_FALSE(ads.on_screen()) << "three frames up";
  // Rewards outlast the advert that earned them and stay until clear_rewards.
  EXPECT_EQ(ads.rewards_earned(), 2);
  ads.clear_rewards();
  EXPECT_EQ(ads.rewards_earned(), 0);

  // Without frames it stays until the back key, or the script, closes it.
  ads.script_show_frames(-1);
  ads.script_load(DesktopAds::Kind::interstitial);
  ads.show_interstitial("level_end");
  // Far beyond the three frames of the earlier advert, so a leftover count would show up here.
  for (int i = 0; i < 100; ++i) ads.tick();
  EXPECT_TRUE(ads.on_screen());
  EXPECT_TRUE(ads.back_key());
  EXPECT_FALSE(ads.on_screen());
  // The show above used up the previous load, so another is needed before the script's own way of
  // closing can be tried.
  ads.script_load(DesktopAds::Kind::interstitial);
  ads.show_interstitial("level_end");
  ads.script_close();
  EXPECT_FALSE(ads.on_screen());
}

// ---- Haptics and web links without devices ----

TEST_F(ServicesTest, HapticsAndWebLinksAreTracedHeadless) {
  DesktopHaptics haptics(out.trace, false);
  DesktopWebLink web(out.trace, nullptr);
  haptics.play(82);
  haptics.stop_all();
  web.open("https://example.com/pobbin");
  // Lines appear in the order of the calls, with the effect number and the address written as
  // given.
  EXPECT_EQ(out.take(), (std::vector<Json>{
                            {{"kind", "haptic"}, {"effect", 82}},
                            {{"kind", "haptic_stop"}},
                            {{"kind", "web"}, {"url", "https://example.com/pobbin"}},
                        }));
}

}  // namespace
}  // namespace pp

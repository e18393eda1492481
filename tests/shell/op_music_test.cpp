/*
 * Checks how OP_music picks an intro and a loop for a level and keeps them playing. After creation
 * it waits until the second frame, then puts the chosen pair into the game state. From then on it
 * looks at music_snd each frame: with no track set it stops the themes, and once a track has ended
 * it plays the loop. Neither happens unless both sound and music are on.
 */
#include "shell/op_music.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace pp {
namespace {

using testing::TestGame;

const std::vector<std::string> kTracks = {
    "snd_theme_intro",       "snd_theme",       "snd_theme_intro2",      "snd_theme2",
    "snd_theme_intro3",      "snd_theme3",      "snd_theme_intro_water", "snd_theme_water",
    "snd_theme_intro_egypt", "snd_theme_egypt",
};

class OpMusicTest : public ::testing::Test {
 protected:
  OpMusicTest() {
    // The sounds must be registered before OP_music is created, and their ids are kept so that
    // results can be turned back into names.
    for (const auto& name : kTracks) ids[name] = t.add_sound(name);
  }
  // Creates OP_music and runs the two frames until it has chosen.
  void create_and_choose() {
    t.world.create<OP_music>();
    t.run_frame();
    t.run_frame();
  }
  std::string name_of(SoundId s) const {
    for (const auto& [name, id] : ids)
      if (id == s) return name;
    return "none";
  }

  TestGame t;
  std::map<std::string, SoundId> ids;
};

TEST_F(OpMusicTest, LevelGetsItsPairTwoFramesAfterCreation) {
  struct Case {
    int64_t level;
    bool egyipt, ocean;
    std::string intro, loop;
  };
  // Level 3 takes the first pair, 4 the third and 5 the second. The egyipt and ocean flags
  // override the number: level 3 with ocean gets the water pair.
  const std::vector<Case> cases = {
      {3, false, false, "snd_theme_intro", "snd_theme"},
      {4, false, false, "snd_theme_intro3", "snd_theme3"},
      {5, false, false, "snd_theme_intro2", "snd_theme2"},
      {12, true, false, "snd_theme_intro_egypt", "snd_theme_egypt"},
      {3, false, true, "snd_theme_intro_water", "snd_theme_water"},
      {-999, false, false, "snd_theme_intro", "snd_theme"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The old copy has to go first, since a second one would remove itself.
    t.world.destroy_all<OP_music>();
    t.g.snd_music_theme = t.g.snd_music_theme_intro = kNoAsset;
    t.g.level = c.level;
    t.g.egyipt = c.egyipt;
    t.g.ocean = c.ocean;
    t.world.create<OP_music>();
    t.run_frame();
    EXPECT_EQ(t.g.snd_music_theme, kNoAsset);  // not yet
    t.run_frame();
    EXPECT_EQ(name_of(t.g.snd_music_theme_intro), c.intro);
    EXPECT_EQ(name_of(t.g.snd_music_theme), c.loop);
  }
}

TEST_F(OpMusicTest, BonusLevelDrawsAmongFourPairsEvenAfterAnEgyptLevel) {
  t.g.level = 0;
  t.g.egyipt = true;
  std::set<std::string> loops;
  // With an even draw among four pairs, the chance that 80 rounds miss one of them is below one in
  // a billion.
  for (int i = 0; i < 80; ++i) {
    t.world.destroy_all<OP_music>();
    create_and_choose();
    loops.insert(name_of(t.g.snd_music_theme));
  }
  EXPECT_EQ(loops, (std::set<std::string>{"snd_theme", "snd_theme2", "snd_theme3", "snd_theme_water"}));
}

TEST_F(OpMusicTest, SecondCopyRemovesItself) {
  t.world.create<OP_music>();
  const auto second = t.world.create<OP_music>();
  EXPECT_FALSE(second);
  EXPECT_EQ(t.world.count<OP_music>(), 1);
}

TEST_F(OpMusicTest, IntroHandsOverToTheLoopWhichRestartsWhenItEnds) {
  t.g.level = 1;
  create_and_choose();
  const SoundId intro = ids["snd_theme_intro3"], loop = ids["snd_theme3"];
  t.g.music_snd = intro;  // the main menu starts the intro
  t.audio.play(intro, 100, false);
  // Forgets the play call made by the test, so that the list holds what OP_music starts.
  t.audio.plays.clear();

  t.run_frame();
  EXPECT_TRUE(t.audio.plays.empty());  // the intro is still playing

  t.audio.finish(intro);
  t.run_frame();
  ASSERT_EQ(t.audio.plays.size(), 1u);
  EXPECT_EQ(t.audio.plays[0].sound, loop);
  EXPECT_EQ(t.audio.plays[0].priority, 99);
  // The loop is played as a single pass and started again by OP_music when it ends, which is why a
  // second play follows below.
  EXPECT_FALSE(t.audio.plays[0].loop);
  EXPECT_EQ(t.g.music_snd, loop);

  t.audio.finish(loop);
  t.run_frame();
  EXPECT_EQ(t.audio.plays.size(), 2u);

  // A paused track has not ended.
  t.audio.pause(loop);
  t.run_frame();
  EXPECT_EQ(t.audio.plays.size(), 2u);
}

TEST_F(OpMusicTest, BeforeTheLevelMusicStartsNothingOfAnEarlierLevelPlays) {
  create_and_choose();
  t.g.music_snd = kNoAsset;
  t.audio.play(ids["snd_theme_water"], 99, false);
  t.audio.stops.clear();
  t.run_frame();
  EXPECT_FALSE(t.audio.is_playing(ids["snd_theme_water"]));
  // Each registered track is stopped, whether it was playing or not.
  EXPECT_EQ(t.audio.stops.size(), kTracks.size());
}

TEST_F(OpMusicTest, WithMusicOffNothingIsStartedOrStopped) {
  for (const auto& [sound, music] :
       std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}) {
    t.world.destroy_all<OP_music>();
    t.g.sound = sound;
    t.g.music = music;
    create_and_choose();
    t.g.music_snd = kNoAsset;
    t.run_frame();
    // With both switches on, an ended intro would start the loop, so this would expose a missing
    // check.
    t.g.music_snd = ids["snd_theme_intro"];  // ended long ago
    t.run_frame();
    EXPECT_TRUE(t.audio.plays.empty()) << sound << music;
    EXPECT_TRUE(t.audio.stops.empty()) << sound << music;
  }
}

}  // namespace
}  // namespace pp

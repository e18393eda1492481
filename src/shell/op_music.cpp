#include "shell/op_music.h"

#include <array>

#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "shell/tuning.h"

namespace pp {

namespace {

constexpr int kChooseTimer = 0;

struct MusicPair {
  std::string_view intro, loop;
};

constexpr MusicPair kTheme1{"snd_theme_intro", "snd_theme"};
constexpr MusicPair kTheme2{"snd_theme_intro2", "snd_theme2"};
constexpr MusicPair kTheme3{"snd_theme_intro3", "snd_theme3"};
constexpr MusicPair kWater{"snd_theme_intro_water", "snd_theme_water"};
constexpr MusicPair kEgypt{"snd_theme_intro_egypt", "snd_theme_egypt"};
constexpr std::array<MusicPair, 5> kAllPairs = {kTheme1, kTheme2, kTheme3, kWater, kEgypt};
// The bonus level draws one of these, each equally likely.
constexpr std::array<MusicPair, 4> kBonusPairs = {kTheme1, kTheme2, kTheme3, kWater};
// Ordinary levels by level number mod 3.
constexpr std::array<MusicPair, 3> kByLevelMod3 = {kTheme1, kTheme3, kTheme2};

MusicPair pair_for_level(const GameState& g, Random& rng) {
  if (g.level == 0) return kBonusPairs[static_cast<size_t>(rng.irandom(static_cast<int>(kBonusPairs.size())))];
  if (g.egyipt) return kEgypt;
  if (g.ocean) return kWater;
  const auto mod = ((g.level % 3) + 3) % 3;
  return kByLevelMod3[static_cast<size_t>(mod)];
}

}  // namespace

void OP_music::on_create() {
  if (world().count<OP_music>() > 1) {
    destroy();
    return;
  }
  set_timer(kChooseTimer, tuning::kMusicChooseDelay);
}

void OP_music::on_timer(int n) {
  if (n != kChooseTimer) return;
  const MusicPair pair = pair_for_level(g(), rng());
  g().snd_music_theme_intro = assets().sound(pair.intro);
  g().snd_music_theme = assets().sound(pair.loop);
  chosen = true;
}

void OP_music::on_step() {
  if (!chosen || !music_on(g())) return;
  GameState& state = g();
  if (state.music_snd == kNoAsset) {
    // The level's music has not started: nothing of an earlier level may carry over.
    for (const MusicPair& pair : kAllPairs) {
      for (std::string_view track : {pair.intro, pair.loop}) {
        if (const SoundId s = assets().sound(track); s != kNoAsset) audio().stop(s);
      }
    }
    return;
  }
  // The intro, or the last play of the loop, has ended (a paused track has not).
  if (!audio().is_playing(state.music_snd) && !audio().is_paused(state.music_snd)) {
    state.music_snd = state.snd_music_theme;
    play_music(ctx(), state.music_snd, tuning::kMusicLoopPriority);
  }
}

}  // namespace pp

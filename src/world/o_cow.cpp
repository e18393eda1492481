/*
 * Each cow gets a random look, depth, facing and moo spot when created, then slides by the view's
 * scroll less a fixed pace until it is left behind the view and removed.
 */
#include "world/o_cow.h"

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_cow{"s_cow"};
constexpr SoundName snd_cow1{"snd_cow1"};
constexpr SoundName snd_cow2{"snd_cow2"};

}  // namespace

void o_cow::on_create() {
  parallax = true;
  const SpriteId image = assets().get(s_cow);
  // A missing sprite has no frame count to read, so the cow takes frame 0.
  im = image == kNoAsset ? 0 : rng().irandom(assets().sprite_info(image).frames);
  irany = rng().irandom(2) == 0 ? -1 : 1;
  depth = tuning::kCowMinDepth + rng().random(tuning::kCowDepthRange);
  can_muuu = rng().random(1) < tuning::kCowMooChance;
  muuu_x = tuning::kCowMooMargin + rng().random(view().w - 2 * tuning::kCowMooMargin);
  // Without this start value the first step would add the whole scroll so far to x.
  last_view_x = g().view_x;
}

void o_cow::on_step() {
  GameState& s = g();
  // Still in the world while it scrolls; sliding on by itself while the view stands.
  x += s.view_x - last_view_x - tuning::kScrollSpeed;
  last_view_x = s.view_x;
  if (can_muuu && x < view().x + view().w - muuu_x) {
    // Cleared as soon as the line is crossed, so the moo comes once.
    can_muuu = false;
    const SoundName& moo = rng().irandom(2) == 0 ? snd_cow1 : snd_cow2;
    play_sound(ctx(), assets().get(moo), tuning::kCowMooPriority);
  }
  if (x < view().x - tuning::kCowLeaveBehind) destroy();
}

void o_cow::on_draw() {
  draw().sprite(assets().get(s_cow), static_cast<double>(im), x, y, tuning::kSceneryScale * irany,
                tuning::kSceneryScale);
}

}  // namespace pp

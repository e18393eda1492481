#include "platform/app/bench/bench_scenes.h"

#include <array>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"

namespace pp {

using namespace bench;

namespace {

// Sprites a level draws at 4x by the hundred: pipe heads, weapons, flies, fruit (the art that
// carries its 4x pixels in the file is drawn at scale 1, and a level draws only a few of the
// view-wide cloud bands, so neither belongs here); any sprite stands in when none is there.
constexpr std::array<std::string_view, 5> kGameSprites = {"s_pipe_head", "s_rock", "s_bomb3",
                                                          "s_fly", "s_fruit_apple"};

std::vector<SpriteId> game_sprites(const Assets& assets) {
  std::vector<SpriteId> found;
  for (std::string_view name : kGameSprites)
    if (SpriteId s = assets.sprite(name); s != kNoAsset) found.push_back(s);
  if (found.empty())
    for (SpriteId s = 0; s < assets.sprite_count(); ++s) found.push_back(s);
  return found;
}

// testsprite2's icon when it was registered, else a 32 x 32 sprite if the registry has one,
// else the first game sprite (drawn scaled to 32).
SpriteId testsprite_sprite(const Assets& assets) {
  if (SpriteId icon = assets.sprite(kTestspriteIconName); icon != kNoAsset) return icon;
  for (SpriteId s = 0; s < assets.sprite_count(); ++s) {
    const SpriteInfo& info = assets.sprite_info(s);
    if (info.w == kTestspriteSize && info.h == kTestspriteSize) return s;
  }
  const std::vector<SpriteId> any = game_sprites(assets);
  return any.empty() ? kNoAsset : any.front();
}

double wrap(double v, double size) {
  if (v < -kGameWrapMargin) return v + size + 2 * kGameWrapMargin;
  if (v > size + kGameWrapMargin) return v - size - 2 * kGameWrapMargin;
  return v;
}

// -max to max on each axis, never 0 on both (testsprite2 draws again for a sprite that would
// stand still).
void bouncer_speed(Random& rng, double& vx, double& vy) {
  const int choices = 2 * kTestspriteSpeedMax + 1;
  do {
    vx = rng.irandom(choices) - kTestspriteSpeedMax;
    vy = rng.irandom(choices) - kTestspriteSpeedMax;
  } while (vx == 0 && vy == 0);
}

}  // namespace

// ---- The game-like scene ----

void o_bench_sprite::on_step() {
  x = wrap(x + x_speed, kFrameW);
  y = wrap(y + y_speed, kFrameH);
  angle += spin;
  frame += kGameFrameSpeed;
}

void o_bench_sprite::on_draw() {
  draw().sprite(sprite, frame, x, y, kGameScale, kGameScale, angle, color, alpha);
}

void create_game_scene(World& w, int sprites) {
  Ctx& c = w.ctx();
  const std::vector<SpriteId> pool = game_sprites(*c.assets);
  if (pool.empty()) return;
  Random& rng = *c.rng;
  rng.seed(kSceneSeed);
  auto tint = [&rng] {
    return static_cast<uint8_t>(kGameTintMin + rng.irandom(256 - kGameTintMin));
  };
  for (int i = 0; i < sprites; ++i) {
    auto e = w.create<o_bench_sprite>(rng.random(kFrameW), rng.random(kFrameH));
    e->sprite = pool[static_cast<size_t>(i) % pool.size()];
    e->depth = rng.irandom(kGameDepths);
    e->x_speed = rng.random(2 * kGameSpeedMax) - kGameSpeedMax;
    e->y_speed = rng.random(2 * kGameSpeedMax) - kGameSpeedMax;
    e->angle = rng.random(360);
    e->spin = rng.random(2 * kGameSpinMax) - kGameSpinMax;
    e->frame = rng.irandom(c.assets->sprite_info(e->sprite).frames);
    e->color = {tint(), tint(), tint()};
    e->alpha = kGameAlphaMin + rng.random(1 - kGameAlphaMin);
  }
}

// ---- The testsprite2 workload ----

void o_bench_bouncer::on_step() {
  // As testsprite2 does: step, and on leaving the frame turn round and step back.
  const double max_x = kFrameW - kTestspriteSize, max_y = kFrameH - kTestspriteSize;
  x += x_speed;
  if (x < 0 || x >= max_x) {
    x_speed = -x_speed;
    x += x_speed;
  }
  y += y_speed;
  if (y < 0 || y >= max_y) {
    y_speed = -y_speed;
    y += y_speed;
  }
}

void o_bench_bouncer::on_draw() {
  // x, y is the sprite's top-left corner; the sprite's origin is not.
  const SpriteInfo& info = assets().sprite_info(sprite);
  draw().sprite(sprite, 0, x + info.origin_x * scale_x, y + info.origin_y * scale_y, scale_x,
                scale_y);
}

void create_testsprite_scene(World& w, int sprites) {
  Ctx& c = w.ctx();
  const SpriteId sprite = testsprite_sprite(*c.assets);
  if (sprite == kNoAsset) return;
  const SpriteInfo& info = c.assets->sprite_info(sprite);
  Random& rng = *c.rng;
  rng.seed(kSceneSeed);
  for (int i = 0; i < sprites; ++i) {
    const double x = rng.irandom(kFrameW - static_cast<int>(kTestspriteSize));
    const double y = rng.irandom(kFrameH - static_cast<int>(kTestspriteSize));
    auto e = w.create<o_bench_bouncer>(x, y);
    e->sprite = sprite;
    e->scale_x = kTestspriteSize / info.w;
    e->scale_y = kTestspriteSize / info.h;
    bouncer_speed(rng, e->x_speed, e->y_speed);
  }
}

}  // namespace pp

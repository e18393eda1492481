#pragma once
// The benchmark's scripted scenes: fixed workloads built from the same entity framework as
// the game, seeded so that every run draws the same frames.
#include <cstdint>
#include <string_view>

#include "platform/engine/types.h"
#include "platform/engine/world.h"

namespace pp {

namespace bench {
// Tuning of the benchmark.
inline constexpr int kWarmUpFrames = 60;     // run before measuring (caches, driver set-up)
inline constexpr int kMeasuredFrames = 600;  // unless --frames says otherwise
inline constexpr int kFrameW = 1704;         // pixels: the frame both scenes fill
inline constexpr int kFrameH = 960;          // pixels
inline constexpr uint64_t kSceneSeed = 1704960;
// The game-like scene.
inline constexpr double kGameScale = 4;          // pixel art is drawn at 4x
inline constexpr double kGameSpeedMax = 3;       // pixels per frame along each axis
inline constexpr double kGameSpinMax = 4;        // degrees per frame
inline constexpr double kGameAlphaMin = 0.4;     // opacity from this to 1
inline constexpr int kGameTintMin = 96;          // colour channels from this to 255
inline constexpr double kGameFrameSpeed = 0.25;  // sprite frames per frame
inline constexpr double kGameWrapMargin = 80;    // pixels beyond the edge before wrapping
inline constexpr int kGameDepths = 16;           // distinct depths, so drawing sorts
// The testsprite2 workload: unscaled 32 x 32 sprites moving 1 pixel per frame at most.
inline constexpr double kTestspriteSize = 32;  // pixels
inline constexpr int kTestspriteSpeedMax = 1;  // pixels per frame along each axis
// testsprite2's own sprite, from Debian's libsdl2-tests, registered under kTestspriteIconName
// at run time; without it the scene draws a 32 x 32 sprite of the game's.
inline constexpr std::string_view kTestspriteIcon = "/usr/libexec/installed-tests/SDL2/icon.bmp";
inline constexpr std::string_view kTestspriteIconName = "bench_testsprite_icon";
}  // namespace bench

// One sprite of the game-like scene: drifts, turns, animates, wraps round the frame and is
// drawn 4x-scaled, rotated, tinted and translucent.
struct o_bench_sprite final : kind<o_bench_sprite> {
  static constexpr std::string_view kName = "o_bench_sprite";
  SpriteId sprite = kNoAsset;
  double frame = 0, x_speed = 0, y_speed = 0, angle = 0, spin = 0, alpha = 1;
  Color color = kWhite;
  void on_step();
  void on_draw();
};

// One sprite of the testsprite2 workload: moves and bounces off the frame's edges.
struct o_bench_bouncer final : kind<o_bench_bouncer> {
  static constexpr std::string_view kName = "o_bench_bouncer";
  SpriteId sprite = kNoAsset;
  double scale_x = 1, scale_y = 1;  // brings any sprite to 32 x 32
  double x_speed = 0, y_speed = 0;
  void on_step();
  void on_draw();
};

// Each creates `sprites` entities from the registry's sprites and reseeds the generator.
// They create nothing when the registry holds no sprite.
void create_game_scene(World& w, int sprites);
void create_testsprite_scene(World& w, int sprites);

}  // namespace pp

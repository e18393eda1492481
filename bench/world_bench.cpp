// The framework alone: frames of the game-like scene's entities without rasterising.
#include <benchmark/benchmark.h>

#include "platform/app/bench/bench_scenes.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/headless/gfx_null.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"

namespace pp {
namespace {

// A world with the game-like scene over a registry of file-less sprites, drawn through the
// checking backend that rasterises nothing.
struct BenchWorld {
  Ctx ctx;
  World world{ctx};
  Assets assets;
  Random rng;
  View view;
  NullGraphics backend;
  Draw draw{backend, assets, view};

  explicit BenchWorld(int sprites) {
    ctx.world = &world;
    ctx.assets = &assets;
    ctx.rng = &rng;
    ctx.view = &view;
    ctx.draw = &draw;
    view.w = view.window_w = bench::kFrameW;
    view.h = view.window_h = bench::kFrameH;
    assets.add_sprite({.name = "s_pipe_head",
                       .frames = 2,
                       .w = 24,
                       .h = 12,
                       .origin_x = 12,
                       .origin_y = 12,
                       .file = {}});
    std::string error;
    backend.load(assets, error);
    create_game_scene(world, sprites);
  }

  void frame() {
    backend.begin_frame(view.frame_w(), view.frame_h());
    world.frame(FrameInput{});
    backend.end_frame();
  }
};

// Every handler phase and the draw list; the entities are hidden, so no draw handler runs.
void BM_WorldStep(benchmark::State& state) {
  BenchWorld b(static_cast<int>(state.range(0)));
  b.world.each<o_bench_sprite>([](o_bench_sprite& e) { e.visible = false; });
  for (auto _ : state) b.frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldStep)->Arg(300)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same with the draw handlers: sorting by depth, the view's mapping, the backend's checks.
void BM_WorldStepAndDrawCalls(benchmark::State& state) {
  BenchWorld b(static_cast<int>(state.range(0)));
  for (auto _ : state) b.frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  if (!b.backend.errors().empty()) state.SkipWithError(b.backend.errors().front().c_str());
}
BENCHMARK(BM_WorldStepAndDrawCalls)->Arg(300)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pp

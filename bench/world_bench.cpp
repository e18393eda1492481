// The framework alone: frames of the game-like scene's entities without rasterising.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// The hidden step with one entity in a hundred destroyed and one made each frame, as shots and
// debris come and go: what freeing them and taking them out of the lists costs.
void BM_WorldStepWithTurnover(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchWorld b(n);
  std::vector<Handle<o_bench_sprite>> live;
  b.world.each<o_bench_sprite>([&live](o_bench_sprite& e) {
    e.visible = false;
    live.push_back(e.handle());
  });
  const size_t per_frame = std::max<size_t>(1, live.size() / 100);
  size_t next = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < per_frame && !live.empty(); ++k, next = (next + 1) % live.size()) {
      live[next]->destroy();
      live[next] = b.world.create<o_bench_sprite>(100, 100);
      live[next]->visible = false;
    }
    b.frame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldStepWithTurnover)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pp

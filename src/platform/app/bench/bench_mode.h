#pragma once
// --bench: runs a scripted scene without a frame-rate cap and prints the frame rate with the
// median and 95th-percentile frame times.
#include "platform/app/options.h"

namespace pp {

class Game;

// Runs options.bench_scene with options.bench_sprites sprites, or a scene that the game plays
// itself (Game::bench_rooms); returns the exit code.
int run_bench(const Options& options, Game& game);

}  // namespace pp

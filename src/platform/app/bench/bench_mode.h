#pragma once
// --bench: runs a scripted scene without a frame-rate cap and prints the frame rate with the
// median and 95th-percentile frame times.
#include "platform/app/options.h"

namespace pp {

// Runs options.bench_scene with options.bench_sprites sprites; returns the exit code.
int run_bench(const Options& options);

}  // namespace pp

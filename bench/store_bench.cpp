// The save store: opening a save that has grown very large (a hostile or runaway file).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/store.h"

namespace pp {
namespace {

// Opens and reads one key of a file of `sections` sections of three keys each (100 000
// sections are about 2.5 MB); a load must stay linear in the file's size.
void BM_SaveStoreOpen(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "pobbin_bench_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    std::ofstream out(std::filesystem::path(folder) / "data.ini", std::ios::binary);
    for (int64_t n = 0; n < state.range(0); ++n) out << "[s" << n << "]\na=1\nb=\"x\"\nc=2.5\n";
  }
  SaveStore store(folder);
  for (auto _ : state) {
    store.open();
    benchmark::DoNotOptimize(store.read_real("s1", "a", 0));
    store.close();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveStoreOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pp

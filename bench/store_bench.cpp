// The save store: opening a save that has grown very large (a hostile or runaway file).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/store.h"

namespace pp {
namespace {

// A folder holding a data.ini of `sections` sections of three keys each (100 000 sections are
// about 2.5 MB), removed when done.
class LargeSave {
 public:
  explicit LargeSave(int64_t sections) {
    folder_ = (std::filesystem::temp_directory_path() / "pobbin_bench_XXXXXX").string();
    if (mkdtemp(folder_.data()) == nullptr) {
      folder_.clear();
      return;
    }
    std::ofstream out(std::filesystem::path(folder_) / "data.ini", std::ios::binary);
    for (int64_t n = 0; n < sections; ++n) out << "[s" << n << "]\na=1\nb=\"x\"\nc=2.5\n";
  }
  ~LargeSave() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// Opens and reads one key with a fresh store, which reads the whole file; a load must stay
// linear in the file's size.
void BM_SaveStoreOpen(benchmark::State& state) {
  const LargeSave save(state.range(0));
  if (save.folder().empty()) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  for (auto _ : state) {
    SaveStore store(save.folder());
    store.open();
    benchmark::DoNotOptimize(store.read_real("s1", "a", 0));
    store.close();
  }
}
BENCHMARK(BM_SaveStoreOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with one store over an unchanged file: every open after the first is served from
// the copy in memory and costs a look at the file's stamp.
void BM_SaveStoreReopen(benchmark::State& state) {
  const LargeSave save(state.range(0));
  if (save.folder().empty()) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  SaveStore store(save.folder());
  for (auto _ : state) {
    store.open();
    benchmark::DoNotOptimize(store.read_real("s1", "a", 0));
    store.close();
  }
}
BENCHMARK(BM_SaveStoreReopen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pp

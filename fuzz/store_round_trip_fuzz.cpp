// The save store: whatever file it opens and whatever it is asked to write, what the open
// store holds after the writes reads back the same once written and opened again, and
// nothing is written that cannot.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "pobbin_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] { fs::remove_all(folder()); });
    return fs::path(pattern);
  }();
  return dir;
}

// Names mostly from a few the game uses, so that writes meet keys of the file.
std::string name(FuzzedDataProvider& in) {
  static const char* kCommon[] = {"Section", "stats", "level", "sound", "star1", "a", ""};
  if (in.ConsumeBool()) return kCommon[in.ConsumeIntegralInRange<size_t>(0, 6)];
  return in.ConsumeRandomLengthString(12);
}

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "store round trip: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
  const std::string before = in.ConsumeRandomLengthString(4096);
  std::ofstream(folder() / "data.ini", std::ios::binary) << before;

  pp::SaveStore store(folder());
  store.open();
  // What the open store reads after each write: a number or a text per key.
  std::map<std::pair<std::string, std::string>, std::pair<double, std::string>> held;
  for (int op = 0; op < 16 && in.remaining_bytes() > 0; ++op) {
    const std::string section = name(in), key = name(in);
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: {
        const double v = in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                                          : in.ConsumeIntegralInRange<int64_t>(-1e15, 1e15);
        const double old = store.read_real(section, key, -7.5);
        store.write_real(section, key, v);
        const double now = store.read_real(section, key, -7.5);
        if (std::isfinite(v)) {
          // A valid name takes the number exactly; a refused one keeps what was there.
          check(now == v || now == old, "a number reads back as neither itself nor the old value");
        } else {
          check(now == old || (std::isnan(old) && std::isnan(now)), "a non-finite number was taken");
        }
        break;
      }
      case 1: {
        const std::string v = in.ConsumeRandomLengthString(64);
        const std::string old = store.read_string(section, key, "\x01old");
        store.write_string(section, key, v);
        const std::string now = store.read_string(section, key, "\x01old");
        check(now == v || now == old, "a text reads back as neither itself nor the old value");
        break;
      }
      default:
        store.delete_key(section, key);
        check(!store.key_exists(section, key) || key.empty(), "a deleted key is still there");
        break;
    }
    held[{section, key}] = {store.read_real(section, key, -7.5),
                            store.read_string(section, key, "\x01none")};
  }
  check(store.close(), "writing back failed");

  store.open();
  for (const auto& [where, value] : held) {
    const double v = store.read_real(where.first, where.second, -7.5);
    check(v == value.first || (std::isnan(v) && std::isnan(value.first)),
          "a number changed across writing back");
    check(store.read_string(where.first, where.second, "\x01none") == value.second,
          "a text changed across writing back");
  }
  store.close();
  return 0;
}

// pobbin_assetgen: draws every sprite and font and synthesises every sound of the manifest.
//
//   pobbin_assetgen --manifest assets/manifest --out build/assets
//                   [--overrides assets] [--only name,name] [--jobs N]
//
// Writes NAME.png / NAME.wav for each asset and a copy of the manifest into the output folder.
// A file of the same name in the overrides folder replaces the generated one. The output is
// the same, byte for byte, on every run.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio.h"
#include "image.h"
#include "manifest.h"
#include "sprites.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty `only` selects every entry, an empty `overrides` skips the copying step, and `jobs` of
// 0 or less lets main choose the number of workers.
struct Options {
  std::string manifest, out, overrides;
  std::set<std::string> only;
  int jobs = 0;
};

// Walks argv once; the lambda moves i past an option's value so that the loop resumes at the next
// option. On failure `error` holds the message and o may be half filled, so the caller has to stop
// there.
bool parse_args(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      // The next argument is taken whatever it looks like: `--out --jobs` makes `--jobs` the
      // output folder.
      dst = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--manifest") {
      if (!value(o.manifest)) return false;
    } else if (a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--overrides") {
      if (!value(o.overrides)) return false;
    } else if (a == "--only") {
      if (!value(v)) return false;
      std::istringstream in(v);
      // `bomb,,egg` selects bomb and egg: empty pieces are dropped and the set swallows repeats.
      for (std::string n; std::getline(in, n, ',');)
        if (!n.empty()) o.only.insert(n);
    } else if (a == "--jobs") {
      if (!value(v)) return false;
      // Text that is not a number becomes 0, which means automatic.
      o.jobs = std::atoi(v.c_str());
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.manifest.empty() || o.out.empty()) {
    error = "usage: pobbin_assetgen --manifest FILE --out DIR [--overrides DIR] [--only a,b] [--jobs N]";
    return false;
  }
  return true;
}

// The file an entry produces, or "" for entries without one (paths, shaders).
std::string file_of(const Entry& e) {
  if (e.type == "sprite" || e.type == "font") return e.name + ".png";
  // The `file` key is how a sound asks for another name or extension than NAME.wav, an .ogg for
  // example.
  if (e.type == "sound" || e.type == "music") return e.str("file", e.name + ".wav");
  return "";
}

// Returns an empty string on success, else the message to report. Several workers run it at once,
// so it keeps its state in locals; the duplicate check in main stops two sprites from writing the
// same PNG.
std::string make(const Entry& e, const fs::path& out) {
  std::string error;
  const fs::path file = out / file_of(e);
  if (e.type == "sprite" || e.type == "font") {
    Image strip;
    if (!draw_strip(e, strip, error)) return error;
    if (!write_png(file.string(), strip)) return "cannot write " + file.string();
  } else if (e.type == "sound" || e.type == "music") {
    // Success is provisional here: main looks for the file once the overrides are copied.
    if (file.extension() != ".wav") return "";  // an .ogg comes only from the overrides folder
    Sound s;
    if (!synth(e, s, error)) return error;
    if (!write_wav(file.string(), s)) return "cannot write " + file.string();
  }
  return "";
}

}  // namespace

// The order matters: validate, generate, copy overrides over the results, check that the files
// exist, then copy the manifest. A bad command line exits with 2, a later failure with 1.
int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!parse_args(argc, argv, o, error)) {
    std::fprintf(stderr, "pobbin_assetgen: %s\n", error.c_str());
    return 2;
  }
  const Manifest m = read_manifest(o.manifest);
  if (!m.error.empty()) {
    std::fprintf(stderr, "pobbin_assetgen: %s: %s\n", o.manifest.c_str(), m.error.c_str());
    return 1;
  }
  static const std::set<std::string> kTypes = {"sprite", "font", "sound", "music", "path", "shader"};
  // Collects the names of all entries, selected or not, so that --only can be checked against the
  // whole manifest before anything is written.
  std::set<std::string> names;
  for (const Entry& e : m.entries) {
    if (!kTypes.count(e.type)) {
      std::fprintf(stderr, "pobbin_assetgen: %s:%d: unknown type '%s'\n", o.manifest.c_str(), e.line, e.type.c_str());
      return 1;
    }
    if (!names.insert(e.name).second) {
      std::fprintf(stderr, "pobbin_assetgen: %s:%d: '%s' is listed twice\n", o.manifest.c_str(), e.line, e.name.c_str());
      return 1;
    }
  }
  for (const std::string& n : o.only)
    if (!names.count(n)) {
      std::fprintf(stderr, "pobbin_assetgen: --only names '%s', which the manifest lacks\n", n.c_str());
      return 1;
    }

  const fs::path out(o.out);
  std::error_code ec;
  // A folder that already exists is not an error.
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "pobbin_assetgen: cannot create %s: %s\n", o.out.c_str(), ec.message().c_str());
    return 1;
  }

  // The pointers stay valid because m is const and outlives the threads.
  std::vector<const Entry*> work;
  for (const Entry& e : m.entries)
    if (o.only.empty() || o.only.count(e.name)) work.push_back(&e);
  std::atomic<size_t> next{0};
  std::mutex report;
  std::vector<std::string> failures;
  auto worker = [&] {
    // The atomic increment hands each index to one worker. Every worker takes one index past the
    // end before it stops, so `next` finishes above work.size().
    for (size_t i; (i = next++) < work.size();) {
      const std::string err = make(*work[i], out);
      if (err.empty()) continue;
      // The lock covers the shared list alone; drawing and synthesis run in parallel.
      std::lock_guard<std::mutex> lock(report);
      failures.push_back(o.manifest + ":" + std::to_string(work[i]->line) + ": " + work[i]->name + ": " + err);
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
  const int jobs = o.jobs > 0 ? o.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (int k = 0; k < jobs; ++k) threads.emplace_back(worker);
  // After the joins no worker is left, so `failures` can be read without the lock.
  for (auto& t : threads) t.join();
  if (!failures.empty()) {
    std::sort(failures.begin(), failures.end());
    for (auto& f : failures) std::fprintf(stderr, "pobbin_assetgen: %s\n", f.c_str());
    return 1;
  }

  // An artist's file of the same name replaces the generated one.
  if (!o.overrides.empty())
    for (const Entry* e : work) {
      const std::string f = file_of(*e);
      if (f.empty()) continue;
      const fs::path src = fs::path(o.overrides) / f;
      if (!fs::exists(src)) continue;
      fs::copy_file(src, out / f, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        std::fprintf(stderr, "pobbin_assetgen: cannot copy %s: %s\n", src.string().c_str(), ec.message().c_str());
        return 1;
      }
    }

  // Every asset must now have its file (an .ogg has to come from the overrides folder).
  for (const Entry* e : work) {
    // Paths and shaders have no file name and pass.
    const std::string f = file_of(*e);
    if (!f.empty() && !fs::exists(out / f)) {
      std::fprintf(stderr, "pobbin_assetgen: %s:%d: %s: no file %s (not generated, not in the overrides)\n",
                   o.manifest.c_str(), e->line, e->name.c_str(), f.c_str());
      return 1;
    }
  }

  // The manifest is copied whole even when --only limited the work.
  fs::copy_file(o.manifest, out / "manifest", fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "pobbin_assetgen: cannot copy the manifest: %s\n", ec.message().c_str());
    return 1;
  }
  return 0;
}

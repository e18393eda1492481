#pragma once
// One scripted headless run of a level on its own save, as the whole-run tests make them: a
// seed, a fixed date, the test assets, the input script, dumps of the state at given frames and
// at the end, the trace and the analytics report, all in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_game.h"
#include "support/temp_dir.h"

namespace pp::testing {

class LevelRun {
 public:
  // `script` holds --input lines (frame, event, window pixels), none when empty; `dumps` the
  // frames to dump the state at besides the end; `save` the save file's text before the run,
  // a fresh save when empty; `options` more of the command line (--autoplay).
  LevelRun(int level,
           int frames,
           const std::string& script = "",
           const std::vector<int>& dumps = {},
           int seed = 1,
           const std::string& save = "",
           const std::string& options = "") {
    const std::filesystem::path data = dir_.path() / "data";
    std::filesystem::create_directories(data);
    if (!save.empty()) std::ofstream(data / "data.ini") << save;
    std::string args = "--headless --no-draw --seed " + std::to_string(seed) +
                       " --now 2026-12-23T10:00:00 --assets " POBBIN_TEST_ASSET_DIR " --data-dir " +
                       data.string() + " --level " + std::to_string(level) + " --frames " +
                       std::to_string(frames) + " --dump-state " + file("end.json") +
                       " --trace " + file("trace.jsonl") + " --analytics " +
                       file("analytics.jsonl");
    if (!options.empty()) args += " " + options;
    if (!script.empty()) {
      std::ofstream(file("script.txt")) << script;
      args += " --input " + file("script.txt");
    }
    for (int frame : dumps)
      args += " --dump-state-at " + std::to_string(frame) + ":" + file(dump_name(frame));
    run_ = run_game(args);
  }

  const GameRun& result() const { return run_; }
  bool ok() const { return run_.exit_code == 0; }
  // The state dumped at one of the setup's frames, and at the end.
  nlohmann::json dump_at(int frame) const { return nlohmann::json::parse(read(dump_name(frame))); }
  nlohmann::json end() const { return nlohmann::json::parse(read("end.json")); }
  std::string trace() const { return read("trace.jsonl"); }
  std::string analytics() const { return read("analytics.jsonl"); }
  // The save file as the run left it.
  std::string save() const { return read("data/data.ini"); }

 private:
  static std::string dump_name(int frame) { return "at" + std::to_string(frame) + ".json"; }
  std::string file(const std::string& name) const { return (dir_.path() / name).string(); }
  std::string read(const std::string& name) const { return read_file(dir_.path() / name); }

  TempDir dir_;
  GameRun run_;
};

}  // namespace pp::testing

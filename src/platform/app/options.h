#pragma once
// The program's command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/device.h"

namespace pp {

// A file to write at the end of a frame (FRAME:FILE on the command line).
struct FrameFile {
  int64_t frame = 0;
  std::filesystem::path file;
};

struct Options {
  bool help = false;
  bool version = false;
  // --fullscreen or --windowed; when neither is given, the window opens as it was left.
  std::optional<bool> fullscreen;
  // --debug: the game's debug keys work in a window too (headless runs always have them).
  bool debug = false;
  bool headless = false;
  // --frame-clock: a window's clock and sounds advance 1/30 s per frame, as a headless run's.
  bool frame_clock = false;
  bool no_draw = false;
  bool plain_drawing = false;  // whole quads, blended, nothing skipped: to compare against
  bool bench = false;
  std::optional<int64_t> frames;  // stop after this many frames
  std::optional<uint64_t> seed;   // used wherever the game seeds from the clock
  std::optional<double> now;      // date-time at start (headless clock)
  std::optional<std::filesystem::path> data_dir;
  std::optional<std::filesystem::path> assets_dir;
  std::optional<std::filesystem::path> analytics_file;
  std::optional<std::filesystem::path> trace_file;
  std::optional<std::filesystem::path> dump_state_file;
  std::optional<std::filesystem::path> input_file;
  std::optional<std::filesystem::path> record_file;
  std::vector<FrameFile> screenshots;
  std::vector<FrameFile> dump_states_at;  // --dump-state-at
  // --level N: as if, on the first frame after start-up, the key L was pressed and the
  // prompt that follows was answered N (the game's debug key that starts a level).
  std::optional<int64_t> level;
  // --autoplay: the game plays itself through pointer events; a person's input still counts.
  bool autoplay = false;
  // --calm: no full-screen flashes and no screen shake, as the player's setting gives.
  bool calm = false;
  // The payload of a local notification that the run was opened from (delivered at frame 0).
  std::optional<std::string> notification;
  // Frames per second the headless device can draw at most (a slow phone draws fewer).
  double device_fps = 30;
  // Device facts of headless runs: --device picks the defaults, the rest override them.
  DeviceKind device = DeviceKind::desktop;
  std::optional<std::string> os;
  std::optional<int> display_w, display_h;
  std::optional<double> dpi;
  std::optional<std::string> language, region;
  // The window's size when it opens, when not the default (the benchmark's frame).
  std::optional<int> window_w, window_h;
  // --bench: scene and number of sprites.
  std::string bench_scene = "game";
  int bench_sprites = 300;
  // The benchmark scenes that play the level given with --level.
  bool bench_plays_level() const { return bench_scene == "level" || bench_scene == "weapons"; }
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();
// The device facts a headless run starts with, from --device and its overrides.
DeviceFacts headless_device_facts(const Options& o);

}  // namespace pp

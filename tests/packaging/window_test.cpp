// A real window: the game starts under Xvfb on SDL's X11 driver and draws its scene.
#include <SDL_image.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "packaging/shell.h"
#include "support/temp_dir.h"
#include "support/xwd.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using pp::testing::missing_tool;
using pp::testing::quoted;
using pp::testing::run_shell;

// xvfb-run's search for a free display starts at the same number in every test, and tests
// running side by side race for it; starting each from its own process's number keeps apart.
std::string xvfb_run() {
  return "xvfb-run --auto-servernum --server-num=" + std::to_string(100 + getpid() % 30000) +
         " --server-args='-screen 0 1280x800x24' ";
}

TEST(Window, GameDrawsInARealX11Window) {
  for (const auto& [tool, package] : {std::pair{"xvfb-run", "xvfb"}, std::pair{"xauth", "xauth"}})
    ASSERT_EQ(missing_tool(tool, package), "");
  pp::testing::TempDir temp;
  const fs::path shot = temp / "shot.png";
  const auto run = run_shell(
      "SDL_VIDEODRIVER=x11 " + xvfb_run() +
      quoted(POBBIN_BINARY) + " --windowed --frames 200 --screenshot 185:" + quoted(shot) +
      " --assets " + quoted(POBBIN_TEST_ASSET_DIR) + " --data-dir " + quoted(temp / "save"));
  ASSERT_EQ(run.exit_code, 0) << run.output;

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 1136);  // the window's size at start
  EXPECT_EQ(image->h, 640);

  // A drawn scene, not a blank window: many colours, and mostly not black.
  std::set<uint32_t> colours;
  size_t black = 0;
  for (int y = 0; y < image->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) +
                                                        y * image->pitch);
    for (int x = 0; x < image->w; ++x) {
      colours.insert(row[x]);
      if ((row[x] & 0x00ffffffu) == 0) ++black;
    }
  }
  const size_t pixels = static_cast<size_t>(image->w) * static_cast<size_t>(image->h);
  SDL_FreeSurface(image);
  EXPECT_GE(colours.size(), 16u);
  EXPECT_LT(black, pixels / 2);
}

// ---- F11, resizes and fullscreen, with and without a window manager ----

// One step of a driven window run: "key K", "type K K ...", "size W H", "shot NAME" (the
// whole screen), "window NAME" (the game's window alone) or "geometry NAME WxH+X+Y" (where
// the window must stand).
struct WindowRun {
  const char* name;
  bool window_manager;
  const char* args;
  std::vector<std::string> steps;
  const char* saved_fullscreen;  // what the save remembers at exit
  const char* left_last_time = "";  // the save's [window] section before the run
  const char* renderer = "";        // SDL's render driver when not the one SDL picks
};

void PrintTo(const WindowRun& run, std::ostream* os) { *os << run.name; }

// A sanitizer build starts and draws several times slower: its window is given longer to
// settle and the game longer to run, so every step still finds it playing.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSettleSeconds = 10, kRunFrames = 1000;
#else
constexpr int kSettleSeconds = 3, kRunFrames = 480;
#endif

std::string driver_script(const WindowRun& run, const fs::path& dir) {
  std::ostringstream s;
  s << "set -e\n";
  if (run.window_manager) s << "matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &\nsleep 0.5\n";
  s << "SDL_VIDEODRIVER=x11 ";
  if (*run.renderer) s << "SDL_RENDER_DRIVER=" << run.renderer << " ";
  // Straight into level 1: its short splash is gone at once, where the program start's would
  // still cover the screen when a loaded machine runs the game slowly.
  const std::string level = std::string(run.args).find("--level") == std::string::npos ? " --level 1" : "";
  s << quoted(POBBIN_BINARY) << " --frames " << kRunFrames << level << " " << run.args
    << " --dump-state " << quoted(dir / "state.json")
    << " --assets " << quoted(POBBIN_TEST_ASSET_DIR) << " --data-dir " << quoted(dir / "save")
    << " &\nG=$!\n"
    << "for i in $(seq 100); do W=$(xdotool search --onlyvisible --name 'Pobbin Pummel' | head -1)"
       "; [ -n \"$W\" ] && break; sleep 0.1; done\n"
    << "[ -n \"$W\" ] || { echo 'no game window'; exit 1; }\nsleep " << kSettleSeconds << "\n"
    << "xprop -id \"$W\" WM_CLASS > " << quoted(dir / "wm_class.txt") << "\n";
  for (const std::string& step : run.steps) {
    std::istringstream words(step);
    std::string verb, a, b;
    words >> verb >> a >> b;
    if (verb == "key") s << "xdotool key --window \"$W\" " << a << "\nsleep 1.5\n";
    if (verb == "type") s << "xdotool key --delay 150 --window \"$W\" " << step.substr(5) << "\nsleep 1.5\n";
    if (verb == "size") s << "xdotool windowsize \"$W\" " << a << " " << b << "\nsleep 1.5\n";
    if (verb == "shot") s << "xwd -root -silent > " << quoted(dir / (a + ".xwd")) << "\n";
    if (verb == "window") s << "xwd -id \"$W\" -silent > " << quoted(dir / (a + ".xwd")) << "\n";
    if (verb == "geometry") s << "xwininfo -id \"$W\" > " << quoted(dir / (a + ".txt")) << "\n";
  }
  s << "wait $G\n";
  return s.str();
}

// The game's picture: many colours, none of them covering most of it (a white or black
// window is one colour), and no wide black bars (the frame is drawn at the window's size).
void expect_game_picture(const fs::path& file) {
  SCOPED_TRACE(file.filename().string());
  const auto image = pp::testing::read_xwd(file);
  ASSERT_TRUE(image.has_value()) << "cannot read " << file;
  std::map<uint32_t, size_t> counts;
  for (uint32_t c : image->rgb) ++counts[c];
  size_t most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  const size_t pixels = image->rgb.size();
  EXPECT_GE(counts.size(), 16u);
  EXPECT_LT(most, pixels * 2 / 5);
  EXPECT_LT(counts[0x000000], pixels / 10);
}

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game under its own Xvfb, driven by the steps; false with the output on failure.
::testing::AssertionResult drive(const WindowRun& run, const pp::testing::TempDir& temp) {
  for (const auto& [tool, package] :
       {std::pair{"xvfb-run", "xvfb"}, std::pair{"xauth", "xauth"}, std::pair{"xdotool", "xdotool"},
        std::pair{"xwd", "x11-apps"}, std::pair{"matchbox-window-manager", "matchbox-window-manager"}})
    if (const std::string missing = missing_tool(tool, package); !missing.empty())
      return ::testing::AssertionFailure() << missing;
  {
    std::ofstream script(temp / "drive.sh");
    script << driver_script(run, temp.path());
  }
  const auto result = run_shell(xvfb_run() + "bash " +
                                quoted(temp / "drive.sh"));
  if (result.exit_code != 0) return ::testing::AssertionFailure() << result.output;
  return ::testing::AssertionSuccess();
}

class WindowRunTest : public ::testing::TestWithParam<WindowRun> {};

TEST_P(WindowRunTest, PictureStaysTheGame) {
  const WindowRun& run = GetParam();
  pp::testing::TempDir temp;
  if (*run.left_last_time) {
    fs::create_directories(temp / "save");
    std::ofstream(temp / "save" / "data.ini") << "[window]\n" << run.left_last_time;
  }
  ASSERT_TRUE(drive(run, temp));
  for (const std::string& step : run.steps) {
    std::istringstream words(step);
    std::string verb, name;
    words >> verb >> name;
    if (verb == "shot" || verb == "window") expect_game_picture(temp / (name + ".xwd"));
    if (verb == "geometry") {
      // "geometry NAME WxH+X+Y": where the window stands.
      std::string want;
      words >> want;
      const std::string info = read_text(temp / (name + ".txt"));
      const auto x = want.find('x'), plus = want.find('+'), plus2 = want.find('+', plus + 1);
      for (const std::string& line :
           {"Width: " + want.substr(0, x), "Height: " + want.substr(x + 1, plus - x - 1),
            "Absolute upper-left X:  " + want.substr(plus + 1, plus2 - plus - 1),
            "Absolute upper-left Y:  " + want.substr(plus2 + 1)})
        EXPECT_NE(info.find(line + "\n"), std::string::npos) << line << " in\n" << info;
    }
  }
  // The class the desktop entry's StartupWMClass names.
  EXPECT_NE(read_text(temp / "wm_class.txt").find("\"" POBBIN_APP_ID "\""), std::string::npos);
  const std::string save = read_text(temp / "save" / "data.ini");
  EXPECT_NE(save.find("[window]"), std::string::npos) << save;
  EXPECT_NE(save.find(run.saved_fullscreen), std::string::npos) << save;
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowRunTest,
    ::testing::Values(
        WindowRun{"F11AndResizeWithAWindowManager", true, "--windowed",
                  {"key F11", "shot fullscreen", "key F11", "size 1000 700", "window resized",
                   "size 700 1000", "window portrait"},
                  "fullscreen=0"},
        WindowRun{"F11AndResizeWithoutAWindowManager", false, "--windowed",
                  {"key F11", "shot fullscreen", "key F11", "size 1000 700", "window resized"},
                  "fullscreen=0"},
        WindowRun{"StartFullscreenWithAWindowManager", true, "--fullscreen", {"shot fullscreen"},
                  "fullscreen=1"},
        WindowRun{"StartFullscreenWithoutAWindowManager", false, "--fullscreen", {"shot fullscreen"},
                  "fullscreen=1"},
        // What the save remembers, where it still fits the 1280 x 800 screen.
        WindowRun{"OpensAsLeftLastTime", false, "", {"geometry placed 900x500+10+20"}, "fullscreen=0",
                  "x=10\ny=20\nw=900\nh=500\nfullscreen=0\n"},
        WindowRun{"OpensFullscreenAsLeftLastTime", false, "", {"shot fullscreen"}, "fullscreen=1",
                  "x=10\ny=20\nw=900\nh=500\nfullscreen=1\n"},
        WindowRun{"ARememberedWindowTooLargeForTheScreenIsNotUsed", false, "",
                  {"geometry placed 1136x640+72+80"}, "w=1136", "x=0\ny=0\nw=3000\nh=2000\n"},
        // The renderers SDL may pick instead of OpenGL.
        WindowRun{"F11AndResizeOnOpenGLES", false, "--windowed",
                  {"key F11", "shot fullscreen", "key F11", "size 1000 700", "window resized"},
                  "fullscreen=0", "", "opengles2"},
        WindowRun{"F11AndResizeOnTheSoftwareRenderer", false, "--windowed",
                  {"key F11", "shot fullscreen", "key F11", "size 1000 700", "window resized"},
                  "fullscreen=0", "", "software"}),
    [](const ::testing::TestParamInfo<WindowRun>& info) { return std::string(info.param.name); });

// ---- Debug keys: only with --debug, and the level prompt never waits on a terminal ----

struct DebugRun {
  const char* name;
  const char* args;
  const char* keys;
  int level;       // the level playing at exit
  bool heart_left;  // D (the bird's hearts to 0) was not obeyed
};

void PrintTo(const DebugRun& run, std::ostream* os) { *os << run.name; }

class DebugKeysTest : public ::testing::TestWithParam<DebugRun> {};

TEST_P(DebugKeysTest, DebugKeysOnlyWithDebug) {
  const DebugRun& d = GetParam();
  pp::testing::TempDir temp;
  const WindowRun run{d.name, false, d.args, {std::string("type ") + d.keys}, ""};
  ASSERT_TRUE(drive(run, temp));
  const auto state = nlohmann::json::parse(read_text(temp / "state.json")).at("state");
  EXPECT_EQ(state.at("level"), d.level);
  EXPECT_EQ(state.at("heart").get<double>() > 0, d.heart_left);
}

INSTANTIATE_TEST_SUITE_P(
    Window, DebugKeysTest,
    ::testing::Values(DebugRun{"WithoutDebugLAndDDoNothing", "--level 1", "l 3 Return d", 1, true},
                      DebugRun{"WithDebugLAsksInTheGame", "--level 1 --debug", "l 3 Return", 3, true},
                      DebugRun{"WithDebugEscapeClosesThePrompt", "--level 1 --debug", "l 3 Escape", 1, true},
                      DebugRun{"WithDebugDEmptiesTheHearts", "--level 1 --debug", "d", 1, false}),
    [](const ::testing::TestParamInfo<DebugRun>& info) { return std::string(info.param.name); });

}  // namespace

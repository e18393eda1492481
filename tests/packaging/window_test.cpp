// A real window: the game starts under Xvfb on SDL's X11 driver and draws its scene.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "packaging/shell.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using pp::testing::missing_tool;
using pp::testing::quoted;
using pp::testing::run_shell;

TEST(Window, GameDrawsInARealX11Window) {
  for (const auto& [tool, package] : {std::pair{"xvfb-run", "xvfb"}, std::pair{"xauth", "xauth"}})
    ASSERT_EQ(missing_tool(tool, package), "");
  pp::testing::TempDir temp;
  const fs::path shot = temp / "shot.png";
  const auto run = run_shell(
      "SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' " +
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

}  // namespace

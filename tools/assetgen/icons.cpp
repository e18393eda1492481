// pobbin_icons: draws the desktop icon, the bird of the game's own sprites, at the usual
// hicolor sizes.
//
//   pobbin_icons NAME OUT
//
// Writes OUT/SIZExSIZE/apps/NAME.png for each size. Each size is the bird drawn once on a
// 16 x 16 canvas of art pixels and scaled up whole, so it stays crisp pixel art.
#include <cstdio>
#include <filesystem>
#include <string>

#include "image.h"
#include "manifest.h"
#include "sprites.h"

using namespace assetgen;

namespace {

constexpr int kArtPixels = 16;
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pobbin_icons NAME OUT\n");
    return 2;
  }
  const std::string name = argv[1];
  const std::filesystem::path out = argv[2];
  for (int size : kSizes) {
    Entry bird;
    bird.type = "sprite";
    bird.name = name;
    bird.keys = {{"gen", "bird_pose"},
                 {"pal", "yellow"},
                 {"w", std::to_string(size)},
                 {"h", std::to_string(size)},
                 {"px", std::to_string(size / kArtPixels)}};
    Image icon;
    std::string error;
    if (!draw_strip(bird, icon, error)) {
      std::fprintf(stderr, "pobbin_icons: %s\n", error.c_str());
      return 1;
    }
    const std::string px = std::to_string(size);
    const std::filesystem::path dir = out / (px + "x" + px) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / (name + ".png");
    if (ec || !write_png(file.string(), icon)) {
      std::fprintf(stderr, "pobbin_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}

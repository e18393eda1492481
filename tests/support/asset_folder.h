#pragma once
// A temporary asset folder for tests: a manifest, small PNG strips and raw files, removed
// when the fixture goes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace pp::fixtures {

// 0xRRGGBBAA
using Rgba = uint32_t;

class AssetFolder {
 public:
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path operator/(std::string_view name) const { return dir_ / name; }

  void manifest(std::string_view text) const { write("manifest", text); }

  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A w x h PNG whose pixel (x, y) is colour(x, y).
  void png(std::string_view name, int w, int h, const std::function<Rgba(int, int)>& colour) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[y * (s->pitch / 4) + x] = colour(x, y);
    IMG_SavePNG(s, (dir_ / (std::string(name) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }

  void png(std::string_view name, int w, int h, Rgba fill = 0xFFFFFFFF) const {
    png(name, w, h, [fill](int, int) { return fill; });
  }

 private:
  pp::testing::TempDir temp_;
  const std::filesystem::path& dir_ = temp_.path();
};

}  // namespace pp::fixtures

#pragma once
// Reads what an X server shows, as `xwd` dumps it (TrueColor, 24 or 32 bits a pixel), so
// that a window test sees the screen itself rather than the game's idea of its frame.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace pp::testing {

struct ScreenImage {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
};

inline std::optional<ScreenImage> read_xwd(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto card = [&](size_t i) -> uint32_t {  // the header is big-endian whatever the pixels
    const size_t o = i * 4;
    return o + 4 > d.size() ? 0 : (uint32_t{d[o]} << 24) | (uint32_t{d[o + 1]} << 16) | (uint32_t{d[o + 2]} << 8) | d[o + 3];
  };
  const uint32_t header = card(0), version = card(1), w = card(4), h = card(5), lsb_first = card(7) == 0;
  const uint32_t bpp = card(11), line = card(12), ncolors = card(19);
  const uint32_t masks[3] = {card(14), card(15), card(16)};
  if (version != 7 || (bpp != 32 && bpp != 24) || w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  const size_t start = size_t{header} + size_t{ncolors} * 12;
  if (d.size() < start + size_t{line} * h) return std::nullopt;
  ScreenImage img;
  img.w = static_cast<int>(w), img.h = static_cast<int>(h);
  img.rgb.reserve(size_t{w} * h);
  const size_t bytes = bpp / 8;
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      const uint8_t* p = &d[start + size_t{y} * line + size_t{x} * bytes];
      uint32_t v = 0;
      for (size_t b = 0; b < bytes; ++b) v |= uint32_t{p[b]} << (8 * (lsb_first ? b : bytes - 1 - b));
      uint32_t rgb = 0;
      for (uint32_t m : masks) {
        const int shift = m == 0 ? 0 : __builtin_ctz(m);
        rgb = (rgb << 8) | (((v & m) >> shift) & 0xff);
      }
      img.rgb.push_back(rgb);
    }
  }
  return img;
}

}  // namespace pp::testing

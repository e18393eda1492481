// Looks at the game's screenshots: the mean brightness of frames (for counting full-screen
// flashes) and contact sheets of many screens.
//
//   pobbin_shots brightness FILE...          one line per file: FILE brightness (0 to 1)
//   pobbin_shots sheet OUT WIDTH ROWFILE...  each ROWFILE lists "LABEL|FILE" lines: one row
//                                            of the sheet, each screen scaled to its height
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "image.h"

using assetgen::Image;
using assetgen::Rgba;

namespace {

// Rec. 601 luma of the opaque picture, 0 to 1.
double mean_brightness(const Image& img) {
  double sum = 0;
  for (const Rgba& p : img.pixels()) sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
  return img.pixels().empty() ? 0 : sum / (255.0 * static_cast<double>(img.pixels().size()));
}

// Box filter down to the given height: every target pixel the mean of its source area.
Image shrink_to_height(const Image& src, int h) {
  const double f = static_cast<double>(src.h()) / h;
  const int w = std::max(1, static_cast<int>(src.w() / f));
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int x0 = static_cast<int>(x * f), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * f));
      const int y0 = static_cast<int>(y * f), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * f));
      double r = 0, g = 0, b = 0;
      int n = 0;
      for (int sy = y0; sy < y1 && sy < src.h(); ++sy)
        for (int sx = x0; sx < x1 && sx < src.w(); ++sx, ++n) {
          const Rgba p = src.get(sx, sy);
          r += p.r, g += p.g, b += p.b;
        }
      if (n == 0) continue;
      out.set(x, y, Rgba{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                         static_cast<uint8_t>(b / n), 255});
    }
  return out;
}

struct Cell {
  std::string label, file;
};

int brightness(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    Image img;
    if (!assetgen::read_png(argv[i], img)) {
      std::fprintf(stderr, "pobbin_shots: cannot read %s\n", argv[i]);
      return 1;
    }
    std::printf("%s %.4f\n", argv[i], mean_brightness(img));
  }
  return 0;
}

int sheet(int argc, char** argv) {
  if (argc < 5) return 2;
  const std::string out = argv[2];
  const int width = std::stoi(argv[3]);
  constexpr int kGap = 6, kLabel = 12, kRowH = 150;
  std::vector<std::vector<Image>> rows;
  std::vector<std::vector<std::string>> labels;
  for (int i = 4; i < argc; ++i) {
    std::ifstream in(argv[i]);
    std::string line;
    rows.emplace_back();
    labels.emplace_back();
    while (std::getline(in, line)) {
      const auto bar = line.find('|');
      if (bar == std::string::npos) continue;
      Image img;
      if (!assetgen::read_png(line.substr(bar + 1), img)) {
        std::fprintf(stderr, "pobbin_shots: cannot read %s\n", line.substr(bar + 1).c_str());
        return 1;
      }
      rows.back().push_back(shrink_to_height(img, kRowH));
      labels.back().push_back(line.substr(0, bar));
    }
  }
  // Rows wrap at the sheet's width.
  struct Placed {
    const Image* img;
    std::string label;
    int x, y;
  };
  std::vector<Placed> placed;
  int y = kGap;
  for (size_t r = 0; r < rows.size(); ++r) {
    int x = kGap;
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const Image& img = rows[r][c];
      if (x + img.w() > width - kGap && x > kGap) {
        x = kGap;
        y += kRowH + kLabel + kGap;
      }
      placed.push_back({&img, labels[r][c], x, y});
      x += img.w() + kGap;
    }
    y += kRowH + kLabel + kGap * 3;
  }
  Image canvas(width, y);
  canvas.rect(0, 0, width - 1, y - 1, Rgba{24, 20, 37, 255});
  for (const Placed& p : placed) {
    canvas.paste(*p.img, p.x, p.y + kLabel);
    canvas.text(p.x, p.y + 2, p.label, Rgba{230, 230, 230, 255});
  }
  if (!assetgen::write_png(out, canvas)) {
    std::fprintf(stderr, "pobbin_shots: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "brightness") return brightness(argc, argv);
  if (mode == "sheet") {
    const int rc = sheet(argc, argv);
    if (rc == 2) std::fprintf(stderr, "usage: pobbin_shots sheet OUT WIDTH ROWFILE...\n");
    return rc;
  }
  std::fprintf(stderr, "usage: pobbin_shots brightness FILE... | sheet OUT WIDTH ROWFILE...\n");
  return 2;
}

// Looks at the game's screenshots: the mean brightness of frames (for counting full-screen
// flashes) and contact sheets of many screens.
//
//   pobbin_shots brightness FILE...          one line per file: FILE brightness (0 to 1)
//   pobbin_shots sheet OUT WIDTH ROW_H ROWFILE...
//       each ROWFILE is one device's row: "=DEVICE", then a "SCREEN|FILE" line per column;
//       every screen is scaled to ROW_H pixels high
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
      out.set(x, y,
              Rgba{static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                   static_cast<uint8_t>(b / n), 255});
    }
  return out;
}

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

// The sheet's 5x7 letters read best in capitals.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One device's screens, in the order of the columns.
struct Row {
  std::string label;
  std::vector<std::string> names;
  std::vector<std::string> notes;  // a cell's text where the device has no such screen
  std::vector<Image> shots;
};

bool read_row(const std::string& file, int height, Row& row) {
  std::ifstream in(file);
  if (!in) {
    std::fprintf(stderr, "pobbin_shots: cannot read %s\n", file.c_str());
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '=') {
      row.label = upper(line.substr(1));
      continue;
    }
    const auto bar = line.find('|');
    if (bar == std::string::npos) continue;
    row.names.push_back(upper(line.substr(0, bar)));
    if (line.compare(bar + 1, 1, "-") == 0) {  // no such screen on this device: a note instead
      row.notes.push_back(upper(line.substr(bar + 2)));
      row.shots.emplace_back();
      continue;
    }
    row.notes.emplace_back();
    Image img;
    if (!assetgen::read_png(line.substr(bar + 1), img)) {
      // A screen that failed keeps its place, so the columns stay in step.
      std::fprintf(stderr, "pobbin_shots: cannot read %s\n", line.substr(bar + 1).c_str());
      img = Image(1, 1);
    }
    row.shots.push_back(shrink_to_height(img, height));
  }
  return true;
}

// The opaque picture as RGB: a third smaller than RGBA before compression.
bool write_rgb_png(const std::string& path, const Image& img) {
  std::vector<uint8_t> rgb;
  rgb.reserve(img.pixels().size() * 3);
  for (const Rgba& p : img.pixels()) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  png_image pi;
  std::memset(&pi, 0, sizeof pi);
  pi.version = PNG_IMAGE_VERSION;
  pi.width = static_cast<png_uint_32>(img.w());
  pi.height = static_cast<png_uint_32>(img.h());
  pi.format = PNG_FORMAT_RGB;
  const bool ok = png_image_write_to_file(&pi, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&pi);
  return ok;
}

// A grid: a column per screen, a row per device, both labelled. Columns that do not fit the
// width go on to a further band of the same rows below.
int sheet(int argc, char** argv) {
  if (argc < 6) return 2;
  const std::string out = argv[2];
  // Sizes as whole numbers in a sensible range; anything else is a usage error.
  const auto size = [](const char* text, int low, int high) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v >= low && v <= high ? static_cast<int>(v) : -1;
  };
  const int width = size(argv[3], 100, 20000), row_h = size(argv[4], 8, 2000);
  if (width < 0 || row_h < 0) return 2;
  constexpr int kGap = 6, kLabel = 12, kBandGap = 14;
  std::vector<Row> rows(static_cast<size_t>(argc - 5));
  size_t columns = 0;
  int label_w = 0;
  for (int i = 5; i < argc; ++i) {
    Row& row = rows[static_cast<size_t>(i - 5)];
    if (!read_row(argv[i], row_h, row)) return 1;
    columns = std::max(columns, row.shots.size());
    label_w = std::max(label_w, Image::text_width(row.label));
  }
  const int left = kGap + label_w + kGap;
  std::vector<int> column_w(columns, 0);
  std::vector<std::string> column_name(columns);
  for (const Row& row : rows)
    for (size_t c = 0; c < row.shots.size(); ++c) {
      column_w[c] =
          std::max(column_w[c], std::max({row.shots[c].w(), Image::text_width(row.names[c]),
                                          Image::text_width(row.notes[c])}));
      if (column_name[c].empty()) column_name[c] = row.names[c];
    }
  // Bands of columns, each as wide as fits.
  std::vector<std::pair<size_t, size_t>> bands;
  for (size_t c = 0; c < columns;) {
    size_t end = c;
    for (int x = left; end < columns && (end == c || x + column_w[end] <= width - kGap); ++end)
      x += column_w[end] + kGap;
    bands.emplace_back(c, end);
    c = end;
  }
  const int band_h = kLabel + static_cast<int>(rows.size()) * (row_h + kGap);
  const int height = kGap + static_cast<int>(bands.size()) * (band_h + kBandGap);
  Image canvas(width, height);
  const Rgba back{24, 20, 37, 255}, ink{230, 230, 230, 255}, dim{150, 150, 170, 255};
  canvas.rect(0, 0, width - 1, height - 1, back);
  int y = kGap;
  for (const auto& [first, end] : bands) {
    int x = left;
    for (size_t c = first; c < end; ++c) {
      canvas.text(x, y + 2, column_name[c], ink);
      int ry = y + kLabel;
      for (const Row& row : rows) {
        if (c < row.shots.size()) {
          const Image& img = row.shots[c];
          canvas.paste(img, x + (column_w[c] - img.w()) / 2, ry);
          const int note_w = Image::text_width(row.notes[c]);
          canvas.text(x + (column_w[c] - note_w) / 2, ry + (row_h - 7) / 2, row.notes[c], dim);
        }
        ry += row_h + kGap;
      }
      x += column_w[c] + kGap;
    }
    int ry = y + kLabel;
    for (const Row& row : rows) {
      canvas.text(kGap, ry + (row_h - 7) / 2, row.label, dim);
      ry += row_h + kGap;
    }
    y += band_h + kBandGap;
  }
  if (!write_rgb_png(out, canvas)) {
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
    if (rc == 2) std::fprintf(stderr, "usage: pobbin_shots sheet OUT WIDTH ROW_H ROWFILE...\n");
    return rc;
  }
  std::fprintf(stderr,
               "usage: pobbin_shots brightness FILE... | sheet OUT WIDTH ROW_H ROWFILE...\n");
  return 2;
}

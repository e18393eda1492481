// pobbin_assetreport: for reviewing the asset set at a glance.
//
//   pobbin_assetreport sheet ASSET_DIR OUT.png   every sprite and font, all frames, named
//   pobbin_assetreport sounds ASSET_DIR          every sound: length and peak level
//
// It reads the asset folder as the game sees it (generated files with overrides on top).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio.h"
#include "image.h"
#include "manifest.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

constexpr int kSheetWidth = 2400;   // pixels
constexpr int kMaxFrameSide = 200;  // larger frames are shown halved (or less)
constexpr int kGap = 6;

struct Block {
  std::string title;
  Image img;
};

// One asset's block: its name (and size), then its frames in rows on a checkerboard.
Block make_block(const Entry& e, const Image& strip) {
  const bool font = e.type == "font";
  // Fonts keep their number of glyphs under `count`, sprites their frames under `frames`.
  const int frames = font ? e.num("count", 1) : e.num("frames", 1);
  const int fw = e.num("w", 1), fh = e.num("h", 1);
  // Doubles until the longer side fits: a 450-pixel frame is still 225 at 1/2, so it is shown at
  // 1/4 as 112.
  int shrink = 1;
  while (std::max(fw, fh) / shrink > kMaxFrameSide) shrink *= 2;
  const int sw = std::max(1, fw / shrink), sh = std::max(1, fh / shrink);
  // A block may take a third of the sheet's width. Frames 50 pixels wide with their gap of 2 give
  // 800 / 52 = 15 to a row.
  const int per_row = std::max(1, std::min(frames, (kSheetWidth / 3) / (sw + 2)));
  // Rounds up: 16 frames at 15 to a row need 2 rows.
  const int rows = (frames + per_row - 1) / per_row;
  Block b;
  b.title = e.name + " " + std::to_string(frames) + "x" + std::to_string(fw) + "x" + std::to_string(fh) +
            (shrink > 1 ? " 1/" + std::to_string(shrink) : "");
  const int title_w = Image::text_width(b.title) + 2;
  // The first 10 rows hold the title, and a title longer than the frames widens the block.
  b.img = Image(std::max(title_w, per_row * (sw + 2)), 10 + rows * (sh + 2));
  b.img.rect(0, 0, b.img.w() - 1, b.img.h() - 1, colour(Pal::ink));
  b.img.text(1, 1, b.title, colour(Pal::pure_white));
  for (int f = 0; f < frames; ++f) {
    const int ox = (f % per_row) * (sw + 2), oy = 10 + (f / per_row) * (sh + 2);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x) {
        // Squares of 4 pixels make the transparent parts of a frame visible.
        const bool dark = ((x / 4) + (y / 4)) % 2 == 0;
        b.img.set(ox + x, oy + y, colour(dark ? Pal::grey_dark : Pal::grey));
        // Shrinking takes one source pixel out of each shrink by shrink square. get returns a
        // clear pixel outside the image, so a strip shorter than the manifest says shows bare
        // checkerboard.
        b.img.blend(ox + x, oy + y, strip.get(f * fw + x * shrink, y * shrink));
      }
  }
  return b;
}

// A missing PNG is reported and skipped. The sheet is still written from the rest, and the exit
// status is then 1.
int sheet(const fs::path& dir, const std::string& out) {
  const Manifest m = read_manifest((dir / "manifest").string());
  if (!m.error.empty()) {
    std::fprintf(stderr, "pobbin_assetreport: %s\n", m.error.c_str());
    return 1;
  }
  std::vector<Block> blocks;
  int missing = 0;
  for (const Entry& e : m.entries) {
    if (e.type != "sprite" && e.type != "font") continue;
    Image strip;
    if (!read_png((dir / (e.name + ".png")).string(), strip)) {
      std::fprintf(stderr, "pobbin_assetreport: cannot read %s.png\n", e.name.c_str());
      ++missing;
      continue;
    }
    blocks.push_back(make_block(e, strip));
  }
  // Shelf packing: blocks left to right, a new shelf when the row is full.
  int x = kGap, y = kGap, shelf = 0;
  std::vector<std::array<int, 2>> at;
  for (const Block& b : blocks) {
    // The test on x keeps a block wider than the sheet from opening an empty shelf: it stays at
    // the left edge of the current one.
    if (x + b.img.w() > kSheetWidth - kGap && x > kGap) x = kGap, y += shelf + kGap, shelf = 0;
    // Positions are stored first because the sheet's height is known only after the last block is
    // placed.
    at.push_back({x, y});
    x += b.img.w() + kGap;
    shelf = std::max(shelf, b.img.h());
  }
  Image sheet_img(kSheetWidth, y + shelf + kGap);
  sheet_img.rect(0, 0, sheet_img.w() - 1, sheet_img.h() - 1, colour(Pal::ink));
  for (size_t i = 0; i < blocks.size(); ++i) sheet_img.paste(blocks[i].img, at[i][0], at[i][1]);
  if (!write_png(out, sheet_img)) {
    std::fprintf(stderr, "pobbin_assetreport: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%zu sprites and fonts on %s (%d x %d)\n", blocks.size(), out.c_str(), sheet_img.w(), sheet_img.h());
  return missing ? 1 : 0;
}

// Looks files up by the `file` key as the generator does. An unreadable file gets its error
// message in its row and turns the exit status to 1, but the listing goes on.
int sounds(const fs::path& dir) {
  const Manifest m = read_manifest((dir / "manifest").string());
  if (!m.error.empty()) {
    std::fprintf(stderr, "pobbin_assetreport: %s\n", m.error.c_str());
    return 1;
  }
  int bad = 0;
  std::printf("%-32s %-6s %8s %9s\n", "name", "type", "seconds", "peak dBFS");
  for (const Entry& e : m.entries) {
    if (e.type != "sound" && e.type != "music") continue;
    const std::string file = e.str("file", e.name + ".wav");
    WavInfo info;
    std::string error;
    if (!read_wav_info((dir / file).string(), info, error)) {
      std::printf("%-32s %-6s %s\n", e.name.c_str(), e.type.c_str(), error.c_str());
      ++bad;
      continue;
    }
    // A rate of 0 would divide by zero, so it reports 0 seconds.
    const double seconds = info.rate ? static_cast<double>(info.frames) / info.rate : 0;
    // Full scale is 32768: a peak of 16384 gives 20 * log10(0.5), about -6.0 dB. Silence has no
    // logarithm and prints as minus infinity.
    const double db = info.peak > 0 ? 20 * std::log10(info.peak / 32768.0) : -INFINITY;
    std::printf("%-32s %-6s %8.2f %9.1f\n", e.name.c_str(), e.type.c_str(), seconds, db);
  }
  return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "sheet" && argc == 4) return sheet(argv[2], argv[3]);
  if (cmd == "sounds" && argc == 3) return sounds(argv[2]);
  std::fprintf(stderr, "usage: pobbin_assetreport sheet ASSET_DIR OUT.png | sounds ASSET_DIR\n");
  return 2;
}

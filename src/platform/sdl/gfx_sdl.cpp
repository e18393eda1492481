#include "platform/sdl/gfx_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/engine/assets.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pp {
namespace {

// Largest atlas page side, in pixels; smaller when the renderer's textures are.
constexpr int kAtlasPageMax = 4096;
// Empty pixels between frames in the atlas, so smooth filtering never reaches a neighbour.
constexpr int kAtlasPadding = 1;
// The largest render target side, in pixels, when the renderer names no limit.
constexpr int kTargetMax = 16384;
// Transparent texels kept round what a frame shows when its quad is trimmed, so that a pixel
// sampling a shown texel never lies on the trimmed quad's edge.
constexpr int kTrimMargin = 1;
// How near a pixel centre may come to a texel's edge before a trimmed quad might sample the
// other texel there: a trimmed quad interpolates from other corners, whose float rounding
// differs from the whole quad's. In float steps of a texture coordinate (0 to 1 over the
// atlas page), generous against the few roundings of setup and interpolation.
constexpr double kCoordUlps = 8;
// The same for a corner's position, in frame pixels: rasterisers snap corners to a subpixel
// grid (llvmpipe's is 1/256 of a pixel), and may interpolate from the snapped corners.
constexpr double kCornerSlack = 1.0 / 256;
// The fewest pixels a cover must hold to be looked at, against the cost of cutting.
constexpr long kMinCoverPixels = 1024;
// Free memory the heap keeps at its top instead of handing it back (see the constructor).
constexpr int kKeptHeapTop = 8 << 20;
// Threads decoding image files at load, at most.
constexpr unsigned kDecodeThreadsMax = 4;

constexpr Uint32 kAtlasFormat = SDL_PIXELFORMAT_RGBA32;
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Uint8 to_byte(double unit) {
  return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

SDL_Color to_sdl(Color c, double alpha) {
  return {c.r, c.g, c.b, to_byte(alpha)};
}

bool finite(double v) {
  return std::isfinite(v);
}

// One frame of a strip, waiting for its place in the atlas.
struct Piece {
  int cell = 0;  // index into the cells, in strip order
  int w = 0, h = 0;
};

struct PageSize {
  int w = 0, h = 0;
};

// Where every piece goes (by Piece::cell), and the pages sized to what they hold.
struct Layout {
  std::vector<int> page, x, y;
  std::vector<PageSize> pages;
};

// Shelf packing: pieces in the order given (tallest first) fill rows from the left, and a
// full page starts another; each page is as large as what it holds. Every piece fits a
// side x side page. A tighter packing would save memory but would move frames to other
// texture coordinates, and sprites drawn at exact half-pixel positions would then sample
// other texels: the layout stays as it is so that every picture stays the same.
Layout pack(const std::vector<Piece>& pieces, int side) {
  Layout layout;
  layout.page.resize(pieces.size());
  layout.x.resize(pieces.size());
  layout.y.resize(pieces.size());
  PageSize used;
  int x = 0, y = 0, shelf_h = 0;
  for (const Piece& p : pieces) {
    if (x + p.w > side) {  // next shelf
      y += shelf_h + kAtlasPadding;
      x = shelf_h = 0;
    }
    if (y + p.h > side) {  // next page
      layout.pages.push_back(used);
      used = {};
      x = y = shelf_h = 0;
    }
    const auto c = static_cast<size_t>(p.cell);
    layout.page[c] = static_cast<int>(layout.pages.size());
    layout.x[c] = x;
    layout.y[c] = y;
    used.w = std::max(used.w, x + p.w);
    used.h = std::max(used.h, y + p.h);
    x += p.w + kAtlasPadding;
    shelf_h = std::max(shelf_h, p.h);
  }
  if (!pieces.empty()) layout.pages.push_back(used);
  return layout;
}

#ifdef __EMSCRIPTEN__
// A page without shared memory cannot start threads: each file is decoded when it is taken.
constexpr bool kDecodeOnThreads = false;
using DecodeWorker = std::thread;  // never started
#else
constexpr bool kDecodeOnThreads = true;
using DecodeWorker = std::jthread;
#endif

// The box round frame's texels that are not fully transparent, whether all are opaque, and
// a few boxes of opaque texels.
struct SolidRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
constexpr size_t kSolidRects = 4;
// Opaque boxes smaller than this (in texels) are not worth a cover.
constexpr long kMinSolidTexels = 16;

struct FrameShown {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // empty when nothing shows
  bool opaque = true;
  std::array<SolidRect, kSolidRects> solid{};  // empty when unused
};

// The largest rectangle of texels that are opaque and not yet taken (by area): for each row,
// the run of such texels above every column, and the widest rectangle under that skyline.
SolidRect largest_solid(const std::vector<uint8_t>& solid, int w, int h, std::vector<int>& height,
                        std::vector<int>& stack) {
  height.assign(static_cast<size_t>(w) + 1, 0);  // a last zero closes every run
  SolidRect found;
  long best = 0;
  for (int row = 0; row < h; ++row) {
    const uint8_t* line = &solid[static_cast<size_t>(row) * static_cast<size_t>(w)];
    for (int col = 0; col < w; ++col)
      height[static_cast<size_t>(col)] = line[col] ? height[static_cast<size_t>(col)] + 1 : 0;
    stack.clear();
    for (int col = 0; col <= w; ++col) {
      const int hc = height[static_cast<size_t>(col)];
      while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= hc) {
        const int top = height[static_cast<size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const long area = static_cast<long>(top) * (col - left);
        if (area > best) {
          best = area;
          found = {left, row + 1 - top, col, row + 1};
        }
      }
      stack.push_back(col);
    }
  }
  return found;
}

// A few opaque boxes, largest first, each from the texels the ones before left.
void measure_solid(const SDL_Surface& strip, int from_x, int w, int h, FrameShown& shown) {
  std::vector<uint8_t> solid(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int row = 0; row < h; ++row) {
    const auto* px = static_cast<const uint8_t*>(strip.pixels) +
                     static_cast<size_t>(row) * static_cast<size_t>(strip.pitch) +
                     static_cast<size_t>(from_x) * 4;
    for (int col = 0; col < w; ++col)
      solid[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)] =
          px[static_cast<size_t>(col) * 4 + 3] == 255;
  }
  std::vector<int> height, stack;
  for (SolidRect& r : shown.solid) {
    const SolidRect found = largest_solid(solid, w, h, height, stack);
    if (long{found.x1 - found.x0} * (found.y1 - found.y0) < kMinSolidTexels) break;
    r = found;
    for (int row = r.y0; row < r.y1; ++row)
      std::fill_n(&solid[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(r.x0)],
                  r.x1 - r.x0, uint8_t{0});
  }
}

FrameShown measure_frame(const SDL_Surface& strip, int from_x, int w, int h) {
  FrameShown shown{w, h, 0, 0, true};
  bool any_solid = false;
  for (int row = 0; row < h; ++row) {
    const auto* px = static_cast<const uint8_t*>(strip.pixels) +
                     static_cast<size_t>(row) * static_cast<size_t>(strip.pitch) +
                     static_cast<size_t>(from_x) * 4;
    for (int col = 0; col < w; ++col) {
      const uint8_t a = px[static_cast<size_t>(col) * 4 + 3];  // RGBA32: alpha last in memory
      if (a != 255) shown.opaque = false;
      else any_solid = true;
      if (a == 0) continue;
      shown.x0 = std::min(shown.x0, col);
      shown.y0 = std::min(shown.y0, row);
      shown.x1 = std::max(shown.x1, col + 1);
      shown.y1 = std::max(shown.y1, row + 1);
    }
  }
  if (shown.x1 <= shown.x0) return {0, 0, 0, 0, false, {}};
  if (shown.opaque) {
    shown.solid[0] = {0, 0, w, h};
  } else if (any_solid) {
    measure_solid(strip, from_x, w, h, shown);
  }
  return shown;
}

// Whether every pixel centre in [0, limit) between the quad's edges at p0 and p1 (frame
// pixels) samples the texel coordinate, running from t0 at p0 over texels to t0 + texels at
// p1, clear of a texel's edge: then a quad with other corners on the same mapping samples
// the same texels there. atlas_side: the page's side along this axis, in texels.
bool clear_of_texel_edges(double p0, double p1, double t0, double texels, int limit,
                          double atlas_side) {
  const double span = p1 - p0;
  if (!(std::abs(span) > 0) || !(texels > 0)) return false;
  // An edge snapped onto a pixel centre covers it or not by the rasteriser's rule, which
  // differs between its ways of drawing.
  for (double edge : {p0, p1})
    if (std::abs(edge - std::floor(edge) - 0.5) < kCornerSlack) return false;
  const double slack = kCoordUlps * atlas_side / (1 << 24) + kCornerSlack * texels / std::abs(span);
  const double lo = std::max(std::min(p0, p1), 0.0), hi = std::min(std::max(p0, p1), double(limit));
  // Texels per pixel once, not a division per pixel: its rounding lies far inside the slack.
  const double per = texels / span;
  for (double c = std::floor(lo) + 0.5; c < hi; c += 1) {
    if (c <= lo) continue;
    const double t = t0 + (c - p0) * per;
    if (std::abs(t - std::nearbyint(t)) < slack) return false;
  }
  return true;
}

// Image files decoded into kAtlasFormat on worker threads, in order. The workers pause while
// the images decoded and not yet taken hold kAheadBytes, so that few are held at once.
class ImageDecoder {
 public:
  explicit ImageDecoder(std::vector<std::filesystem::path> files)
      : files_(std::move(files)),
        images_(files_.size()),
        problems_(files_.size()),
        ready_(files_.size(), false) {
    const unsigned threads =
        kDecodeOnThreads ? std::clamp(std::thread::hardware_concurrency(), 1u, kDecodeThreadsMax) : 0;
    for (unsigned i = 0; i < threads && i < files_.size(); ++i)
      workers_.emplace_back([this] { work(); });
  }
  ~ImageDecoder() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    workers_.clear();  // joins
  }
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  // File i's pixels, waiting for them; nullptr with the problem when it could not be read.
  // Each file is taken once.
  Surface take(size_t i, std::string& problem) {
    if (workers_.empty()) return decode(i, problem);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready_[i]; });
    problem = std::move(problems_[i]);
    Surface image = std::move(images_[i]);
    if (image) held_bytes_ -= bytes(*image);
    lock.unlock();
    changed_.notify_all();
    return image;
  }

 private:
  static constexpr size_t kAheadBytes = size_t{2} << 20;

  static size_t bytes(const SDL_Surface& s) {
    return static_cast<size_t>(s.pitch) * static_cast<size_t>(s.h);
  }

  Surface decode(size_t i, std::string& problem) const {
    Surface image(IMG_Load(files_[i].string().c_str()));
    if (image && image->format->format != kAtlasFormat)
      image.reset(SDL_ConvertSurfaceFormat(image.get(), kAtlasFormat, 0));
    if (!image) problem = SDL_GetError();
    return image;
  }

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock,
                    [&] { return stop_ || next_ >= files_.size() || held_bytes_ < kAheadBytes; });
      if (stop_ || next_ >= files_.size()) return;
      const size_t i = next_++;
      lock.unlock();
      std::string problem;
      Surface image = decode(i, problem);
      lock.lock();
      if (image) held_bytes_ += bytes(*image);
      images_[i] = std::move(image);
      problems_[i] = std::move(problem);
      ready_[i] = true;
      changed_.notify_all();
    }
  }

  const std::vector<std::filesystem::path> files_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Surface> images_;
  std::vector<std::string> problems_;
  std::vector<bool> ready_;
  size_t next_ = 0, held_bytes_ = 0;
  bool stop_ = false;
  std::vector<DecodeWorker> workers_;  // last: they stop before the rest goes
};

}  // namespace


SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  stats_on_ = SDL_getenv("PP_DRAW_STATS") != nullptr;
#ifdef __GLIBC__
  // Mesa's llvmpipe takes its bins from the heap in 64 KiB blocks every frame and gives them
  // back at its end; with glibc's default the top of the heap went back to the system each
  // time and came back as fresh pages, a tenth of the drawing thread's time in page faults.
  // The heap now keeps that much free at its top: pages it already held, not more at the peak.
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTop);
#endif
}

SdlGraphics::~SdlGraphics() {
  if (stats_on_) print_stats();
  free_atlas();
  for (auto& [id, t] : targets_) SDL_DestroyTexture(t.texture);
  if (frame_.texture) SDL_DestroyTexture(frame_.texture);
}

void SdlGraphics::free_atlas() {
  flush();
  for (Texture& p : pages_) SDL_DestroyTexture(p.texture);
  pages_.clear();
  cells_.clear();
  sprites_.clear();
  fonts_.clear();
}

// ---- Loading: every frame of every strip into the atlas ----

bool SdlGraphics::load(const Assets& assets, std::string& error) {
  free_atlas();
  auto fail = [&](std::string why) {
    error = std::move(why);
    free_atlas();
    return false;
  };
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  int side = kAtlasPageMax;
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);

  struct StripFile {
    std::string name;
    std::filesystem::path file;
    int frames, w, h;
  };
  std::vector<StripFile> strips;
  for (int i = 0; i < assets.sprite_count(); ++i) {
    const SpriteInfo& s = assets.sprite_info(i);
    strips.push_back({s.name, s.file, s.frames, s.w, s.h});
  }
  for (int i = 0; i < assets.font_count(); ++i) {
    const FontInfo& f = assets.font_info(i);
    strips.push_back({f.name, f.file, f.count, f.glyph_w, f.glyph_h});
  }

  // Pack every frame, tallest first, into pages.
  std::vector<Piece> pieces;
  std::vector<int> first_cell(strips.size() + 1, 0);  // strip s, frame f is cell first_cell[s] + f
  for (size_t s = 0; s < strips.size(); ++s) {
    const StripFile& strip = strips[s];
    first_cell[s + 1] = first_cell[s] + strip.frames;
    if (strip.w > side || strip.h > side)
      return fail("asset " + strip.name + ": a frame of " + std::to_string(strip.w) + "x" +
                  std::to_string(strip.h) + " is larger than the largest texture (" +
                  std::to_string(side) + "x" + std::to_string(side) + ")");
    for (int f = 0; f < strip.frames; ++f) pieces.push_back({first_cell[s] + f, strip.w, strip.h});
  }
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.h > b.h; });
  const Layout layout = pack(pieces, side);
  cells_.resize(pieces.size());
  for (size_t c = 0; c < cells_.size(); ++c) cells_[c] = {layout.page[c], layout.x[c], layout.y[c]};

  for (const PageSize& p : layout.pages) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, kAtlasFormat, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
    if (!t) return fail(std::string("cannot make an atlas page: ") + SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    pages_.push_back({t, p.w, p.h});
  }

  // The files are decoded on other threads, a few ahead, and uploaded here in strip order
  // (only this thread may touch the renderer). The problem, or empty.
  auto upload_strips = [&]() -> std::string {
    std::vector<std::filesystem::path> files;
    for (const StripFile& strip : strips) files.push_back(strip.file);
    ImageDecoder decoder(std::move(files));
    std::vector<uint8_t> ringed;
    for (size_t s = 0; s < strips.size(); ++s) {
      const StripFile& strip = strips[s];
      std::string problem;
      const Surface pixels = decoder.take(s, problem);
      if (!pixels)
        return "asset " + strip.name + ": cannot read " + strip.file.string() + ": " + problem;
      // The registry checked the header; the file may have changed since.
      if (pixels->w != strip.frames * strip.w || pixels->h != strip.h)
        return "asset " + strip.name + ": " + strip.file.string() + " is " +
               std::to_string(pixels->w) + "x" + std::to_string(pixels->h) +
               ", the manifest wants " + std::to_string(strip.frames * strip.w) + "x" +
               std::to_string(strip.h);
      for (int f = 0; f < strip.frames; ++f) {
        Cell& cell = cells_[static_cast<size_t>(first_cell[s] + f)];
        const FrameShown shown = measure_frame(*pixels, f * strip.w, strip.w, strip.h);
        cell.shown_x0 = shown.x0;
        cell.shown_y0 = shown.y0;
        cell.shown_x1 = shown.x1;
        cell.shown_y1 = shown.y1;
        cell.opaque = shown.opaque;
        for (size_t k = 0; k < kSolidBoxes; ++k) {
          const SolidRect& r = shown.solid[k];
          cell.solid[k] = {static_cast<uint16_t>(r.x0), static_cast<uint16_t>(r.y0),
                           static_cast<uint16_t>(r.x1), static_cast<uint16_t>(r.y1)};
        }
        if (!upload_frame(pages_[static_cast<size_t>(cell.page)], cell, *pixels, f * strip.w,
                          strip.w, strip.h, ringed))
          return std::string("cannot upload an atlas page: ") + SDL_GetError();
      }
      if (stats_on_) {
        cell_names_.resize(cells_.size());
        for (int f = 0; f < strip.frames; ++f)
          cell_names_[static_cast<size_t>(first_cell[s] + f)] = strip.name;
      }
      Strip entry{first_cell[s], strip.frames};
      (s < static_cast<size_t>(assets.sprite_count()) ? sprites_ : fonts_).push_back(entry);
    }
    return {};
  };
  const std::string problem = upload_strips();
#ifdef __GLIBC__
  // The decoded images went back to the decoding threads' heaps, which keep them otherwise.
  malloc_trim(0);
#endif
  if (!problem.empty()) return fail(problem);
  return true;
}

// The frame's pixels with a transparent ring round them, so that smooth filtering at its
// edges blends with nothing else; what lies beyond the ring is never sampled.
bool SdlGraphics::upload_frame(const Texture& page, const Cell& cell, const SDL_Surface& strip,
                               int from_x, int w, int h, std::vector<uint8_t>& ringed) {
  const int x0 = std::max(cell.x - kAtlasPadding, 0), y0 = std::max(cell.y - kAtlasPadding, 0);
  const int x1 = std::min(cell.x + w + kAtlasPadding, page.w),
            y1 = std::min(cell.y + h + kAtlasPadding, page.h);
  const int pitch = (x1 - x0) * 4;
  ringed.assign(static_cast<size_t>(pitch) * static_cast<size_t>(y1 - y0), 0);
  const auto* from = static_cast<const uint8_t*>(strip.pixels) + static_cast<size_t>(from_x) * 4;
  for (int row = 0; row < h; ++row)
    std::memcpy(&ringed[static_cast<size_t>(cell.y - y0 + row) * static_cast<size_t>(pitch) +
                        static_cast<size_t>(cell.x - x0) * 4],
                from + static_cast<size_t>(row) * static_cast<size_t>(strip.pitch),
                static_cast<size_t>(w) * 4);
  const SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
  return SDL_UpdateTexture(page.texture, &to, ringed.data(), pitch) == 0;
}

// ---- The frame ----

void SdlGraphics::begin_frame(int w, int h) {
  flush();
  w = std::max(1, w);
  h = std::max(1, h);
  if (frame_.w != w || frame_.h != h || direct_ != (frame_.texture == nullptr)) {
    if (frame_.texture) SDL_DestroyTexture(frame_.texture);
    frame_ = {};  // make_target() goes back to the current texture, which must not be the old frame
    if (direct_) {
      frame_ = {nullptr, w, h};  // the window itself
    } else {
      frame_ = make_target(w, h);
      // The frame is presented nearest-neighbour whatever the game's filtering.
      if (frame_.texture) SDL_SetTextureScaleMode(frame_.texture, SDL_ScaleModeNearest);
    }
  }
  current_ = kNoTarget;
  ++stats_frames_;
  blend_ = true;
  clip_empty_ = false;
  clip_.reset();
  SDL_SetRenderTarget(renderer_, frame_.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlGraphics::end_frame() {
  flush();
}

// ---- Drawing ----

std::optional<SdlGraphics::Source> SdlGraphics::source(const ImageRef& image) const {
  if (image.kind == ImageKind::target) {
    const Texture* t = find_target(image.id);
    if (!t) return std::nullopt;
    return Source{t->texture, 0, 0, static_cast<double>(t->w), static_cast<double>(t->h)};
  }
  const std::vector<Strip>& strips = image.kind == ImageKind::sprite ? sprites_ : fonts_;
  if (image.id < 0 || image.id >= static_cast<int>(strips.size())) return std::nullopt;
  const Strip& strip = strips[static_cast<size_t>(image.id)];
  if (image.frame < 0 || image.frame >= strip.frames) return std::nullopt;
  const Cell& cell = cells_[static_cast<size_t>(strip.first_cell + image.frame)];
  const Texture& page = pages_[static_cast<size_t>(cell.page)];
  return Source{page.texture, static_cast<double>(cell.x), static_cast<double>(cell.y),
                static_cast<double>(page.w), static_cast<double>(page.h)};
}

const SdlGraphics::Cell* SdlGraphics::cell_of(const ImageRef& image) const {
  if (image.kind == ImageKind::target) return nullptr;
  const std::vector<Strip>& strips = image.kind == ImageKind::sprite ? sprites_ : fonts_;
  if (image.id < 0 || image.id >= static_cast<int>(strips.size())) return nullptr;
  const Strip& strip = strips[static_cast<size_t>(image.id)];
  if (image.frame < 0 || image.frame >= strip.frames) return nullptr;
  return &cells_[static_cast<size_t>(strip.first_cell + image.frame)];
}

// Whether any of the frame's shown texels lies in d's part.
bool SdlGraphics::shows(const Cell& cell, const PixelRect& p) {
  return std::max(p.x, double(cell.shown_x0)) < std::min(p.x + p.w, double(cell.shown_x1)) &&
         std::max(p.y, double(cell.shown_y0)) < std::min(p.y + p.h, double(cell.shown_y1));
}

// A quad on d's mapping with other corners, or drawn without blending (which Mesa's llvmpipe
// may rasterise another way), rounds its texture coordinates differently; where a pixel centre
// lies near a texel's edge that picks the other texel. So both are used only for quads that
// are not turned and whose every pixel centre samples clear of the texels' edges.

bool SdlGraphics::samples_clear(const Source& src, const ImageDraw& d) const {
  const std::array<Vec2, 4> c = image_corners(d);
  if (c[0].y != c[1].y || c[0].x != c[3].x) return false;
  const Texture* target = current_ == kNoTarget ? &frame_ : find_target(current_);
  const PixelRect& p = d.part;
  return target && clear_of_texel_edges(c[0].x, c[1].x, p.x, p.w, target->w, src.texture_w) &&
         clear_of_texel_edges(c[0].y, c[3].y, p.y, p.h, target->h, src.texture_h);
}

// Blending a fully transparent texel leaves the target as it was, so only the box round what
// shows needs drawing, with a margin of transparent texels.
void SdlGraphics::trim(const Cell& cell, PixelRect& p) {
  const double x0 = std::max(p.x, double(cell.shown_x0 - kTrimMargin));
  const double y0 = std::max(p.y, double(cell.shown_y0 - kTrimMargin));
  const double x1 = std::min(p.x + p.w, double(cell.shown_x1 + kTrimMargin));
  const double y1 = std::min(p.y + p.h, double(cell.shown_y1 + kTrimMargin));
  p = {x0, y0, x1 - x0, y1 - y0};
}

// The pixels an unturned quad sets whatever lay under them: unblended, all it covers;
// blended at full opacity, those its opaque texels cover. A pixel counts only when its centre
// samples a texel well inside those, and lies well inside the quad's edges, so that neither
// the rasteriser's rounding nor its snapping of corners can make it another texel's or the
// neighbour's pixel. Empty when there are none or the quad is turned or shrunk far.
std::array<PixelBox, SdlGraphics::kSolidBoxes> SdlGraphics::replaced(
    const Cell& cell, const ImageDraw& d, const std::array<Vec2, 4>& c, bool blend) {
  constexpr double kInside = 1.0 / 8;  // texels kept clear of the replacing texels' edges
  constexpr double kLeastScale = 0.25;
  std::array<PixelBox, kSolidBoxes> boxes{};
  if (c[0].y != c[1].y || c[0].x != c[3].x) return boxes;
  if (blend && to_byte(d.alpha) != 255) return boxes;
  const PixelRect& p = d.part;
  const double w = std::abs(c[1].x - c[0].x), h = std::abs(c[3].y - c[0].y);
  if (w < kLeastScale * p.w || h < kLeastScale * p.h || w * h < kMinCoverPixels) return boxes;
  // The pixels whose centres lie between where texels a and b land.
  auto centres = [](double p0, double p1, double t0, double texels, double a, double b,
                    int& from, int& count) {
    const double pa = p0 + (a - t0) / texels * (p1 - p0), pb = p0 + (b - t0) / texels * (p1 - p0);
    from = static_cast<int>(std::ceil(std::min(pa, pb) - 0.5));
    count = static_cast<int>(std::floor(std::max(pa, pb) - 0.5)) - from + 1;
  };
  for (size_t k = 0; k < kSolidBoxes; ++k) {
    double tx0 = p.x, ty0 = p.y, tx1 = p.x + p.w, ty1 = p.y + p.h;
    if (blend) {
      const SolidBox& s = cell.solid[k];
      tx0 = std::max(tx0, double(s.x0));
      ty0 = std::max(ty0, double(s.y0));
      tx1 = std::min(tx1, double(s.x1));
      ty1 = std::min(ty1, double(s.y1));
    } else if (k > 0) {
      break;  // the whole quad is one box
    }
    tx0 += kInside;
    ty0 += kInside;
    tx1 -= kInside;
    ty1 -= kInside;
    if (!(tx0 < tx1) || !(ty0 < ty1)) continue;
    centres(c[0].x, c[1].x, p.x, p.w, tx0, tx1, boxes[k].x, boxes[k].w);
    centres(c[0].y, c[3].y, p.y, p.h, ty0, ty1, boxes[k].y, boxes[k].h);
  }
  return boxes;
}

void SdlGraphics::image(const ImageDraw& whole) {
  if (clip_empty_) return;
  const std::optional<Source> src = source(whole.image);
  if (!src || !(whole.part.w > 0) || !(whole.part.h > 0)) return;
  for (const Vec2& p : image_corners(whole))
    if (!finite(p.x) || !finite(p.y)) return;
  if (software_) {
    copy(*src, whole);
    return;
  }
  ImageDraw d = whole;
  bool blend = blend_;
  const Cell* cell = plain_ ? nullptr : cell_of(d.image);
  if (cell && blend_ && !shows(*cell, d.part)) return;
  // Smooth filtering would weigh the texels by coordinates rounded another way.
  const bool exact = cell && !smooth_ && samples_clear(*src, d);
  if (exact && blend_) {
    trim(*cell, d.part);
    // An opaque texel at full opacity replaces the pixel whether blended or not.
    if (cell->opaque && to_byte(d.alpha) == 255) blend = false;
  }
  const std::array<Vec2, 4> corners = image_corners(d);
  const double u0 = (src->x0 + d.part.x) / src->texture_w,
               u1 = (src->x0 + d.part.x + d.part.w) / src->texture_w;
  const double v0 = (src->y0 + d.part.y) / src->texture_h,
               v1 = (src->y0 + d.part.y + d.part.h) / src->texture_h;
  const SDL_Color color = to_sdl(d.color, d.alpha);
  auto vertex = [&](int corner, double u, double v) {
    const Vec2& p = corners[static_cast<size_t>(corner)];
    return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)},
                      color,
                      {static_cast<float>(u), static_cast<float>(v)}};
  };
  const SDL_Vertex two_triangles[6] = {vertex(0, u0, v0), vertex(1, u1, v0), vertex(2, u1, v1),
                                       vertex(0, u0, v0), vertex(2, u1, v1), vertex(3, u0, v1)};
  Held h;
  h.texture = src->texture;
  h.blend = blend;
  h.count = 6;
  if (exact) {
    h.splits = true;
    h.x0 = corners[0].x;
    h.x1 = corners[1].x;
    h.y0 = corners[0].y;
    h.y1 = corners[3].y;
    h.u0 = u0;
    h.u1 = u1;
    h.v0 = v0;
    h.v1 = v1;
  }
  if (cell && !smooth_) h.covers = replaced(*cell, d, corners, blend);
  if (cell && blend_ && !exact) {
    // Cut, it would sample other texels; through a scissor round what shows it leaves every
    // pixel as it was, since the pixels outside sample only transparent texels.
    ImageDraw shown = d;
    trim(*cell, shown.part);
    if (shown.part.w < d.part.w || shown.part.h < d.part.h) {
      const std::array<Vec2, 4> c = image_corners(shown);
      double x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
      for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      // Every pixel whose centre lies in the box or on its edge, and a pixel more.
      const auto lo = [](double v) {
        return static_cast<int>(std::clamp(std::floor(v) - 1, -1e9, 1e9));
      };
      const auto hi = [](double v) {
        return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e9, 1e9));
      };
      h.limited = true;
      h.limit = {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
    }
  }
  if (stats_on_) {
    const Cell* named = cell_of(d.image);
    std::string key = named ? cell_names_[static_cast<size_t>(named - cells_.data())] : "(target)";
    if (plain_)
      key += " plain";
    else if (!blend_)
      key += " unblended-asked";
    else if (!cell)
      key += " target";
    else if (smooth_)
      key += " smooth";
    else if (!exact)
      key += corners[0].y != corners[1].y || corners[0].x != corners[3].x ? " turned" : " edges";
    else if (!blend)
      key += " opaque";
    else if (!cell->opaque)
      key += " see-through";
    else
      key += " faded";
    h.stat = stat_of(key);
  }
  hold(h, two_triangles);
}

void SdlGraphics::copy(const Source& src, const ImageDraw& d) {
  flush();
  const double sx = std::abs(d.xscale), sy = std::abs(d.yscale);
  // The part's rectangle before turning; a negative scale mirrors it about the pivot.
  const double left = d.x + std::min((d.part.x - d.pivot_x) * d.xscale,
                                     (d.part.x + d.part.w - d.pivot_x) * d.xscale);
  const double top = d.y + std::min((d.part.y - d.pivot_y) * d.yscale,
                                    (d.part.y + d.part.h - d.pivot_y) * d.yscale);
  const SDL_Rect from{static_cast<int>(std::lround(src.x0 + d.part.x)),
                      static_cast<int>(std::lround(src.y0 + d.part.y)),
                      static_cast<int>(std::lround(d.part.w)),
                      static_cast<int>(std::lround(d.part.h))};
  const SDL_FRect to{static_cast<float>(left), static_cast<float>(top),
                     static_cast<float>(d.part.w * sx), static_cast<float>(d.part.h * sy)};
  const SDL_FPoint pivot{static_cast<float>(d.x - left), static_cast<float>(d.y - top)};
  const int flip =
      (d.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(src.texture, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(src.texture, to_byte(d.alpha));
  SDL_SetTextureBlendMode(src.texture, blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, src.texture, &from, &to, -d.angle, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(src.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(src.texture, 255);
}

void SdlGraphics::triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) {
  if (clip_empty_) return;
  std::optional<Source> src;
  if (texture && !(src = source(*texture))) return;
  const size_t count = vertices.size() / 3 * 3;
  std::vector<SDL_Vertex> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const GeoVertex& v = vertices[i];
    if (!finite(v.x) || !finite(v.y) || !finite(v.u) || !finite(v.v)) return;
    SDL_FPoint uv{0, 0};
    if (src)
      uv = {static_cast<float>((src->x0 + v.u) / src->texture_w),
            static_cast<float>((src->y0 + v.v) / src->texture_h)};
    out.push_back(
        {{static_cast<float>(v.x), static_cast<float>(v.y)}, to_sdl(v.color, v.alpha), uv});
  }
  if (out.empty()) return;
  Held h;
  h.texture = src ? src->texture : nullptr;
  h.blend = blend_;
  h.count = out.size();
  if (stats_on_) {
    const Cell* named = texture ? cell_of(*texture) : nullptr;
    h.stat = stat_of(std::string("triangles ") +
                     (named     ? cell_names_[static_cast<size_t>(named - cells_.data())]
                      : texture ? "(target)"
                                : "(plain)"));
  }
  hold(h, out.data());
}

void SdlGraphics::push(SDL_Texture* texture, const SDL_Vertex* vertices, size_t count, bool blend) {
  if (texture != batch_texture_ || blend != batch_blend_) {
    send_batch();
    batch_texture_ = texture;
    batch_blend_ = blend;
  }
  batch_.insert(batch_.end(), vertices, vertices + count);
}

namespace {

// Parts of a draw left after the pixels a later draw replaces: beyond this many the rest is
// drawn as it is, which is always right.
constexpr size_t kMaxParts = 32;
// What one more part of a cut quad costs, as pixels drawn: its triangles' setup.
constexpr long kPartPixels = 256;
// The covers tried against one draw, those hiding most of it first.
constexpr size_t kMaxCoversTried = 48;
// A draw that cannot be cut is drawn in parts, each through its own scissor, only when that
// leaves out this many pixels or more per part, against the cost of a call per part.
constexpr long kMinScissorSaving = 4096;
constexpr size_t kMaxScissorParts = 24;
// The side of the squares covers are found by, in pixels.
constexpr int kGridSide = 64;
// The clip hint's pieces: at most this many scissors, from at most this many draws' boxes.
constexpr size_t kMaxClipPieces = 8;
constexpr size_t kMaxClipPiecesGiven = 96;
// The calls a draw may move before, on other pixels, to join a call of its own kind.
constexpr size_t kMaxCallsPassed = 64;
// Draws this large first lose the rows and columns at their edges that covers hide whole.
constexpr long kMinShrinkPixels = 4096;

long area(const PixelBox& b) {
  return b.w > 0 && b.h > 0 ? long{b.w} * b.h : 0;
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// region minus c, as boxes that do not overlap; out is scratch.
void subtract(std::vector<PixelBox>& region, const PixelBox& c, std::vector<PixelBox>& out) {
  out.clear();
  for (const PixelBox& r : region) {
    if (!overlaps(r, c)) {
      out.push_back(r);
      continue;
    }
    const int top = std::max(r.y, c.y), bottom = std::min(r.y + r.h, c.y + c.h);
    if (c.y > r.y) out.push_back({r.x, r.y, r.w, c.y - r.y});
    if (c.y + c.h < r.y + r.h) out.push_back({r.x, c.y + c.h, r.w, r.y + r.h - c.y - c.h});
    if (c.x > r.x) out.push_back({r.x, top, c.x - r.x, bottom - top});
    if (c.x + c.w < r.x + r.w) out.push_back({c.x + c.w, top, r.x + r.w - c.x - c.w, bottom - top});
  }
  region.swap(out);
}

PixelBox bounds(const PixelBox& a, const PixelBox& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes merged until none overlap, none are near enough that one scissor round both costs
// less than two, and at most kMaxClipPieces are left: each merge the one adding least.
void merge_pieces(std::vector<PixelBox>& boxes) {
  for (;;) {
    size_t best_a = 0, best_b = 0;
    long best = 0;
    bool found = false, must = false;
    for (size_t a = 0; a < boxes.size(); ++a)
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        const bool overlap = overlaps(boxes[a], boxes[b]);
        const long added = area(bounds(boxes[a], boxes[b])) - area(boxes[a]) - area(boxes[b]);
        if (overlap && !must) {
          must = true;
          found = false;
        }
        if (must && !overlap) continue;
        if (!found || added < best) {
          found = true;
          best = added;
          best_a = a;
          best_b = b;
        }
      }
    if (!found) return;
    if (!must && best >= kMinScissorSaving && boxes.size() <= kMaxClipPieces) return;
    boxes[best_a] = bounds(boxes[best_a], boxes[best_b]);
    boxes.erase(boxes.begin() + static_cast<long>(best_b));
  }
}

// Covers in rows, or in columns when flipped: (x, y) swapped.
PixelBox flip(const PixelBox& b, bool flipped) {
  return flipped ? PixelBox{b.y, b.x, b.h, b.w} : b;
}

// How many rows of box, from its top (or bottom), the covers hide whole.
int hidden_rows(const PixelBox& box, const std::vector<PixelBox>& covers, bool flipped,
                bool from_bottom, std::vector<std::pair<int, int>>& spans) {
  const int x0 = box.x, x1 = box.x + box.w;
  int y = from_bottom ? box.y + box.h - 1 : box.y;
  while (from_bottom ? y >= box.y : y < box.y + box.h) {
    spans.clear();
    int next = from_bottom ? box.y - 1 : box.y + box.h;  // where this row's covers stop
    for (const PixelBox& raw : covers) {
      const PixelBox c = flip(raw, flipped);
      if (c.y > y || y >= c.y + c.h || c.x >= x1 || c.x + c.w <= x0) continue;
      spans.emplace_back(c.x, c.x + c.w);
      next = from_bottom ? std::max(next, c.y - 1) : std::min(next, c.y + c.h);
    }
    std::sort(spans.begin(), spans.end());
    int at = x0;
    for (const auto& [from, to] : spans) {
      if (from > at) break;
      at = std::max(at, to);
    }
    if (at < x1) break;
    y = next;  // every row until then is hidden the same way
  }
  return from_bottom ? box.y + box.h - 1 - y : y - box.y;
}

// box without the rows and columns at its edges that the covers hide whole.
PixelBox shrink(PixelBox box, const std::vector<PixelBox>& covers,
                std::vector<std::pair<int, int>>& spans) {
  for (bool flipped : {false, true}) {
    PixelBox b = flip(box, flipped);
    const int top = hidden_rows(b, covers, flipped, false, spans);
    b.y += top;
    b.h -= top;
    if (b.h > 0) b.h -= hidden_rows(b, covers, flipped, true, spans);
    box = flip(b, flipped);
    if (box.w <= 0 || box.h <= 0) return {};
  }
  return box;
}

}  // namespace

PixelBox SdlGraphics::target_box() const {
  const Texture* target = current_ == kNoTarget ? &frame_ : find_target(current_);
  PixelBox box{0, 0, target ? target->w : 0, target ? target->h : 0};
  return clip_ ? intersect(box, *clip_) : box;
}

// The pixels whose centres lie in the vertices' bounding box, and a little more.
PixelBox SdlGraphics::touched(const SDL_Vertex* vertices, size_t count) const {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  const auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e9f, 1e9f)); };
  const auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9f, 1e9f)); };
  return intersect({lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)}, target_box());
}

void SdlGraphics::hold(const Held& h, const SDL_Vertex* vertices) {
  if (plain_) {
    if (stats_on_) {
      Held counted = h;
      counted.first = held_vertices_.size();
      counted.box = touched(vertices, h.count);
      held_vertices_.insert(held_vertices_.end(), vertices, vertices + h.count);
      count(counted, -1);
      held_vertices_.resize(counted.first);
    }
    push(h.texture, vertices, h.count, h.blend);
    return;
  }
  Held& held = held_.emplace_back(h);
  held.first = held_vertices_.size();
  held.box = touched(vertices, h.count);
  held.pieced = !clip_pieces_.empty();
  if (held.limited) {
    // A scissored draw is a call of its own: only where it leaves out enough.
    const PixelBox limited = intersect(held.box, held.limit);
    held.limited = area(held.box) - area(limited) >= kMinScissorSaving;
    if (held.limited) held.box = limited;
  }
  for (PixelBox& c : held.covers) c = intersect(c, held.box);
  held_vertices_.insert(held_vertices_.end(), vertices, vertices + h.count);
}

// From the last draw to the first, each is cut by the covers of the draws after it.
void SdlGraphics::leave_out_covered() {
  covers_.clear();
  parts_.clear();
  // Covers are found through a grid of squares over the target, each listing those on it.
  const PixelBox whole = target_box();
  const int grid_w = (whole.x + whole.w + kGridSide - 1) / kGridSide,
            grid_h = (whole.y + whole.h + kGridSide - 1) / kGridSide;
  grid_.resize(static_cast<size_t>(std::max(0, grid_w * grid_h)));
  for (auto& square : grid_) square.clear();
  const auto squares = [&](const PixelBox& b, auto&& each) {
    for (int gy = b.y / kGridSide; gy <= (b.y + b.h - 1) / kGridSide; ++gy)
      for (int gx = b.x / kGridSide; gx <= (b.x + b.w - 1) / kGridSide; ++gx)
        each(grid_[static_cast<size_t>(gy * grid_w + gx)]);
  };
  seen_.clear();
  PixelBox reach{};  // round every cover so far
  for (size_t i = held_.size(); i-- > 0;) {
    Held& h = held_[i];
    h.first_part = parts_.size();
    h.parts = 0;
    h.hidden = area(h.box) == 0;
    if (h.hidden) continue;
    near_.clear();
    if (!covers_.empty() && overlaps(reach, h.box)) {
      const auto stamp = static_cast<uint32_t>(i + 1);
      squares(h.box, [&](const std::vector<uint32_t>& square) {
        for (uint32_t k : square) {
          if (seen_[k] == stamp) continue;
          seen_[k] = stamp;
          if (overlaps(covers_[k], h.box)) near_.push_back(covers_[k]);
        }
      });
    }
    if (h.pieced) {
      // Only inside the clip's pieces, less what covers hide of them.
      region_.clear();
      for (const PixelBox& piece : clip_pieces_)
        if (const PixelBox b = intersect(piece, h.box); area(b) > 0) region_.push_back(b);
      const size_t max_parts = h.splits ? kMaxParts : kMaxScissorParts;
      std::sort(near_.begin(), near_.end(),
                [](const PixelBox& a, const PixelBox& b) { return area(a) > area(b); });
      for (size_t n = 0; n < near_.size() && n < kMaxCoversTried && !region_.empty(); ++n) {
        trial_ = region_;
        subtract(trial_, near_[n], cut_);
        if (trial_.size() <= max_parts) region_.swap(trial_);
      }
      if (region_.empty()) {
        h.hidden = true;
        continue;
      }
      parts_.insert(parts_.end(), region_.begin(), region_.end());
      h.parts = region_.size();
    } else if (!near_.empty()) {
      // First the edges hidden whole, then what the covers leave of the rest.
      const PixelBox box = area(h.box) >= kMinShrinkPixels ? shrink(h.box, near_, spans_) : h.box;
      if (area(box) == 0) {
        h.hidden = true;
        continue;
      }
      // The covers that hide most of it first; one that would leave too many parts is passed.
      overlap_.clear();
      for (size_t k = 0; k < near_.size(); ++k)
        if (const long a = area(intersect(near_[k], box)); a > 0) overlap_.emplace_back(a, k);
      std::sort(overlap_.begin(), overlap_.end(), std::greater<>());
      const size_t max_parts = h.splits ? kMaxParts : kMaxScissorParts;
      region_.assign(1, box);
      for (size_t n = 0; n < overlap_.size() && n < kMaxCoversTried && !region_.empty(); ++n) {
        trial_ = region_;
        subtract(trial_, near_[overlap_[n].second], cut_);
        if (trial_.size() <= max_parts) region_.swap(trial_);
      }
      if (region_.empty()) {
        h.hidden = true;
        continue;
      }
      long left = 0;
      for (const PixelBox& r : region_) left += area(r);
      // Cut quads cost only corners; a call per scissored part must earn its keep.
      const auto worth = [&](long saved, size_t parts) {
        return saved - (h.splits
                            ? kPartPixels * static_cast<long>(parts - 1)
                            : kMinScissorSaving * static_cast<long>(parts - (h.limited ? 1 : 0)));
      };
      const long by_region = worth(area(h.box) - left, region_.size());
      const long by_box = worth(area(h.box) - area(box), 1);
      if (by_region > 0 && by_region >= by_box) {
        parts_.insert(parts_.end(), region_.begin(), region_.end());
        h.parts = region_.size();
      } else if (by_box > 0 || (h.limited && !h.splits)) {
        parts_.push_back(box);
        h.parts = 1;
      }
    }
    if (h.limited && h.parts == 0) {
      parts_.push_back(h.box);
      h.parts = 1;
    }
    for (const PixelBox& c : h.covers) {
      if (area(c) < kMinCoverPixels) continue;
      if (covers_.empty()) {
        reach = c;
      } else {
        const int x0 = std::min(reach.x, c.x), y0 = std::min(reach.y, c.y);
        const int x1 = std::max(reach.x + reach.w, c.x + c.w),
                  y1 = std::max(reach.y + reach.h, c.y + c.h);
        reach = {x0, y0, x1 - x0, y1 - y0};
      }
      const auto k = static_cast<uint32_t>(covers_.size());
      covers_.push_back(c);
      seen_.push_back(0);
      squares(c, [&](std::vector<uint32_t>& square) { square.push_back(k); });
    }
  }
}

// Adds a draw to the calls about to be made: to the latest call with the same texture,
// blending and scissor when no call after that one touches its pixels (draws on different
// pixels give the same picture in either order), else to a new call at the end.
void SdlGraphics::place(SDL_Texture* texture,
                        bool blend,
                        const PixelBox* scissor,
                        const PixelBox& box,
                        const SDL_Vertex* vertices,
                        size_t count) {
  const auto same = [&](const Call& c) {
    return c.texture == texture && c.blend == blend && c.scissored == (scissor != nullptr) &&
           (!scissor || (c.scissor.x == scissor->x && c.scissor.y == scissor->y &&
                         c.scissor.w == scissor->w && c.scissor.h == scissor->h));
  };
  const auto touches = [&](const Call& c) {
    if (!overlaps(c.bound, box)) return false;
    for (const PixelBox& b : c.boxes)
      if (overlaps(b, box)) return true;
    return false;
  };
  Call* into = nullptr;
  for (size_t n = calls_used_, looked = 0; n-- > 0 && looked < kMaxCallsPassed; ++looked) {
    if (same(calls_[n])) {
      into = &calls_[n];
      break;
    }
    if (touches(calls_[n])) break;
  }
  if (!into) {
    if (calls_used_ == calls_.size()) calls_.emplace_back();
    into = &calls_[calls_used_++];
    into->texture = texture;
    into->blend = blend;
    into->scissored = scissor != nullptr;
    into->scissor = scissor ? *scissor : PixelBox{};
    into->bound = box;
    into->boxes.clear();
    into->vertices.clear();
  } else {
    const int x0 = std::min(into->bound.x, box.x), y0 = std::min(into->bound.y, box.y);
    const int x1 = std::max(into->bound.x + into->bound.w, box.x + box.w),
              y1 = std::max(into->bound.y + into->bound.h, box.y + box.h);
    into->bound = {x0, y0, x1 - x0, y1 - y0};
  }
  into->boxes.push_back(box);
  into->vertices.insert(into->vertices.end(), vertices, vertices + count);
}

void SdlGraphics::send_held() {
  send_batch();
  ++stats_flushes_;
  calls_used_ = 0;
  for (const Held& h : held_) {
    if (h.hidden) continue;
    const SDL_Vertex* vertices = &held_vertices_[h.first];
    if (h.parts == 0) {
      if (stats_on_) count(h, -1);
      place(h.texture, h.blend, nullptr, h.box, vertices, h.count);
      continue;
    }
    const std::span<const PixelBox> parts(&parts_[h.first_part], h.parts);
    if (stats_on_) {
      long pixels = 0;
      for (const PixelBox& part : parts) pixels += area(intersect(part, h.box));
      count(h, pixels);
    }
    if (h.splits) {
      // Cut at whole pixels, which no pixel centre lies on; the outer edges stay the quad's.
      auto at = [](double p, double p0, double p1, double t0, double t1) {
        return p == p0 ? t0 : p == p1 ? t1 : t0 + (p - p0) / (p1 - p0) * (t1 - t0);
      };
      for (const PixelBox& part : parts) {
        const double xa = std::max<double>(part.x, std::min(h.x0, h.x1)),
                     xb = std::min<double>(part.x + part.w, std::max(h.x0, h.x1));
        const double ya = std::max<double>(part.y, std::min(h.y0, h.y1)),
                     yb = std::min<double>(part.y + part.h, std::max(h.y0, h.y1));
        if (!(xa < xb) || !(ya < yb)) continue;
        const auto ua = static_cast<float>(at(xa, h.x0, h.x1, h.u0, h.u1)),
                   ub = static_cast<float>(at(xb, h.x0, h.x1, h.u0, h.u1));
        const auto va = static_cast<float>(at(ya, h.y0, h.y1, h.v0, h.v1)),
                   vb = static_cast<float>(at(yb, h.y0, h.y1, h.v0, h.v1));
        const SDL_Color color = vertices[0].color;
        const auto fxa = static_cast<float>(xa), fxb = static_cast<float>(xb),
                   fya = static_cast<float>(ya), fyb = static_cast<float>(yb);
        const SDL_Vertex quad[6] = {{{fxa, fya}, color, {ua, va}}, {{fxb, fya}, color, {ub, va}},
                                    {{fxb, fyb}, color, {ub, vb}}, {{fxa, fya}, color, {ua, va}},
                                    {{fxb, fyb}, color, {ub, vb}}, {{fxa, fyb}, color, {ua, vb}}};
        place(h.texture, h.blend, nullptr, intersect(part, h.box), quad, 6);
      }
      continue;
    }
    // Not to be cut: drawn whole once per part, each time through the part's scissor, which
    // leaves every pixel inside as it would be.
    for (const PixelBox& part : parts)
      place(h.texture, h.blend, &part, intersect(part, h.box), vertices, h.count);
  }
  held_.clear();
  held_vertices_.clear();
  bool scissored = false;
  for (size_t n = 0; n < calls_used_; ++n) {
    const Call& c = calls_[n];
    if (c.scissored) {
      const SDL_Rect r{c.scissor.x, c.scissor.y, c.scissor.w, c.scissor.h};
      SDL_RenderSetClipRect(renderer_, &r);
    } else if (scissored) {
      if (clip_) {
        const SDL_Rect r{clip_->x, clip_->y, clip_->w, clip_->h};
        SDL_RenderSetClipRect(renderer_, &r);
      } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
    }
    scissored = c.scissored;
    stats_scissored_ += c.scissored;
    batch_texture_ = c.texture;
    batch_blend_ = c.blend;
    batch_.assign(c.vertices.begin(), c.vertices.end());
    send_batch();
  }
  if (scissored) {
    if (clip_) {
      const SDL_Rect r{clip_->x, clip_->y, clip_->w, clip_->h};
      SDL_RenderSetClipRect(renderer_, &r);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
  calls_used_ = 0;
}

int SdlGraphics::stat_of(const std::string& key) {
  const auto [it, added] = stat_index_.try_emplace(key, static_cast<int>(stats_.size()));
  if (added) stats_.emplace_back(key, StatLine{});
  return it->second;
}

// pixels: what its parts hold, or -1 for the whole draw (its triangles' area in its box).
void SdlGraphics::count(const Held& h, long pixels) {
  if (h.stat < 0) return;
  if (pixels < 0) {
    double sum = 0;
    const SDL_Vertex* v = &held_vertices_[h.first];
    for (size_t i = 0; i + 2 < h.count; i += 3) {
      const SDL_FPoint a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
      sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    pixels = std::min(std::lround(sum), area(h.box));
  }
  StatLine& line = stats_[static_cast<size_t>(h.stat)].second;
  (h.blend ? line.blended : line.unblended) += pixels;
  ++line.draws;
}

void SdlGraphics::print_stats() const {
  std::vector<const std::pair<std::string, StatLine>*> lines;
  long blended = 0, unblended = 0;
  for (const auto& line : stats_) {
    lines.push_back(&line);
    blended += line.second.blended;
    unblended += line.second.unblended;
  }
  std::sort(lines.begin(), lines.end(),
            [](auto* a, auto* b) { return a->second.blended > b->second.blended; });
  const double frames = static_cast<double>(std::max(1L, stats_frames_));
  SDL_Log(
      "draw stats over %ld frames, per frame: blended %.0f, unblended %.0f pixels, "
      "%.0f vertices in %.1f calls (%.1f scissored), %.1f flushes",
      stats_frames_, blended / frames, unblended / frames, stats_vertices_ / frames,
      stats_calls_ / frames, stats_scissored_ / frames, stats_flushes_ / frames);
  for (size_t i = 0; i < lines.size() && i < 40; ++i)
    SDL_Log("  %9.0f blended %9.0f unblended %6.1f draws  %s", lines[i]->second.blended / frames,
            lines[i]->second.unblended / frames, lines[i]->second.draws / frames,
            lines[i]->first.c_str());
}

void SdlGraphics::flush() {
  if (!held_.empty()) {
    leave_out_covered();
    send_held();
  }
  send_batch();
}

void SdlGraphics::send_batch() {
  if (batch_.empty()) return;
  const SDL_BlendMode mode = batch_blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // Textured geometry blends by the texture's mode, plain geometry by the renderer's.
  if (batch_texture_)
    SDL_SetTextureBlendMode(batch_texture_, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  ++stats_calls_;
  stats_vertices_ += static_cast<long>(batch_.size());
  SDL_RenderGeometry(renderer_, batch_texture_, batch_.data(), static_cast<int>(batch_.size()),
                     nullptr, 0);
  batch_.clear();
}

void SdlGraphics::clear(Color c, double alpha) {
  flush();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, to_byte(finite(alpha) ? alpha : 1));
  SDL_RenderClear(renderer_);
}

// ---- Render targets ----

SdlGraphics::Texture SdlGraphics::make_target(int w, int h) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const int max_w = info.max_texture_width > 0 ? info.max_texture_width : kTargetMax;
  const int max_h = info.max_texture_height > 0 ? info.max_texture_height : kTargetMax;
  w = std::clamp(w, 1, max_w);
  h = std::clamp(h, 1, max_h);
  // SDL 2.26's fixed-function OpenGL renderer turns GL texturing off when it makes a texture
  // but goes on believing it on, so every sprite after a texture made mid-run (the frame
  // after a resize) would come out a white quad. The draws already queued go out first, and
  // one untextured draw after the texture is made puts SDL's belief right.
  SDL_RenderFlush(renderer_);
  SDL_Texture* t = SDL_CreateTexture(renderer_, kTargetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return {};
  SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // A new texture holds whatever the driver left there: start transparent.
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderDrawPoint(renderer_, 0, 0);  // transparent on transparent: leaves nothing
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderTarget(renderer_, current_texture());
  return {t, w, h};
}

const SdlGraphics::Texture* SdlGraphics::find_target(TargetId t) const {
  const auto it = targets_.find(t);
  return it == targets_.end() ? nullptr : &it->second;
}

SDL_Texture* SdlGraphics::current_texture() const {
  const Texture* t = current_ == kNoTarget ? nullptr : find_target(current_);
  return t ? t->texture : frame_.texture;
}

void SdlGraphics::bind(SDL_Texture* texture) {
  flush();
  SDL_SetRenderTarget(renderer_, texture);
}

TargetId SdlGraphics::create_target(int w, int h) {
  flush();
  const Texture t = make_target(w, h);
  if (!t.texture) return kNoTarget;
  targets_[next_target_] = t;
  return next_target_++;
}

void SdlGraphics::free_target(TargetId t) {
  const auto it = targets_.find(t);
  if (it == targets_.end()) return;
  if (current_ == t) reset_target();
  flush();
  SDL_DestroyTexture(it->second.texture);
  targets_.erase(it);
}

bool SdlGraphics::target_exists(TargetId t) const {
  return find_target(t) != nullptr;
}

TargetSize SdlGraphics::target_size(TargetId t) const {
  if (t == kFrameTarget) return {frame_.w, frame_.h};
  const Texture* target = find_target(t);
  return target ? TargetSize{target->w, target->h} : TargetSize{};
}

void SdlGraphics::set_target(TargetId t) {
  const Texture* target = find_target(t);
  if (!target) return;
  bind(target->texture);
  current_ = t;
}

void SdlGraphics::reset_target() {
  bind(frame_.texture);
  current_ = kNoTarget;
}

void SdlGraphics::copy_frame(TargetId dst) {
  auto it = targets_.find(dst);
  if (it == targets_.end() || (!frame_.texture && !direct_)) return;
  flush();
  Texture& t = it->second;
  if (t.w != frame_.w || t.h != frame_.h) {
    const Texture resized = make_target(frame_.w, frame_.h);
    if (!resized.texture) return;
    SDL_DestroyTexture(t.texture);
    t = resized;
  }
  if (direct_) {
    // The window cannot be sampled: its pixels go through memory (rare: a screenshot to blur).
    Pixels px;
    Uint32 format = 0;
    if (!read_pixels(kFrameTarget, px) ||
        SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr) != 0)
      return;
    std::vector<uint8_t> converted(px.rgba.size());
    if (SDL_ConvertPixels(px.w, px.h, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.w * 4, format,
                          converted.data(), px.w * 4) == 0)
      SDL_UpdateTexture(t.texture, nullptr, converted.data(), px.w * 4);
    return;
  }
  SDL_SetRenderTarget(renderer_, t.texture);
  SDL_SetTextureBlendMode(frame_.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, frame_.texture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, current_texture());
}

void SdlGraphics::blur(TargetId src, TargetId dst, double du, double dv, const ShaderInfo& kernel) {
  const Texture* from = find_target(src);
  const Texture* to = find_target(dst);
  if (!from || !to || src == dst || !finite(du) || !finite(dv)) return;
  bind(to->texture);
  const bool blend = blend_;
  ImageDraw d;
  d.image = {ImageKind::target, src, 0};
  d.part = {0, 0, static_cast<double>(from->w), static_cast<double>(from->h)};
  d.xscale = static_cast<double>(to->w) / from->w;
  d.yscale = static_cast<double>(to->h) / from->h;
  bool first = true;
  for (const BlurPass& pass : blur_passes(kernel)) {
    // The first pass replaces dst; the others blend over the running average.
    set_blend(!first);
    first = false;
    d.x = pass.offset * du * to->w;
    d.y = pass.offset * dv * to->h;
    d.alpha = pass.opacity;
    image(d);
  }
  set_blend(blend);
  bind(current_texture());
}

// ---- State ----

void SdlGraphics::set_smooth(bool on) {
  if (on == smooth_) return;
  flush();
  // SDL sets a texture's filter at once, so draws it still holds must go out first.
  SDL_RenderFlush(renderer_);
  smooth_ = on;
  const SDL_ScaleMode mode = on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  for (Texture& p : pages_) SDL_SetTextureScaleMode(p.texture, mode);
  for (auto& [id, t] : targets_) SDL_SetTextureScaleMode(t.texture, mode);
}

// Each held draw keeps its own blending.
void SdlGraphics::set_blend(bool on) {
  blend_ = on;
}

void SdlGraphics::set_plain_drawing(bool on) {
  flush();
  plain_ = on;
}

// The clip is the renderer's scissor, which leaves every pixel inside exactly as it would be.
// Its pieces, merged into a few boxes apart, are each a scissor of their own.
void SdlGraphics::set_clip_hint(const PixelBox* box, std::span<const PixelBox> pieces) {
  if (plain_) return;
  flush();
  clip_empty_ = box && (box->w <= 0 || box->h <= 0);
  clip_.reset();
  clip_pieces_.clear();
  if (box && !clip_empty_ && pieces.size() <= kMaxClipPiecesGiven) {
    const PixelBox within = intersect(*box, target_box());
    for (const PixelBox& p : pieces)
      if (const PixelBox b = intersect(p, within); area(b) > 0) clip_pieces_.push_back(b);
    merge_pieces(clip_pieces_);
    long kept = 0;
    for (const PixelBox& p : clip_pieces_) kept += area(p);
    if (area(*box) - kept < kMinScissorSaving * static_cast<long>(clip_pieces_.size()))
      clip_pieces_.clear();
  }
  if (box && !clip_empty_) {
    clip_ = *box;
    const SDL_Rect r{box->x, box->y, box->w, box->h};
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

// Every atlas page holds frames the game may draw, and targets are freed by their owners, so
// there is nothing to let go of here.
void SdlGraphics::release_unused_textures() {}

bool SdlGraphics::read_pixels(TargetId t, Pixels& out) {
  SDL_Texture* texture = nullptr;
  TargetSize size = target_size(t);
  const bool window = t == kFrameTarget && direct_;
  if (t == kFrameTarget)
    texture = frame_.texture;
  else if (const Texture* target = find_target(t))
    texture = target->texture;
  if (!texture && !window) return false;
  bind(texture);
  out.w = size.w;
  out.h = size.h;
  out.rgba.assign(static_cast<size_t>(size.w) * static_cast<size_t>(size.h) * 4, 0);
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                       size.w * 4) == 0;
  SDL_SetRenderTarget(renderer_, current_texture());
  return ok;
}

}  // namespace pp

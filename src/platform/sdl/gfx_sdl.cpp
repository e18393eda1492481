#include "platform/sdl/gfx_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/assets.h"

namespace pp {

namespace {

// Largest atlas page side, in pixels; smaller when the renderer's textures are.
constexpr int kAtlasPageMax = 4096;
// Empty pixels between frames in the atlas, so smooth filtering never reaches a neighbour.
constexpr int kAtlasPadding = 1;
// The largest render target side, in pixels, when the renderer names no limit.
constexpr int kTargetMax = 16384;

constexpr Uint32 kAtlasFormat = SDL_PIXELFORMAT_RGBA32;
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Uint8 to_byte(double unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255)); }

SDL_Color to_sdl(Color c, double alpha) { return {c.r, c.g, c.b, to_byte(alpha)}; }

bool finite(double v) { return std::isfinite(v); }

// One frame of a strip, waiting for its place in the atlas.
struct Piece {
  int strip = 0;  // sprites first, then fonts
  int frame = 0;
  int w = 0, h = 0;
};

// Shelf packing: pieces sorted by height fill rows from the left; a full page starts another.
struct Packer {
  int side;
  struct Page {
    int used_w = 0, used_h = 0;
  };
  std::vector<Page> pages;
  int x = 0, y = 0, shelf_h = 0;

  // False when the piece is larger than a page.
  bool place(int w, int h, int& page, int& px, int& py) {
    if (w > side || h > side) return false;
    if (pages.empty()) pages.emplace_back();
    if (x + w > side) {  // next shelf
      y += shelf_h + kAtlasPadding;
      x = shelf_h = 0;
    }
    if (y + h > side) {  // next page
      pages.emplace_back();
      x = y = shelf_h = 0;
    }
    page = static_cast<int>(pages.size()) - 1;
    px = x;
    py = y;
    x += w + kAtlasPadding;
    shelf_h = std::max(shelf_h, h);
    Page& p = pages.back();
    p.used_w = std::max(p.used_w, px + w);
    p.used_h = std::max(p.used_h, py + h);
    return true;
  }
};

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlGraphics::~SdlGraphics() {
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

  // Pack every frame, tallest first, into pages; then copy each strip's frames into page
  // sheets, and upload the sheets.
  std::vector<Piece> pieces;
  for (int s = 0; s < static_cast<int>(strips.size()); ++s)
    for (int f = 0; f < strips[static_cast<size_t>(s)].frames; ++f)
      pieces.push_back({s, f, strips[static_cast<size_t>(s)].w, strips[static_cast<size_t>(s)].h});
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.h > b.h; });

  // Cells in strip order: strip s, frame f is cells_[first_cell(s) + f].
  std::vector<int> first_cell(strips.size() + 1, 0);
  for (size_t s = 0; s < strips.size(); ++s) first_cell[s + 1] = first_cell[s] + strips[s].frames;
  cells_.assign(static_cast<size_t>(first_cell.back()), Cell{});
  Packer packer{side, {}};
  for (const Piece& p : pieces) {
    Cell& cell = cells_[static_cast<size_t>(first_cell[static_cast<size_t>(p.strip)] + p.frame)];
    if (!packer.place(p.w, p.h, cell.page, cell.x, cell.y))
      return fail("asset " + strips[static_cast<size_t>(p.strip)].name + ": a frame of " +
                  std::to_string(p.w) + "x" + std::to_string(p.h) + " is larger than the largest texture (" +
                  std::to_string(side) + "x" + std::to_string(side) + ")");
  }

  std::vector<Surface> sheets;
  for (const Packer::Page& p : packer.pages) {
    sheets.emplace_back(SDL_CreateRGBSurfaceWithFormat(0, p.used_w, p.used_h, 32, kAtlasFormat));
    if (!sheets.back()) return fail(std::string("cannot make an atlas page: ") + SDL_GetError());
    SDL_FillRect(sheets.back().get(), nullptr, 0);
  }
  for (size_t s = 0; s < strips.size(); ++s) {
    const StripFile& strip = strips[s];
    Surface loaded(IMG_Load(strip.file.string().c_str()));
    Surface pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), kAtlasFormat, 0) : nullptr);
    if (!pixels) return fail("asset " + strip.name + ": cannot read " + strip.file.string() + ": " + SDL_GetError());
    // The registry checked the header; the file may have changed since.
    if (pixels->w != strip.frames * strip.w || pixels->h != strip.h)
      return fail("asset " + strip.name + ": " + strip.file.string() + " is " + std::to_string(pixels->w) +
                  "x" + std::to_string(pixels->h) + ", the manifest wants " +
                  std::to_string(strip.frames * strip.w) + "x" + std::to_string(strip.h));
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    for (int f = 0; f < strip.frames; ++f) {
      const Cell& cell = cells_[static_cast<size_t>(first_cell[s] + f)];
      SDL_Rect from{f * strip.w, 0, strip.w, strip.h}, to{cell.x, cell.y, strip.w, strip.h};
      SDL_BlitSurface(pixels.get(), &from, sheets[static_cast<size_t>(cell.page)].get(), &to);
    }
    Strip entry{first_cell[s], strip.frames};
    (s < static_cast<size_t>(assets.sprite_count()) ? sprites_ : fonts_).push_back(entry);
  }
  for (const Surface& sheet : sheets) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, kAtlasFormat, SDL_TEXTUREACCESS_STATIC, sheet->w, sheet->h);
    if (!t || SDL_UpdateTexture(t, nullptr, sheet->pixels, sheet->pitch) != 0) {
      if (t) SDL_DestroyTexture(t);
      return fail(std::string("cannot upload an atlas page: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    pages_.push_back({t, sheet->w, sheet->h});
  }
  return true;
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
  blend_ = true;
  SDL_SetRenderTarget(renderer_, frame_.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlGraphics::end_frame() { flush(); }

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

void SdlGraphics::image(const ImageDraw& d) {
  const std::optional<Source> src = source(d.image);
  if (!src || !(d.part.w > 0) || !(d.part.h > 0)) return;
  const std::array<Vec2, 4> corners = image_corners(d);
  for (const Vec2& p : corners)
    if (!finite(p.x) || !finite(p.y)) return;
  if (software_) {
    copy(*src, d);
    return;
  }
  const double u0 = (src->x0 + d.part.x) / src->texture_w, u1 = (src->x0 + d.part.x + d.part.w) / src->texture_w;
  const double v0 = (src->y0 + d.part.y) / src->texture_h, v1 = (src->y0 + d.part.y + d.part.h) / src->texture_h;
  const SDL_Color color = to_sdl(d.color, d.alpha);
  auto vertex = [&](int corner, double u, double v) {
    const Vec2& p = corners[static_cast<size_t>(corner)];
    return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color,
                      {static_cast<float>(u), static_cast<float>(v)}};
  };
  const SDL_Vertex two_triangles[6] = {vertex(0, u0, v0), vertex(1, u1, v0), vertex(2, u1, v1),
                                       vertex(0, u0, v0), vertex(2, u1, v1), vertex(3, u0, v1)};
  push(src->texture, two_triangles, 6);
}

void SdlGraphics::copy(const Source& src, const ImageDraw& d) {
  flush();
  const double sx = std::abs(d.xscale), sy = std::abs(d.yscale);
  // The part's rectangle before turning; a negative scale mirrors it about the pivot.
  const double left = d.x + std::min((d.part.x - d.pivot_x) * d.xscale, (d.part.x + d.part.w - d.pivot_x) * d.xscale);
  const double top = d.y + std::min((d.part.y - d.pivot_y) * d.yscale, (d.part.y + d.part.h - d.pivot_y) * d.yscale);
  const SDL_Rect from{static_cast<int>(std::lround(src.x0 + d.part.x)), static_cast<int>(std::lround(src.y0 + d.part.y)),
                      static_cast<int>(std::lround(d.part.w)), static_cast<int>(std::lround(d.part.h))};
  const SDL_FRect to{static_cast<float>(left), static_cast<float>(top), static_cast<float>(d.part.w * sx),
                     static_cast<float>(d.part.h * sy)};
  const SDL_FPoint pivot{static_cast<float>(d.x - left), static_cast<float>(d.y - top)};
  const int flip = (d.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(src.texture, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(src.texture, to_byte(d.alpha));
  SDL_SetTextureBlendMode(src.texture, blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, src.texture, &from, &to, -d.angle, &pivot, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(src.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(src.texture, 255);
}

void SdlGraphics::triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) {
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
      uv = {static_cast<float>((src->x0 + v.u) / src->texture_w), static_cast<float>((src->y0 + v.v) / src->texture_h)};
    out.push_back({{static_cast<float>(v.x), static_cast<float>(v.y)}, to_sdl(v.color, v.alpha), uv});
  }
  push(src ? src->texture : nullptr, out.data(), out.size());
}

void SdlGraphics::push(SDL_Texture* texture, const SDL_Vertex* vertices, size_t count) {
  if (texture != batch_texture_) {
    flush();
    batch_texture_ = texture;
  }
  batch_.insert(batch_.end(), vertices, vertices + count);
}

void SdlGraphics::flush() {
  if (batch_.empty()) return;
  const SDL_BlendMode mode = blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  // Textured geometry blends by the texture's mode, plain geometry by the renderer's.
  if (batch_texture_) SDL_SetTextureBlendMode(batch_texture_, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, batch_texture_, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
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
  SDL_Texture* t = SDL_CreateTexture(renderer_, kTargetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return {};
  SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // A new texture holds whatever the driver left there: start transparent.
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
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

bool SdlGraphics::target_exists(TargetId t) const { return find_target(t) != nullptr; }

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
    if (!read_pixels(kFrameTarget, px) || SDL_QueryTexture(t.texture, &format, nullptr, nullptr, nullptr) != 0)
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

void SdlGraphics::set_blend(bool on) {
  if (on == blend_) return;
  flush();
  blend_ = on;
}

// Every atlas page holds frames the game may draw, and targets are freed by their owners, so
// there is nothing to let go of here.
void SdlGraphics::release_unused_textures() {}

bool SdlGraphics::read_pixels(TargetId t, Pixels& out) {
  SDL_Texture* texture = nullptr;
  TargetSize size = target_size(t);
  const bool window = t == kFrameTarget && direct_;
  if (t == kFrameTarget) texture = frame_.texture;
  else if (const Texture* target = find_target(t)) texture = target->texture;
  if (!texture && !window) return false;
  bind(texture);
  out.w = size.w;
  out.h = size.h;
  out.rgba.assign(static_cast<size_t>(size.w) * static_cast<size_t>(size.h) * 4, 0);
  const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.w * 4) == 0;
  SDL_SetRenderTarget(renderer_, current_texture());
  return ok;
}

}  // namespace pp

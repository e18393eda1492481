#pragma once
// The SDL_Renderer backend. Every sprite strip and font is packed, frame by frame, into as
// few atlas pages as the renderer allows, and every draw becomes textured triangles that are
// collected until the texture, the blending or the target changes, then handed to SDL in one
// SDL_RenderGeometry call. Smooth filtering switches the atlases' and targets' scale mode.
// SDL's software renderer turns textured quads into copies and gets mirrored and turned ones
// wrong, so there images go through SDL_RenderCopyExF one by one instead.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/graphics_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace pp {

class SdlGraphics final : public GraphicsBackend {
 public:
  // The renderer stays the caller's and must outlive this backend.
  explicit SdlGraphics(SDL_Renderer* renderer);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  bool load(const Assets& assets, std::string& error) override;
  void begin_frame(int w, int h) override;
  void end_frame() override;
  void image(const ImageDraw& d) override;
  void triangles(std::span<const GeoVertex> vertices, const ImageRef* texture) override;
  void clear(Color c, double alpha) override;
  TargetId create_target(int w, int h) override;
  void free_target(TargetId t) override;
  bool target_exists(TargetId t) const override;
  TargetSize target_size(TargetId t) const override;
  void set_target(TargetId t) override;
  void reset_target() override;
  void copy_frame(TargetId dst) override;
  void blur(TargetId src, TargetId dst, double du, double dv, const ShaderInfo& kernel) override;
  void set_smooth(bool on) override;
  void set_blend(bool on) override;
  void release_unused_textures() override;
  void set_plain_drawing(bool on) override;
  void set_clip_hint(const PixelBox* box, std::span<const PixelBox> pieces) override;
  bool read_pixels(TargetId t, Pixels& out) override;

  // Hands the collected triangles to SDL; before presenting or reading the frame.
  void flush();
  // Draw the next frames straight into the window instead of a frame texture: for a frame of
  // exactly the window's size, which then needs no copy to be presented.
  void set_direct(bool on) { direct_ = on; }
  bool direct() const { return direct_; }
  // The drawing frame's texture; nullptr before the first begin_frame() and when direct.
  SDL_Texture* frame_texture() const { return frame_.texture; }
  // Atlas pages in use, for tests and the benchmark.
  int atlas_pages() const { return static_cast<int>(pages_.size()); }

 private:
  // An SDL texture with its size: an atlas page, the frame or a render target.
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  // Where one frame of a strip lies in the atlas, and what of it shows: the box round its
  // texels that are not fully transparent (in frame pixels, empty when none is), and whether
  // every texel is fully opaque.
  static constexpr size_t kSolidBoxes = 4;
  struct SolidBox {
    uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Cell {
    int page = 0;
    int x = 0, y = 0;
    int shown_x0 = 0, shown_y0 = 0, shown_x1 = 0, shown_y1 = 0;
    bool opaque = false;
    // Opaque boxes (in frame pixels) that together hold most of its opaque texels; the
    // unused ones are empty.
    std::array<SolidBox, kSolidBoxes> solid{};
  };
  // A draw held until the target, the clip or the filtering changes, so that the pixels a
  // later draw replaces whatever lies under them can be left out of it.
  struct Held {
    SDL_Texture* texture = nullptr;
    bool blend = true;
    size_t first = 0, count = 0;  // its vertices in held_vertices_
    PixelBox box;                 // the pixels it may touch
    // The pixels it replaces whatever they held, in boxes; often all empty.
    std::array<PixelBox, kSolidBoxes> covers{};
    // An unturned quad whose pixels sample clear of texel edges: cut at whole pixels, each
    // part samples what the whole would. Its corners and texture coordinates along x and y.
    bool splits = false;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0, u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    size_t first_part = 0, parts = 0;  // what is left to draw, in parts_; none when all of it
    bool hidden = false;               // nothing is left to draw
    // A quad that may not be cut, whose transparent surround is left out by a scissor: the
    // pixels round what shows, a box that holds the pixels it may change.
    bool limited = false;
    PixelBox limit;
    bool pieced = false;  // drawn only inside the clip hint's pieces
    int stat = -1;        // its line in the draw statistics; -1 when not kept
  };
  struct Strip {
    int first_cell = 0;
    int frames = 0;
  };
  // The texture an image samples and the texel of its frame's (0, 0).
  struct Source {
    SDL_Texture* texture = nullptr;
    double x0 = 0, y0 = 0;
    double texture_w = 1, texture_h = 1;
  };

  std::optional<Source> source(const ImageRef& image) const;
  const Texture* find_target(TargetId t) const;
  Texture make_target(int w, int h);
  const Cell* cell_of(const ImageRef& image) const;  // nullptr for targets and bad refs
  static bool shows(const Cell& cell, const PixelRect& part);
  bool samples_clear(const Source& src, const ImageDraw& d) const;
  static void trim(const Cell& cell, PixelRect& part);
  static std::array<PixelBox, kSolidBoxes> replaced(const Cell& cell, const ImageDraw& d, const std::array<Vec2, 4>& corners,
                           bool blend);
  void push(SDL_Texture* texture, const SDL_Vertex* vertices, size_t count, bool blend);
  void hold(const Held& h, const SDL_Vertex* vertices);
  PixelBox touched(const SDL_Vertex* vertices, size_t count) const;
  PixelBox target_box() const;
  void leave_out_covered();
  void send_held();
  void send_batch();
  void copy(const Source& src, const ImageDraw& d);  // the software renderer's way
  // Sets the texture SDL draws into, after flushing what was collected for the old one.
  void bind(SDL_Texture* texture);
  SDL_Texture* current_texture() const;
  void free_atlas();
  bool upload_frame(const Texture& page, const Cell& cell, const SDL_Surface& strip, int from_x,
                    int w, int h, std::vector<uint8_t>& ringed);

  SDL_Renderer* renderer_;
  std::vector<Texture> pages_;  // the atlas
  std::vector<Cell> cells_;
  std::vector<Strip> sprites_, fonts_;
  Texture frame_;
  bool direct_ = false;
  std::unordered_map<TargetId, Texture> targets_;
  TargetId next_target_ = kFrameTarget + 1;
  TargetId current_ = kNoTarget;  // the game target drawn into; kNoTarget for the frame
  bool software_ = false;
  bool smooth_ = false;
  bool blend_ = true;
  bool plain_ = false;
  bool clip_empty_ = false;  // a clip hint that leaves no pixel: nothing is drawn
  SDL_Texture* batch_texture_ = nullptr;
  bool batch_blend_ = true;
  std::vector<SDL_Vertex> batch_;
  std::vector<Held> held_;
  std::vector<SDL_Vertex> held_vertices_;
  std::vector<PixelBox> parts_, covers_, region_, trial_, cut_;
  std::vector<std::pair<long, size_t>> overlap_;
  std::vector<PixelBox> near_;                // the covers on the draw being cut
  std::vector<std::vector<uint32_t>> grid_;   // covers by square of the target
  std::vector<uint32_t> seen_;                // per cover: the draw that last looked at it
  std::vector<std::pair<int, int>> spans_;
  std::optional<PixelBox> clip_;  // the clip hint in force
  std::vector<PixelBox> clip_pieces_;  // boxes inside it, apart, outside which nothing changes
  // The calls the held draws go out in, each with the boxes of the pixels its draws touch.
  struct Call {
    SDL_Texture* texture = nullptr;
    bool blend = true;
    bool scissored = false;
    PixelBox scissor, bound;
    std::vector<PixelBox> boxes;
    std::vector<SDL_Vertex> vertices;
  };
  std::vector<Call> calls_;
  size_t calls_used_ = 0;
  void place(SDL_Texture* texture,
             bool blend,
             const PixelBox* scissor,
             const PixelBox& box,
             const SDL_Vertex* vertices,
             size_t count);

  // PP_DRAW_STATS=1: pixels drawn per asset and per reason a draw was not made cheaper,
  // printed at exit, for finding what the renderer spends its frames on.
  struct StatLine {
    long blended = 0, unblended = 0, draws = 0;
  };
  bool stats_on_ = false;
  long stats_frames_ = 0, stats_vertices_ = 0, stats_calls_ = 0, stats_scissored_ = 0,
       stats_flushes_ = 0;
  std::vector<std::string> cell_names_;  // by cell, only while statistics are kept
  std::unordered_map<std::string, int> stat_index_;
  std::vector<std::pair<std::string, StatLine>> stats_;
  int stat_of(const std::string& key);
  void count(const Held& h, long pixels);
  void print_stats() const;
};

}  // namespace pp

#pragma once
// The asset registry: every sprite, font, sound, path and shader by its manifest name.
//
// The asset folder holds `manifest` and one file per asset named after it: <name>.png for
// sprites and fonts (frames side by side in one horizontal strip, frames x w by h), and
// <name>.wav, else <name>.ogg, for sounds and music. Manifest lines are `type name key=value
// ...`; `#` starts a comment, blank lines are skipped, unknown keys are ignored:
//   sprite s_gate frames=1 w=21 h=40 ox=10 oy=0      frames defaults to 1, ox and oy to 0
//   font FONT_21 w=12 h=16 first=0 count=16 spacing=-1
//       first: a single character is that character, a longer number is a character code
//       ("first=0" is the digit zero, "first=32" the space); spacing defaults to -1
//   sound snd_loose                                  file=NAME.ogg picks the file
//   music snd_music_theme1
//   path path_plant_idle closed=1 smooth=1 points=0:0,10:5,20:0
//   shader sh_blur taps=9 sigma=2.5
//
// Code names a sprite, font or sound once, where it uses it, and asks the registry for it:
//   constexpr SpriteName s_gate{"s_gate"};
//   draw().sprite(assets().get(s_gate), 0, x, y);
// The first get() looks the name up; later ones in the same registry return the id kept in
// the name, with no hashing.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/types.h"

namespace pp {

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int w = 1, h = 1;            // one frame
  int origin_x = 0, origin_y = 0;
  std::filesystem::path file;
};

struct FontInfo {
  std::string name;
  int glyph_w = 1, glyph_h = 1;
  int first = '0';             // character of the first glyph
  int count = 1;               // glyphs in the strip
  int spacing = -1;            // added to glyph_w between characters
  std::filesystem::path file;
};

struct SoundInfo {
  std::string name;
  bool music = false;
  std::filesystem::path file;
  double seconds = 0;          // length, from the file's header
  int rate = 0, channels = 0;  // from the header; 0 when unknown
};

struct PathInfo {
  std::string name;
  std::vector<Vec2> points;
  bool closed = false;
  bool smooth = false;
};

struct ShaderInfo {
  std::string name;
  int taps = 9;                // samples of the blur kernel
  double sigma = 2.5;          // of the Gaussian weights, in taps
};

// A manifest name of one kind of asset, resolved by Assets::get() and cached in itself. The
// cache belongs to one registry's contents: loading or adding assets, or asking another
// registry, looks the name up again.
template <class Tag>
class AssetName {
 public:
  explicit constexpr AssetName(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  friend class Assets;
  std::string_view name_;
  mutable uint64_t registry_ = 0;  // Assets::stamp_ of the registry id_ came from; 0: none yet
  mutable int id_ = kNoAsset;
};
using SpriteName = AssetName<struct SpriteTag>;
using FontName = AssetName<struct FontTag>;
using SoundName = AssetName<struct SoundTag>;

class Assets {
 public:
  // Reads dir/manifest and checks every file it names: it must exist and be readable, PNGs
  // must have the size the manifest gives, sound lengths come from the file headers (0 when
  // an Ogg file's codec is neither Vorbis nor Opus). On failure returns false, keeps what was
  // loaded before, and error() names the manifest line, or the asset and the file.
  bool load(const std::filesystem::path& dir);
  const std::string& error() const { return error_; }
  const std::filesystem::path& dir() const { return dir_; }

  // kNoAsset for a name the manifest lacks.
  SpriteId sprite(std::string_view name) const;
  FontId font(std::string_view name) const;
  SoundId sound(std::string_view name) const;
  PathId path(std::string_view name) const;
  const ShaderInfo* shader(std::string_view name) const;
  // The same lookups, once per name and registry (see AssetName).
  SpriteId get(const SpriteName& n) const { return resolve(n, sprite_ids_); }
  FontId get(const FontName& n) const { return resolve(n, font_ids_); }
  SoundId get(const SoundName& n) const { return resolve(n, sound_ids_); }

  const SpriteInfo& sprite_info(SpriteId id) const { return sprites_[static_cast<size_t>(id)]; }
  const FontInfo& font_info(FontId id) const { return fonts_[static_cast<size_t>(id)]; }
  const SoundInfo& sound_info(SoundId id) const { return sounds_[static_cast<size_t>(id)]; }
  const PathInfo& path_info(PathId id) const { return paths_[static_cast<size_t>(id)]; }
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  int font_count() const { return static_cast<int>(fonts_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

  // The point at position pos (0 to 1, by length along the path; wraps on closed paths and is
  // held to 0-1 on open ones). Smooth paths run through their points on a Catmull-Rom curve.
  // (0, 0) for an unknown path.
  Vec2 path_point(PathId id, double pos) const;

  // Registers an asset without a file (tests and the no-draw backend); a name given twice
  // refers to the newer asset.
  SpriteId add_sprite(SpriteInfo info);
  FontId add_font(FontInfo info);
  SoundId add_sound(SoundInfo info);
  PathId add_path(PathInfo info);

 private:
  // A path as the polyline it is sampled on, with the length along it at each point.
  struct PathLine {
    std::vector<Vec2> points;
    std::vector<double> lengths;
  };
  static PathLine make_path_line(const PathInfo& info);
  template <class Tag>
  int resolve(const AssetName<Tag>& n, const std::unordered_map<std::string, int>& ids) const {
    if (n.registry_ != stamp_) {
      n.id_ = lookup(ids, n.name_);
      n.registry_ = stamp_;
    }
    return n.id_;
  }
  static int lookup(const std::unordered_map<std::string, int>& ids, std::string_view name);
  // A number no other registry contents had: taken anew whenever the contents change.
  static uint64_t new_stamp();
  bool parse_manifest(const std::filesystem::path& file);
  bool check_files();

  uint64_t stamp_ = new_stamp();
  std::filesystem::path dir_;
  std::string error_;
  std::vector<SpriteInfo> sprites_;
  std::vector<FontInfo> fonts_;
  std::vector<SoundInfo> sounds_;
  std::vector<PathInfo> paths_;
  std::vector<PathLine> path_lines_;  // one per path
  std::vector<ShaderInfo> shaders_;
  std::unordered_map<std::string, int> sprite_ids_, font_ids_, sound_ids_, path_ids_, shader_ids_;
};

}  // namespace pp

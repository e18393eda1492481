/*
 * Turns a text manifest and the headers of the files it names into lists indexed by id, with one
 * name-to-id map per kind of asset. Loading works on a fresh registry in two passes: manifest
 * lines are parsed and registered, then image sizes are checked and sound lengths read from the
 * file headers. The old contents are replaced only when both passes succeed; otherwise the first
 * problem is kept as text for error(). Paths become polylines with running lengths when
 * registered, so sampling a position needs one binary search. A stamp that changes with the
 * contents tells cached names to look their id up again.
 */
#include "platform/engine/assets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/number_text.h"

namespace pp {

namespace {

namespace fs = std::filesystem;

// Points per stretch between two points of a smooth path.
constexpr int kSmoothSteps = 16;
// The lower bound of keys that may take any whole number (origins, spacing).
constexpr int kAnyWhole = std::numeric_limits<int>::min();
// An Ogg page is at most this long, so the last one starts within it of the end.
constexpr std::streamoff kOggMaxPage = 65307;

// ---- Manifest lines ----

// One manifest line split into its type, name and keys; reports the first problem.
class ManifestLine {
 public:
  // Splits at white space, so neither names nor values can hold spaces, and a '#' starts a comment
  // only at the beginning of a word. The type and name are stored before the keys are checked, so
  // that message() can name the asset when a key is bad.
  ManifestLine(const std::string& text, int number) : number_(number) {
    std::istringstream in(text);
    std::string word;
    std::vector<std::string> words;
    while (in >> word && word[0] != '#') words.push_back(word);
    if (words.empty()) return;
    type_ = words[0];
    if (words.size() > 1) name_ = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
      // The first '=' divides key from value, so a value may contain more of them. An empty value
      // such as "file=" passes here and is left to the reader of that key.
      const size_t eq = words[i].find('=');
      if (eq == std::string::npos || eq == 0) {
        fail("'" + words[i] + "' is not key=value");
        return;
      }
      std::string key = words[i].substr(0, eq);
      if (find(key)) {
        fail("key " + key + " is given twice");
        return;
      }
      keys_.emplace_back(std::move(key), words[i].substr(eq + 1));
    }
  }

  bool blank() const { return type_.empty(); }
  const std::string& type() const { return type_; }
  const std::string& name() const { return name_; }
  bool ok() const { return error_.empty(); }
  // "manifest line 7: sprite s_gate: ..."
  std::string message(const fs::path& manifest) const {
    std::string where = manifest.string() + " line " + std::to_string(number_) + ": ";
    if (!name_.empty()) where += type_ + " " + name_ + ": ";
    return where + error_;
  }
  // Keeps the first problem only. The readers below can therefore be called one after another
  // without checking ok() in between, and the report still names the earliest fault.
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

  // The pointer stays valid as long as the line does, because keys_ grows only in the constructor.
  const std::string* find(std::string_view key) const {
    for (const auto& [k, v] : keys_)
      if (k == key) return &v;
    return nullptr;
  }

  // A whole number of at least `min`; `fallback` when absent, or an error when there is none.
  int whole(std::string_view key, std::optional<int> fallback, int min) {
    // Every path returns a usable number, even after a failure, so the caller can fill a whole
    // record and test ok() once before registering it. The fallback is returned as it is, without
    // comparing it with min.
    const std::string* v = find(key);
    if (!v) {
      if (!fallback) fail("needs " + std::string(key) + "=");
      return fallback.value_or(min);
    }
    int out = 0;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // Stopping before the end of the value is an error too, so "12px" is refused instead of read
    // as 12. A number too large for an int ends up here as well.
    if (ec != std::errc() || end != v->data() + v->size()) {
      fail(std::string(key) + "=" + *v + " is not a whole number");
      return min;
    }
    if (out < min) fail(std::string(key) + "=" + *v + " is below " + std::to_string(min));
    return std::max(out, min);
  }

  double real(std::string_view key, double fallback) {
    const std::string* v = find(key);
    if (!v) return fallback;
    double out = 0;
    if (!parse_real(*v, out)) fail(std::string(key) + "=" + *v + " is not a number");
    return out;
  }

  bool flag(std::string_view key) {
    const std::string* v = find(key);
    if (!v) return false;
    if (*v != "0" && *v != "1") fail(std::string(key) + "=" + *v + " is neither 0 nor 1");
    return *v == "1";
  }

  // A single character stands for itself; anything longer is a character code.
  int character(std::string_view key) {
    const std::string* v = find(key);
    if (!v) {
      fail("needs " + std::string(key) + "=");
      return 0;
    }
    // "0" gives 48, the code of the digit, while "32" goes on to whole() and gives 32, the space.
    // The cast keeps bytes above 127 from turning negative.
    if (v->size() == 1) return static_cast<unsigned char>((*v)[0]);
    return whole(key, std::nullopt, 0);
  }

  std::vector<Vec2> points(std::string_view key) {
    std::vector<Vec2> out;
    const std::string* v = find(key);
    if (!v || v->empty()) {
      fail("needs " + std::string(key) + "=x:y,...");
      return out;
    }
    std::istringstream in(*v);
    std::string pair;
    // "0:0,10:5" gives two points. An empty item between two commas is an error, but a comma at
    // the very end is accepted, since getline then finds nothing more to return.
    while (std::getline(in, pair, ',')) {
      const size_t colon = pair.find(':');
      Vec2 p;
      if (colon == std::string::npos || !parse_real(pair.substr(0, colon), p.x) ||
          !parse_real(pair.substr(colon + 1), p.y)) {
        fail("point '" + pair + "' is not x:y");
        return out;
      }
      out.push_back(p);
    }
    return out;
  }

  // A file name inside the asset folder: no folders, so the manifest cannot point outside it.
  std::optional<std::string> file_name(std::string_view key) {
    // No value means the key is absent, which is allowed. A refused name is still returned, so the
    // caller must check ok() before using the record.
    const std::string* v = find(key);
    if (!v) return std::nullopt;
    if (v->empty() || *v == "." || *v == ".." || v->find_first_of("/\\:") != std::string::npos)
      fail(std::string(key) + "=" + *v + " must be a file name in the asset folder");
    return *v;
  }

 private:
  static bool parse_real(const std::string& s, double& out) {
    // The whole text must be consumed, and infinities and NaN are refused, so path points and
    // sigma are finite once their line is accepted.
    const auto [end, ec] = double_from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
  }

  int number_;
  std::string type_, name_, error_;
  std::vector<std::pair<std::string, std::string>> keys_;
};

// ---- File headers ----

uint32_t le32(const unsigned char* p) {
  // The top byte is widened before the shift because a byte of 128 or more moved up 24 bits does
  // not fit a signed int. Bytes 10 27 00 00 in hex give 16 + 39 * 256 = 10000.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t be32(const unsigned char* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
uint64_t le64(const unsigned char* p) {
  return le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

bool read_at(std::ifstream& in, std::streamoff at, unsigned char* out, size_t n) {
  // A short read leaves the stream in a failed state in which seeking does nothing, so the state
  // is cleared before each new position.
  in.clear();
  in.seekg(at);
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

// Opens a file of the asset, or says why it cannot be used.
std::optional<std::string> open_asset(const fs::path& file, std::ifstream& in) {
  // Here and in the header readers below, an empty result means success and a text is the reason
  // for failure. The error_code overloads make file system errors come back as false instead of
  // being thrown.
  std::error_code ec;
  if (!fs::exists(file, ec)) return file.string() + " is missing";
  if (!fs::is_regular_file(file, ec)) return file.string() + " is not a file";
  in.open(file, std::ios::binary);
  if (!in) return file.string() + " cannot be read";
  return std::nullopt;
}

// The width and height from the PNG's IHDR chunk.
std::optional<std::string> png_size(const fs::path& file, int& w, int& h) {
  std::ifstream in;
  if (auto why = open_asset(file, in)) return why;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char head[24];
  // The first 24 bytes are the 8-byte signature, the chunk's length and type, then width at 16 and
  // height at 20, both big-endian.
  if (!read_at(in, 0, head, sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0)
    return file.string() + " is not a PNG file";
  const uint32_t pw = be32(head + 16), ph = be32(head + 20);
  // The upper bound keeps both casts to int below within range.
  if (pw == 0 || ph == 0 || pw > 1u << 30 || ph > 1u << 30) return file.string() + " is not a PNG file";
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return std::nullopt;
}

// The length, rate and channels of the sound data from the RIFF chunks.
std::optional<std::string> wav_header(const fs::path& file, SoundInfo& s) {
  std::ifstream in;
  if (auto why = open_asset(file, in)) return why;
  const std::string bad = file.string() + " is not a WAV file";
  unsigned char head[12];
  if (!read_at(in, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return bad;
  std::error_code ec;
  // When the size cannot be read, file_size gives the largest unsigned value, which becomes -1
  // here. The loop then never runs and the file is refused.
  const auto file_size = static_cast<std::streamoff>(fs::file_size(file, ec));
  uint32_t byte_rate = 0;
  std::optional<uint64_t> data_bytes;
  // Walks from chunk to chunk until both the format and the data size are known, in whichever
  // order they come; other chunks are stepped over.
  for (std::streamoff at = 12; at + 8 <= file_size && !(byte_rate && data_bytes);) {
    unsigned char chunk[8];
    if (!read_at(in, at, chunk, sizeof chunk)) break;
    const uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !read_at(in, at + 8, fmt, sizeof fmt)) return bad;
      byte_rate = le32(fmt + 8);
      s.channels = le16(fmt + 2);
      // Capped so that the value fits an int. The length does not depend on it, since that comes
      // from the byte rate.
      s.rate = static_cast<int>(std::min<uint32_t>(le32(fmt + 4), 1u << 20));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Streamed files leave the size open; the data then runs to the end.
      const auto rest = static_cast<uint64_t>(file_size - at - 8);
      data_bytes = std::min<uint64_t>(size, rest);
    }
    at += 8 + size + (size & 1);  // chunks are padded to even lengths
  }
  if (!byte_rate || !data_bytes) return bad;
  // 176400 bytes at 88200 bytes per second last 2 seconds. The check above has ruled out a byte
  // rate of 0.
  s.seconds = static_cast<double>(*data_bytes) / byte_rate;
  return std::nullopt;
}

// The length from the last page's granule position and the rate in the identification header.
std::optional<std::string> ogg_header(const fs::path& file, SoundInfo& s) {
  std::ifstream in;
  if (auto why = open_asset(file, in)) return why;
  const std::string bad = file.string() + " is not an Ogg file";
  // Room for the fixed 27-byte page header and the longest segment table, whose length is a single
  // byte.
  unsigned char page[27 + 255];
  if (!read_at(in, 0, page, 27) || std::memcmp(page, "OggS", 4) != 0) return bad;
  const uint32_t serial = le32(page + 14);
  const int segments = page[26];
  unsigned char packet[19] = {};
  // The first packet starts right after the segment table, so its position depends on the segment
  // count. 19 bytes reach every field read below for both codecs.
  if (!read_at(in, 27, page + 27, static_cast<size_t>(segments)) ||
      !read_at(in, 27 + segments, packet, sizeof packet))
    return bad;
  double rate = 0;
  uint64_t skip = 0;
  if (packet[0] == 1 && std::memcmp(packet + 1, "vorbis", 6) == 0) {
    rate = le32(packet + 12);
    s.channels = packet[11];
  } else if (std::memcmp(packet, "OpusHead", 8) == 0) {
    rate = 48000;  // Opus granules always count at 48 kHz
    // Opus counts samples at the start that are decoded but not played; they are taken off the
    // length further down.
    skip = le16(packet + 10);
    s.channels = packet[9];
  }
  // Only the reported rate is capped; the length below is worked out from the uncapped one.
  s.rate = static_cast<int>(std::min(rate, 1048576.0));
  s.seconds = 0;
  if (rate <= 0) return std::nullopt;  // another codec: length unknown

  std::error_code ec;
  const auto size = static_cast<std::streamoff>(fs::file_size(file, ec));
  const std::streamoff from = std::max<std::streamoff>(0, size - kOggMaxPage);
  std::vector<unsigned char> tail(static_cast<size_t>(size - from));
  if (!read_at(in, from, tail.data(), tail.size())) return bad;
  // Searches backwards, so the first match is the last page. With a tail of 100 bytes the first
  // offset tried is 73, the last one where a 27-byte header still fits; a tail shorter than 27
  // bytes skips the loop.
  for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* p = tail.data() + i;
    // The serial number must match that of the first page, which passes over pages of other
    // streams in the file and most chance occurrences of the marker in sound data.
    if (std::memcmp(p, "OggS", 4) != 0 || le32(p + 14) != serial) continue;
    const uint64_t granule = le64(p + 6);
    if (granule == ~uint64_t{0}) continue;  // no packet ends on this page
    // An Opus granule of 96312 with 312 samples to skip gives 96000 / 48000 = 2 seconds. The
    // comparison keeps the unsigned subtraction from wrapping on very short files.
    s.seconds = granule > skip ? static_cast<double>(granule - skip) / rate : 0;
    break;
  }
  return std::nullopt;
}

std::string size_text(int64_t w, int64_t h) { return std::to_string(w) + "x" + std::to_string(h); }

std::optional<std::string> check_strip(const fs::path& file, int count, const char* unit, int w, int h) {
  int pw = 0, ph = 0;
  if (auto why = png_size(file, pw, ph)) return why;
  // Multiplied in 64 bits, since a large count times a large width can exceed an int. Four frames
  // of 21x40 need an image of exactly 84x40.
  const int64_t strip_w = static_cast<int64_t>(count) * w;
  if (pw == strip_w && ph == h) return std::nullopt;
  return file.string() + " is " + size_text(pw, ph) + ", the manifest wants " +
         size_text(strip_w, h) + " (" + std::to_string(count) + " " + unit +
         (count == 1 ? "" : "s") + " of " + size_text(w, h) + ")";
}

template <class Info>
int add_named(std::vector<Info>& list, std::unordered_map<std::string, int>& ids, Info info) {
  // The id is the position in the list, and entries are never removed, so ids handed out earlier
  // stay valid when a name is taken over; only the name moves to the new entry. The map is written
  // first because info is moved away afterwards.
  const int id = static_cast<int>(list.size());
  ids[info.name] = id;
  list.push_back(std::move(info));
  return id;
}

}  // namespace

int Assets::lookup(const std::unordered_map<std::string, int>& ids, std::string_view name) {
  const auto it = ids.find(std::string(name));
  return it == ids.end() ? kNoAsset : it->second;
}

uint64_t Assets::new_stamp() {
  // Counting starts at 1, which leaves 0 for names that were never resolved. The counter is shared
  // by all registries, and atomic so that two threads cannot draw the same number.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// ---- Loading ----

bool Assets::load(const fs::path& dir) {
  // Everything is built in a separate registry, so a failure leaves this one as it was apart from
  // error_. On success the move also brings over a new stamp, which makes cached names resolve
  // again, and an empty error text. Ids kept as plain numbers from before may then mean other
  // assets.
  Assets next;
  next.dir_ = dir;
  if (!next.parse_manifest(dir / "manifest") || !next.check_files()) {
    error_ = next.error_;
    return false;
  }
  *this = std::move(next);
  return true;
}

bool Assets::parse_manifest(const fs::path& file) {
  std::ifstream in(file);
  if (!in) {
    error_ = "no asset manifest: " + file.string() + " cannot be read";
    return false;
  }
  std::unordered_map<std::string, int> first_line;  // "kind name" -> line
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    ManifestLine line(text, number);
    if (line.blank()) continue;
    const std::string& type = line.type();
    static constexpr std::array<std::string_view, 6> kTypes = {"sprite", "font", "sound", "music", "path", "shader"};
    if (std::find(kTypes.begin(), kTypes.end(), type) == kTypes.end()) line.fail("unknown type '" + type + "'");
    if (line.ok() && line.name().empty()) line.fail(type + " needs a name");
    // Duplicates are looked for only on lines that are sound so far. emplace leaves an existing
    // entry alone, so the message gives the line of the first definition: "music a" after "sound
    // a" is refused, while "sprite a" is not.
    if (line.ok()) {
      // Sounds and music share one set of names.
      const std::string kind = type == "music" ? "sound" : type;
      const auto [it, fresh] = first_line.emplace(kind + " " + line.name(), number);
      if (!fresh) line.fail("already defined on line " + std::to_string(it->second));
    }
    const fs::path base = dir_ / line.name();
    if (type == "sprite") {
      // Braced values are evaluated from left to right, so when several keys are bad, the first in
      // this order is the one reported.
      SpriteInfo s{line.name(), line.whole("frames", 1, 1), line.whole("w", std::nullopt, 1),
                   line.whole("h", std::nullopt, 1), line.whole("ox", 0, kAnyWhole),
                   line.whole("oy", 0, kAnyWhole), base.string() + ".png"};
      if (line.ok()) add_sprite(std::move(s));
    } else if (type == "font") {
      FontInfo f{line.name(), line.whole("w", std::nullopt, 1), line.whole("h", std::nullopt, 1),
                 line.character("first"), line.whole("count", std::nullopt, 1),
                 line.whole("spacing", -1, kAnyWhole), base.string() + ".png"};
      if (line.ok()) add_font(std::move(f));
    } else if (type == "sound" || type == "music") {
      SoundInfo s{line.name(), type == "music", {}, 0};
      // Without a file key the path stays empty, which tells check_files() to look for a file by
      // the asset's name.
      if (auto name = line.file_name("file")) s.file = dir_ / *name;
      if (line.ok()) add_sound(std::move(s));
    } else if (type == "path") {
      PathInfo p{line.name(), line.points("points"), line.flag("closed"), line.flag("smooth")};
      if (line.ok()) add_path(std::move(p));
    } else if (type == "shader") {
      ShaderInfo s{line.name(), line.whole("taps", ShaderInfo{}.taps, 1), line.real("sigma", ShaderInfo{}.sigma)};
      if (line.ok() && s.sigma <= 0) line.fail("sigma must be above 0");
      // Shaders are not cached through AssetName, so adding one needs no new stamp.
      if (line.ok()) add_named(shaders_, shader_ids_, std::move(s));
    }
    if (!line.ok()) {
      error_ = line.message(file);
      return false;
    }
  }
  return true;
}

bool Assets::check_files() {
  auto fail = [this](const std::string& name, const std::string& why) {
    error_ = "asset " + name + ": " + why;
    return false;
  };
  for (const SpriteInfo& s : sprites_)
    if (auto why = check_strip(s.file, s.frames, "frame", s.w, s.h)) return fail(s.name, *why);
  for (const FontInfo& f : fonts_)
    if (auto why = check_strip(f.file, f.count, "glyph", f.glyph_w, f.glyph_h)) return fail(f.name, *why);
  // Not const, unlike the loops above: this pass fills in the file, length, rate and channels of
  // each sound.
  for (SoundInfo& s : sounds_) {
    if (s.file.empty()) {
      const fs::path wav = dir_ / (s.name + ".wav"), ogg = dir_ / (s.name + ".ogg");
      std::error_code ec;
      if (fs::exists(wav, ec)) s.file = wav;
      else if (fs::exists(ogg, ec)) s.file = ogg;
      else return fail(s.name, "neither " + wav.string() + " nor " + ogg.string() + " exists");
    }
    // The extension alone picks the reader, and its case matters; anything other than ".ogg" is
    // read as WAV.
    const bool ogg = s.file.extension() == ".ogg";
    if (auto why = ogg ? ogg_header(s.file, s) : wav_header(s.file, s))
      return fail(s.name, *why);
  }
  return true;
}

// ---- Lookups ----

SpriteId Assets::sprite(std::string_view name) const { return lookup(sprite_ids_, name); }
FontId Assets::font(std::string_view name) const { return lookup(font_ids_, name); }
SoundId Assets::sound(std::string_view name) const { return lookup(sound_ids_, name); }
PathId Assets::path(std::string_view name) const { return lookup(path_ids_, name); }

const ShaderInfo* Assets::shader(std::string_view name) const {
  const int id = lookup(shader_ids_, name);
  // Points into the list itself, so it must not be kept across a successful load(), which replaces
  // that list.
  return id == kNoAsset ? nullptr : &shaders_[static_cast<size_t>(id)];
}

// ---- Paths ----

Assets::PathLine Assets::make_path_line(const PathInfo& info) {
  PathLine line;
  const std::vector<Vec2>& p = info.points;
  const size_t n = p.size();
  if (n == 0) return line;
  // A closed path has one more stretch, from the last point back to the first. Three points closed
  // and smooth give 1 + 3 * 16 = 49 polyline points.
  const size_t stretches = info.closed ? n : n - 1;
  auto at = [&](size_t i, int d) {  // the neighbour d steps from i, held at the ends of open paths
    const auto k = static_cast<std::ptrdiff_t>(i) + d, size = static_cast<std::ptrdiff_t>(n);
    // The remainder of a negative number is negative in C++, hence the added size: with 3 points,
    // index -1 becomes 2.
    if (info.closed) return p[static_cast<size_t>(((k % size) + size) % size)];
    return p[static_cast<size_t>(std::clamp<std::ptrdiff_t>(k, 0, size - 1))];
  };
  line.points.push_back(p[0]);
  for (size_t i = 0; i < stretches; ++i) {
    const Vec2 p0 = at(i, -1), p1 = at(i, 0), p2 = at(i, 1), p3 = at(i, 2);
    const int steps = info.smooth ? kSmoothSteps : 1;
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
      // Uniform Catmull-Rom; at t = 1 it is exactly p2, so the curve passes every point.
      auto cr = [&](double a, double b, double c, double d) {
        // For evenly spaced values 0, 10, 20, 30 the square and cubic terms cancel, and t = 0.5
        // gives 0.5 * (20 + 10) = 15, halfway between the middle two.
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
      };
      // The last step takes p2 itself, free of rounding. It is also the only step when the path is
      // not smooth, which leaves straight lines between the points.
      line.points.push_back(s == steps ? p2 : Vec2{cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  // One running length per point, starting at 0: points (0,0), (3,4), (3,10) give 0, 5, 11.
  // path_point() relies on both lists having the same size.
  line.lengths.push_back(0);
  for (size_t i = 1; i < line.points.size(); ++i) {
    const Vec2 a = line.points[i - 1], b = line.points[i];
    line.lengths.push_back(line.lengths.back() + std::hypot(b.x - a.x, b.y - a.y));
  }
  return line;
}

Vec2 Assets::path_point(PathId id, double pos) const {
  if (id < 0 || id >= static_cast<int>(paths_.size())) return {};
  const PathLine& line = path_lines_[static_cast<size_t>(id)];
  if (line.points.empty()) return {};
  const double total = line.lengths.back();
  // The length is 0 for a single point or when all points coincide, and dividing the path by
  // position then has no meaning.
  if (total <= 0 || !std::isfinite(pos)) return line.points.front();
  // On a closed path -0.25 becomes 0.75, and 1 becomes 0, which is the same place.
  pos = paths_[static_cast<size_t>(id)].closed ? pos - std::floor(pos) : std::clamp(pos, 0.0, 1.0);
  const double along = pos * total;
  // The first stretch that ends at or beyond `along`.
  const auto it = std::lower_bound(line.lengths.begin() + 1, line.lengths.end(), along);
  if (it == line.lengths.end()) return line.points.back();
  const auto i = static_cast<size_t>(it - line.lengths.begin());
  const double start = line.lengths[i - 1], span = line.lengths[i] - start;
  // A path that begins with a repeated point has a first stretch of length 0, which is picked at
  // position 0; the test avoids dividing 0 by 0.
  const double t = span > 0 ? (along - start) / span : 0;
  const Vec2 a = line.points[i - 1], b = line.points[i];
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// ---- Registration ----

// A new asset can take a name over, so every resolved AssetName looks again.
SpriteId Assets::add_sprite(SpriteInfo info) {
  stamp_ = new_stamp();
  return add_named(sprites_, sprite_ids_, std::move(info));
}
FontId Assets::add_font(FontInfo info) {
  stamp_ = new_stamp();
  return add_named(fonts_, font_ids_, std::move(info));
}
SoundId Assets::add_sound(SoundInfo info) {
  stamp_ = new_stamp();
  return add_named(sounds_, sound_ids_, std::move(info));
}

PathId Assets::add_path(PathInfo info) {
  // The polyline is made before info is moved away. Both lists must grow together, because
  // path_point() uses one id for the two of them.
  path_lines_.push_back(make_path_line(info));
  return add_named(paths_, path_ids_, std::move(info));
}

}  // namespace pp

// The generated asset folder: every asset the code names exists, every file matches its
// manifest line, every sound is audible and unclipped, and the generator is deterministic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = POBBIN_TEST_ASSET_DIR;
const fs::path kSourceDir = POBBIN_TEST_SOURCE_DIR;
// The assets are in <build>/assets, the generator in <build>/tools.
const fs::path kGenerator = kAssets / ".." / "tools" / "pobbin_assetgen";

// One manifest line. Values stay as text until a test asks for a number.
struct Line {
  std::string type, name;
  std::map<std::string, std::string> keys;
  // A missing key gives -1, which no valid size or count equals, so a check such as ox >= 0 also
  // demands that the key is present. Text that is not a number gives 0.
  int num(const std::string& k) const {
    auto it = keys.find(k);
    return it == keys.end() ? -1 : std::atoi(it->second.c_str());
  }
};

// Splits each line at white space into a type, a name and key=value words. "sprite s_a frames=2
// w=8 # note" becomes type sprite, name s_a, frames 2 and w 8. A file that cannot be opened gives
// an empty list.
std::vector<Line> read_manifest(const fs::path& file) {
  std::ifstream in(file);
  std::vector<Line> out;
  for (std::string text; std::getline(in, text);) {
    // Without a '#', find returns npos and substr keeps the whole line.
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    Line l;
    // Blank lines, pure comments and lines with a single word end here.
    if (!(words >> l.type >> l.name)) continue;
    for (std::string w; words >> w;) {
      const auto eq = w.find('=');
      // The split is at the first '=', so a value may itself contain one; a repeated key keeps its
      // last value.
      if (eq != std::string::npos) l.keys[w.substr(0, eq)] = w.substr(eq + 1);
    }
    out.push_back(l);
  }
  return out;
}

// Read once, on first use, and unchanged afterwards, so tests may keep pointers to its lines.
const std::vector<Line>& manifest() {
  static const std::vector<Line> m = read_manifest(kAssets / "manifest");
  return m;
}

// A file that cannot be opened gives an empty string, which callers have to check for.
std::string read_bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// PNG stores its numbers with the high byte first: 00 00 01 2C is 300. Going through unsigned char
// keeps bytes above 127 from being sign-extended into the higher bits. The caller makes sure that
// at + 3 lies inside the string.
uint32_t be32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// The low byte comes first, as in WAV files: 2C 01 00 00 is 300. The caller checks the range, as
// for be32.
uint32_t le32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The result is signed, as 16-bit samples are: FF FF becomes 65535 and then -1.
int le16(const std::string& b, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                                    static_cast<unsigned char>(b[at + 1]) << 8));
}

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int> samples;  // first channel
};

// A 16-bit PCM WAV file, or an empty sample list when it is not one.
Wav read_wav(const fs::path& f) {
  // Walks the chunks that follow the 12-byte RIFF header, each made of a 4-byte name, a 4-byte
  // size and its body, until the sample data is found.
  const std::string b = read_bytes(f);
  Wav w;
  // compare returns 0 for equal text, so a non-zero result means the wrong signature.
  if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return w;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(b, at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file holds ends the walk, so a truncated data chunk
    // yields no samples.
    if (body + size > b.size()) break;
    if (!b.compare(at, 4, "fmt ")) {
      // Format tag 1 is plain PCM; other encodings return with no samples.
      if (le16(b, body) != 1) return w;
      w.channels = le16(b, body + 2);
      w.rate = static_cast<int>(le32(b, body + 4));
      w.bits = le16(b, body + 14);
    } else if (!b.compare(at, 4, "data") && w.bits == 16 && w.channels > 0) {
      // One step skips a whole sample frame: with two channels i goes 0, 4, 8 and picks the first
      // channel. The test on i + 1 keeps both bytes of a sample inside the chunk. Data is accepted
      // only after a format chunk has set bits and channels.
      for (size_t i = 0; i + 1 < size; i += 2 * static_cast<size_t>(w.channels)) w.samples.push_back(le16(b, body + i));
      return w;
    }
    // Chunks are padded to an even length and the padding is not counted in size: a body of 5
    // bytes is followed by the next chunk 6 bytes on.
    at = body + size + (size & 1);
  }
  return w;
}

// Images are found by asset name alone, while a sound or music line may point to another file with
// file=. Callers pick out these four types before asking.
std::string file_of(const Line& l) {
  if (l.type == "sprite" || l.type == "font") return l.name + ".png";
  auto it = l.keys.find("file");
  return it != l.keys.end() ? it->second : l.name + ".wav";
}

// A name no other test process uses at the same time (ctest runs them in parallel).
std::string unique(const std::string& tag) {
  // The process id separates parallel test processes, the counter separates calls within one
  // process.
  static int counter = 0;
  return tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

// Runs the generator; returns its exit status and leaves its messages in `messages`.
int run_generator(const std::string& args, std::string& messages) {
  const fs::path log = fs::temp_directory_path() / ("pobbin_assetgen_" + unique("log") + ".log");
  // Only stderr goes to the log. The paths are quoted for the shell here, but paths inside args
  // must be quoted by the caller.
  const std::string cmd = "\"" + kGenerator.string() + "\" " + args + " 2>\"" + log.string() + "\"";
  // On POSIX this is the raw wait status, where exit code 1 arrives as 256, so callers compare it
  // only with 0.
  const int status = std::system(cmd.c_str());
  messages = read_bytes(log);
  fs::remove(log);
  return status;
}

fs::path temp_dir(const std::string& tag) {
  const fs::path d = fs::temp_directory_path() / ("pobbin_assets_" + unique(tag));
  // Process ids are reused, so an earlier run may have left a folder of the same name; clearing it
  // guarantees an empty start.
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

}  // namespace

TEST(AssetManifest, ListsEveryAssetNameTheCodeUses) {
  const fs::path src = kSourceDir / "src";
  // Stops here because the directory iterator below would throw on a missing folder.
  ASSERT_TRUE(fs::is_directory(src)) << "source folder not found at " << src;
  std::set<std::string> names;
  for (const Line& l : manifest()) names.insert(l.name);
  // String literals with an asset prefix. Game-state fields and entity fields share some
  // prefixes; they are not assets.
  static const std::set<std::string> kNotAssets = {"snd_music_theme_intro", "snd_music_theme",
                                                   "snd_music_volume", "snd_loose_volume",
                                                   "s_x", "s_y", "s_x2", "s_y2", "s_h"};
  // Matches only a complete quoted literal, so "s_pipe" is found but a name joined together at run
  // time is not. sound_scream is spelled out because it has none of the prefixes. Group 1 is the
  // name without its quotes.
  const std::regex asset_literal("\"((s_|snd_|FONT_|h_bar_|path_|sh_)[A-Za-z0-9_]+|sound_scream)\"");
  std::vector<std::string> missing;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string text = read_bytes(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), asset_literal), end; it != end; ++it) {
      const std::string name = (*it)[1];
      // Gathers every missing name with its source file, so that one run reports them all.
      if (!names.count(name) && !kNotAssets.count(name))
        missing.push_back(name + " (" + fs::relative(entry.path(), src).string() + ")");
    }
  }
  EXPECT_TRUE(missing.empty()) << "names the manifest lacks: " << ::testing::PrintToString(missing);
}

TEST(AssetManifest, NamesAreUniqueAndTypesKnown) {
  static const std::set<std::string> kTypes = {"sprite", "font", "sound", "music", "path", "shader"};
  std::set<std::string> seen;
  for (const Line& l : manifest()) {
    EXPECT_TRUE(kTypes.count(l.type)) << l.name << ": type " << l.type;
    // One set serves all types, so a sprite and a sound may not share a name either.
    EXPECT_TRUE(seen.insert(l.name).second) << l.name << " is listed twice";
  }
  // An empty list would pass the loop above without a single check; this lower bound catches a
  // manifest that could not be read or lost much of its content.
  EXPECT_GT(seen.size(), 300u);
}

TEST(AssetFiles, EverySpriteAndFontHasItsManifestSize) {
  for (const Line& l : manifest()) {
    if (l.type != "sprite" && l.type != "font") continue;
    // The frames of a sprite, or the characters of a font, lie side by side in one strip.
    const int frames = l.type == "font" ? l.num("count") : l.num("frames");
    const std::string b = read_bytes(kAssets / file_of(l));
    // A PNG has an 8-byte signature, then the IHDR chunk: length at 8, name at 12, width at 16 and
    // height at 20. The reads below therefore need 24 bytes.
    ASSERT_GE(b.size(), 24u) << l.name << ": no PNG";
    ASSERT_EQ(b.substr(1, 3), "PNG") << l.name;
    ASSERT_EQ(b.substr(12, 4), "IHDR") << l.name;
    // 8 frames with w=32 need a strip 256 pixels wide.
    EXPECT_EQ(be32(b, 16), static_cast<uint32_t>(frames * l.num("w"))) << l.name << ": strip width";
    // A missing h is -1, which turns into 4294967295 here and fails.
    EXPECT_EQ(be32(b, 20), static_cast<uint32_t>(l.num("h"))) << l.name << ": strip height";
    if (l.type == "sprite") {
      EXPECT_GE(l.num("ox"), 0) << l.name;
      EXPECT_GE(l.num("oy"), 0) << l.name;
    }
  }
}

// Counts and sizes that the game's drawing code depends on.
TEST(AssetFiles, SpritesMeetTheGamesConstraints) {
  // The frame count is a lower bound, so longer strips pass; a width or height that is given must
  // match exactly.
  struct Case {
    const char* name;
    int min_frames, w, h;  // -1: not fixed
  };
  const Case cases[] = {
      {"s_ruvo_body", 5, -1, -1},         // damage frame reaches 4
      {"s_ruvo_wing", 8, -1, -1},         // six beats; the index can reach 7
      {"s_ruvo_face", 4, -1, -1},         // calm, alarmed, classic, hungry
      {"s_ruvo_smoke", 28, -1, -1},       // cycles frames 9 to 27
      {"s_speed_shine", 31, -1, -1},      // holds at frame 30
      {"s_shield", 9, -1, -1},            // frame min(8, ...)
      {"s_shield_egypt", 9, -1, -1},
      {"s_shield_minecraft", 9, -1, -1},
      {"s_blast", 16, -1, -1},            // frame +0.5 per frame, gone at 16
      {"s_blast_large", 16, -1, -1},
      {"s_explosion", 16, -1, -1},
      {"s_csobban", 11, -1, -1},
      {"s_rock_exp", 5, -1, -1},          // the plant burst reaches 4.5
      {"s_menu_start_flash", 22, -1, -1}, // frame limited to 0..21
      {"s_pipe_ruins", 9, -1, -1},
      {"s_gameover_text", 7, -1, -1},     // a e g m o r v
      {"s_machine_reel", 6, 29, 46},
      {"s_machine_reel_blur", 6, 29, 46},
      {"s_lvl_select_bigstar", 1, 114, 103},
      {"s_lvl_select_bigstar_back", 1, 114, 103},
      {"s_lvl_select_bigstar_shine", 1, 84, -1},
      {"s_link_facebook", 2, -1, 28},
      {"s_link_web", 2, -1, 28},
      {"s_minecraft_pipe_stone", 1, 22, 22},  // 88-pixel blocks at 4x
      {"s_pipe", 1, 42, -1},                   // 84 pixels drawn at twice the size
      {"s_pipe_head", 2, -1, -1},
      {"s_pipe_crack", 2, -1, -1},
      {"s_tutorial_stone", 25, -1, -1},
      {"s_tutorial_bomb", 32, -1, -1},
      {"s_tutorial_bomb2", 57, -1, -1},
  };
  std::map<std::string, const Line*> by_name;
  for (const Line& l : manifest()) by_name[l.name] = &l;
  for (const Case& c : cases) {
    // Has to come before the lookup: operator[] on an unknown name would insert a null pointer,
    // which is then dereferenced.
    ASSERT_TRUE(by_name.count(c.name)) << c.name;
    const Line& l = *by_name[c.name];
    EXPECT_GE(l.num("frames"), c.min_frames) << c.name;
    if (c.w > 0) {
      EXPECT_EQ(l.num("w"), c.w) << c.name;
    }
    if (c.h > 0) {
      EXPECT_EQ(l.num("h"), c.h) << c.name;
    }
  }
  // Pipe bodies cover a 450-pixel pipe at twice their size.
  for (const Line& l : manifest()) {
    if (l.keys.count("gen") && l.keys.at("gen") == "pipe_body") {
      // The frame height must be at least 225.
      EXPECT_GE(2 * l.num("h"), 450) << l.name;
    }
  }
  // The bigstar's origin: left edge half its width left of x, top 58 rows above y.
  EXPECT_EQ(by_name["s_lvl_select_bigstar"]->num("ox"), 57);
  EXPECT_EQ(by_name["s_lvl_select_bigstar"]->num("oy"), 58);
}

TEST(AssetFiles, FontsStartAtTheirFirstCharacter) {
  for (const Line& l : manifest()) {
    if (l.type != "font") continue;
    // 32 is the space character; the other fonts start at the digit zero.
    const int expected_first = l.name == "FONT_text" ? 32 : '0';
    EXPECT_EQ(l.num("first"), expected_first) << l.name;
    // 95 characters from 32 reach 126, the whole printable ASCII range; 10 from '0' cover the
    // digits.
    EXPECT_GE(l.num("count"), l.name == "FONT_text" ? 95 : 10) << l.name;
  }
}

TEST(AssetFiles, EverySoundIsAudibleAndUnclipped) {
  for (const Line& l : manifest()) {
    if (l.type != "sound" && l.type != "music") continue;
    // Only the first channel is read, so the peak below is that channel's.
    const Wav w = read_wav(kAssets / file_of(l));
    ASSERT_FALSE(w.samples.empty()) << l.name << ": not a 16-bit PCM WAV";
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << l.name << ": " << w.rate << " Hz";
    int peak = 0;
    for (int s : w.samples) peak = std::max(peak, std::abs(s));
    // Full scale is 32768 and -20 dB is a tenth of it, about 3277.
    EXPECT_GT(peak, 3277) << l.name << ": quieter than -20 dBFS";  // not silent
    // Both ends count as clipped: a sample of -32768 has the absolute value 32768 and fails too.
    EXPECT_LT(peak, 32767) << l.name << ": reaches full scale";     // not clipped
  }
}

// A track that is played again and again, or handed over from its intro, must start and end
// at rest, or every join clicks.
TEST(AssetFiles, MusicStartsAndEndsSilentSoLoopsJoinCleanly) {
  for (const Line& l : manifest()) {
    if (l.type != "music") continue;
    const Wav w = read_wav(kAssets / file_of(l));
    ASSERT_GT(w.samples.size(), 2u) << l.name;
    // 330 is about one percent of full scale, a step small enough to count as rest.
    EXPECT_LT(std::abs(w.samples.front()), 330) << l.name << ": first sample";
    EXPECT_LT(std::abs(w.samples.back()), 330) << l.name << ": last sample";
  }
}

TEST(AssetGenerator, WritesTheSameBytesEveryRun) {
  // A sample of every kind of recipe, run with different thread counts.
  const std::string only =
      "s_ruvo_body,s_ruvo_wing,s_pipe,s_pipe_crack,s_blast,s_sky,s_ground_hulla1,s_fruit_bg,"
      "s_lvl_select_bigstar,s_machine_reel_blur,s_shield,s_tutorial_hud0,FONT_21,FONT_text,"
      "snd_bombexplosion,snd_birdsing,snd_cow1,snd_win,snd_theme_intro,snd_theme";
  const fs::path a = temp_dir("a"), b = temp_dir("b");
  const std::string manifest_arg = "--manifest \"" + (kAssets / "manifest").string() + "\" --only " + only;
  std::string messages;
  // One job against four: the order in which assets are finished must not show in their bytes.
  ASSERT_EQ(run_generator(manifest_arg + " --jobs 1 --out \"" + a.string() + "\"", messages), 0) << messages;
  ASSERT_EQ(run_generator(manifest_arg + " --jobs 4 --out \"" + b.string() + "\"", messages), 0) << messages;
  std::istringstream names(only);
  for (std::string name; std::getline(names, name, ',');) {
    // rfind with position 0 tests only the start of the name, so it means "begins with snd_".
    const std::string file = name + (name.rfind("snd_", 0) == 0 ? ".wav" : ".png");
    const std::string first = read_bytes(a / file);
    // Two missing files would both read as empty and compare equal, so the first must have
    // content.
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, read_bytes(b / file)) << file << " differs between runs";
  }
  fs::remove_all(a);
  fs::remove_all(b);
}

TEST(AssetGenerator, BadManifestLinesStopItWithAMessageNamingTheAsset) {
  // message is a part of the expected stderr text, not the whole of it.
  struct Case {
    const char* line;
    const char* message;
  };
  // Each line has one fault. With px=4, h=8 is a multiple but w=10 is not; the underscores in
  // FAR_TOO_LONG appear as spaces in the expected message.
  const Case cases[] = {
      {"sprite s_odd frames=1 w=8 h=8 gen=no_such_recipe", "s_odd: unknown gen 'no_such_recipe'"},
      {"sprite s_word frames=1 w=8 h=8 gen=label text=FAR_TOO_LONG", "s_word: the text 'FAR TOO LONG' does not fit"},
      {"sprite s_flat frames=0 w=8 h=8 gen=solid", "s_flat: needs frames"},
      {"sprite s_px frames=1 w=10 h=8 px=4 gen=solid", "s_px: w and h must be multiples of px=4"},
      {"sound snd_odd gen=no_such_sound", "snd_odd: unknown gen 'no_such_sound'"},
      {"music snd_ogg file=snd_ogg.ogg gen=music theme=1 part=loop", "snd_ogg: no file snd_ogg.ogg"},
      {"blob s_what", "unknown type 'blob'"},
      {"sprite s_bad frames=1 w", "'w' is not key=value"},
  };
  const fs::path dir = temp_dir("bad");
  for (const Case& c : cases) {
    const fs::path m = dir / "manifest";
    // Every case overwrites the same file. The temporary stream closes at the end of this
    // statement, so the text is on disk before the generator starts.
    std::ofstream(m) << "# one bad line\n" << c.line << "\n";
    std::string messages;
    // Both checks are EXPECTs, so one failing case does not hide the results of the others.
    EXPECT_NE(run_generator("--manifest \"" + m.string() + "\" --out \"" + (dir / "out").string() + "\"", messages), 0)
        << c.line;
    EXPECT_NE(messages.find(c.message), std::string::npos) << c.line << "\ngot: " << messages;
  }
  fs::remove_all(dir);
}

/*
 * Builds small asset folders on disk, loads them with Assets::load and checks what the registry
 * then holds or which error it gives. The helpers at the top write WAV and Ogg files byte by byte,
 * just complete enough for their length to be worked out. The error tests are tables of a
 * manifest, the files beside it and the expected message. Later tests fill a registry by hand
 * through the add functions, to check how names resolve to ids and how positions along a path are
 * computed.
 */
#include "platform/engine/assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/asset_folder.h"

namespace pp {
namespace {

using fixtures::AssetFolder;

// ---- Little sound files, byte by byte ----

void put32(std::string& s, uint32_t v) {
  // Lowest byte first, as both WAV and Ogg store their numbers: 0x12345678 becomes 78 56 34 12.
  // Shifting by hand makes the result independent of the machine's own byte order.
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
  // Low byte, then high byte: 312 is 0x0138 and is written as 38 01.
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void put64(std::string& s, uint64_t v) {
  // The cast keeps the lower 32 bits, which come first; the shifted upper half follows.
  put32(s, static_cast<uint32_t>(v));
  put32(s, static_cast<uint32_t>(v >> 32));
}

// 16-bit mono PCM at 22050 Hz holding `data_bytes`, with an odd-sized chunk before the data.
std::string wav(uint32_t data_bytes) {
  // The part after the RIFF header is built first because the header has to state its size.
  std::string body = "WAVEfmt ";
  // Size of the format chunk: the fields below take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  put32(body, 16);
  // Format 1 is plain PCM; the second 1 is the number of channels.
  put16(body, 1);
  put16(body, 1);
  put32(body, 22050);
  // Bytes per second: 22050 samples of 2 bytes on one channel. The length of a sound is its data
  // size divided by this, so 44100 bytes last one second.
  put32(body, 44100);
  put16(body, 2);
  put16(body, 16);
  body += "LIST";
  // The stated size is 3 and leaves out the padding byte. A reader that does not round up to an
  // even length would look for the next chunk one byte early and miss the data.
  put32(body, 3);
  body += "abc";
  body += '\0';  // padding to an even length
  body += "data";
  put32(body, data_bytes);
  body += std::string(data_bytes, '\0');
  std::string out = "RIFF";
  // The RIFF size counts everything after itself, the word WAVE included, which is exactly the
  // body.
  put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

// Writes one Ogg page whose payload is a single segment. The length has to fit in one byte below
// 255, since 255 would mean that the packet goes on in another segment; the payloads used here are
// far shorter.
std::string ogg_page(uint64_t granule, uint32_t serial, const std::string& payload) {
  std::string p = "OggS";
  // Version and flags, both zero. They are added as single characters because a zero byte inside a
  // literal would end the string.
  p += '\0';
  p += '\0';
  put64(p, granule);
  put32(p, serial);
  put32(p, 0);  // sequence
  put32(p, 0);  // checksum (not read)
  // One entry in the segment table, followed by that entry: the length of the payload.
  p += static_cast<char>(1);
  p += static_cast<char>(payload.size());
  return p + payload;
}

// An Ogg stream whose first packet is `head` and whose last pages end at `granule`.
std::string ogg(const std::string& head, uint64_t granule) {
  // The last two pages are there to mislead. One belongs to stream 8 and has a larger granule, the
  // other has all bits set, which in Ogg means that no packet ends on the page. A reader that
  // simply takes the last page of the file gets the length wrong; it has to find the last usable
  // page of stream 7.
  return ogg_page(0, 7, head) + ogg_page(granule, 7, "audio") + ogg_page(granule + 500, 8, "other stream") +
         ogg_page(~uint64_t{0}, 7, "unfinished packet");
}

std::string vorbis_head(uint32_t rate) {
  // Packet type 1 and the codec's name mark the Vorbis identification header. Version, channel
  // count and sample rate follow, and the rate is what turns a granule into seconds.
  std::string h = "\x01vorbis";
  put32(h, 0);
  h += '\x01';
  put32(h, rate);
  return h + std::string(15, '\0');
}

std::string opus_head(uint16_t pre_skip) {
  std::string h = "OpusHead";
  // Version 1 and two channels, then the pre-skip: the number of samples at the start that are
  // decoded but not played.
  h += '\x01';
  h += '\x02';
  put16(h, pre_skip);
  put32(h, 44100);  // the input rate: Opus granules still count at 48 kHz
  return h + std::string(3, '\0');
}

// ---- The manifest ----

TEST(RegistryManifest, LoadsEveryKind) {
  AssetFolder folder;
  // The manifest mixes complete entries with ones that rely on defaults, and includes comments, an
  // empty line, an indented line and an extra note= key. None of these may make the load fail.
  folder.manifest(
      "# made by hand\n"
      "\n"
      "sprite s_gate frames=3 w=21 h=40 ox=10 oy=-2 note=gate_art\n"
      "  sprite s_dot w=2 h=2   # one frame at the origin\n"
      "font FONT_21 w=12 h=16 first=0 count=16\n"
      "font FONT_CODE w=8 h=8 first=32 count=2 spacing=2\n"
      "sound snd_both\n"
      "music snd_theme file=theme_loop.ogg\n"
      "path path_idle points=0:0,10:5.5,20:0 closed=1 smooth=1\n"
      "shader sh_blur taps=7 sigma=1.5\n");
  // Frames lie side by side in one picture, so three frames of 21 pixels need a width of 63. A
  // picture of another size makes the load fail.
  folder.png("s_gate", 63, 40);
  folder.png("s_dot", 2, 2);
  // Glyphs are laid out the same way: 16 of 12 pixels give 192. Spacing is no part of the strip,
  // so FONT_CODE needs only 2 * 8 = 16.
  folder.png("FONT_21", 192, 16);
  folder.png("FONT_CODE", 16, 8);
  // The sound exists in both formats and lasts one second in each, so the file name checked below,
  // not the length, tells which one was chosen.
  folder.write("snd_both.wav", wav(44100));
  folder.write("snd_both.ogg", ogg(vorbis_head(44100), 44100));
  folder.write("theme_loop.ogg", ogg(vorbis_head(44100), 88200));

  Assets a;
  ASSERT_TRUE(a.load(folder.dir())) << a.error();
  const SpriteInfo& gate = a.sprite_info(a.sprite("s_gate"));
  EXPECT_EQ(gate.frames, 3);
  EXPECT_EQ(gate.w, 21);
  EXPECT_EQ(gate.origin_x, 10);
  EXPECT_EQ(gate.origin_y, -2);
  // Without a file= key the picture is looked for under the asset's own name with .png added.
  EXPECT_EQ(gate.file, folder / "s_gate.png");
  const SpriteInfo& dot = a.sprite_info(a.sprite("s_dot"));
  EXPECT_EQ(dot.frames, 1);
  EXPECT_EQ(dot.origin_x, 0);

  const FontInfo& digits = a.font_info(a.font("FONT_21"));
  EXPECT_EQ(digits.first, '0');  // a single character is itself
  // The spacing a font gets when the manifest does not give one.
  EXPECT_EQ(digits.spacing, -1);
  EXPECT_EQ(a.font_info(a.font("FONT_CODE")).first, ' ');  // a longer number is a code
  EXPECT_EQ(a.font_info(a.font("FONT_CODE")).spacing, 2);

  const SoundInfo& both = a.sound_info(a.sound("snd_both"));
  EXPECT_EQ(both.file, folder / "snd_both.wav");  // .wav wins over .ogg
  EXPECT_FALSE(both.music);
  EXPECT_DOUBLE_EQ(both.seconds, 1.0);
  const SoundInfo& theme = a.sound_info(a.sound("snd_theme"));
  EXPECT_TRUE(theme.music);
  EXPECT_EQ(theme.file, folder / "theme_loop.ogg");
  // The last granule, 88200, divided by the rate of 44100.
  EXPECT_DOUBLE_EQ(theme.seconds, 2.0);

  const PathInfo& idle = a.path_info(a.path("path_idle"));
  ASSERT_EQ(idle.points.size(), 3u);
  EXPECT_EQ(idle.points[1].y, 5.5);
  EXPECT_TRUE(idle.closed);
  EXPECT_TRUE(idle.smooth);
  // Shaders are looked up by pointer, not by id, and a missing one is null. The ASSERT protects
  // the two lines that follow.
  ASSERT_NE(a.shader("sh_blur"), nullptr);
  EXPECT_EQ(a.shader("sh_blur")->taps, 7);
  EXPECT_EQ(a.shader("sh_blur")->sigma, 1.5);

  EXPECT_EQ(a.sprite("s_none"), kNoAsset);
  // The name exists, but as a sprite. A lookup searches only its own kind.
  EXPECT_EQ(a.font("s_gate"), kNoAsset);
  EXPECT_EQ(a.shader("sh_none"), nullptr);
  EXPECT_EQ(a.dir(), folder.dir());
}

// One faulty manifest and a piece of the message it should cause. A piece is enough because the
// test checks for the path of the manifest separately.
struct ManifestError {
  const char* manifest;
  const char* expected;  // part of the message
};

// The manifest stands for the case in test names and failure messages, on one line.
void PrintTo(const ManifestError& e, std::ostream* os) {
  for (const char* c = e.manifest; *c; ++c)
    *os << (*c == '\n' ? std::string(" | ") : std::string(1, *c));
}

class RegistryManifestErrors : public ::testing::TestWithParam<ManifestError> {};

TEST_P(RegistryManifestErrors, NameTheLineAndTheProblem) {
  AssetFolder folder;
  folder.manifest(std::string("# first line\n") + GetParam().manifest);
  Assets a;
  // No pictures or sounds are created for these cases, so the fault in the manifest has to be
  // reported ahead of any missing file.
  EXPECT_FALSE(a.load(folder.dir()));
  EXPECT_NE(a.error().find(GetParam().expected), std::string::npos) << a.error();
  EXPECT_NE(a.error().find((folder / "manifest").string()), std::string::npos) << a.error();
}

// Sound and music share one set of names: music a after sound a is a duplicate. A sound's file=
// has to be a plain name, so a path that climbs out of the folder or starts at the root is
// refused. The size w=0 and sigma=0 are well-formed numbers that fail on their range.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegistryManifestErrors,
    ::testing::Values(
        ManifestError{"sprit s_x w=1 h=1", "line 2: sprit s_x: unknown type 'sprit'"},
        ManifestError{"sprite s_x w=abc h=1", "line 2: sprite s_x: w=abc is not a whole number"},
        ManifestError{"sprite s_x w=1.5 h=1", "w=1.5 is not a whole number"},
        ManifestError{"sprite s_x w=1", "needs h="},
        ManifestError{"sprite s_x w=0 h=1", "w=0 is below 1"},
        ManifestError{"sprite s_x w=1 h=1 w=2", "key w is given twice"},
        ManifestError{"sprite s_x w=1 h=1 stray", "'stray' is not key=value"},
        ManifestError{"sprite", "line 2: sprite needs a name"},
        ManifestError{"sprite a w=1 h=1\nsprite a w=2 h=2", "line 3: sprite a: already defined on line 2"},
        ManifestError{"sound a\nmusic a", "line 3: music a: already defined on line 2"},
        ManifestError{"font f w=8 h=8 count=1", "needs first="},
        ManifestError{"path p points=0:0,1:x", "point '1:x' is not x:y"},
        ManifestError{"path p closed=1", "needs points="},
        ManifestError{"path p points=0:0 closed=2", "closed=2 is neither 0 nor 1"},
        ManifestError{"shader sh sigma=nan", "sigma=nan is not a number"},
        ManifestError{"shader sh sigma=0", "sigma must be above 0"},
        ManifestError{"sound s file=../secret.wav", "must be a file name in the asset folder"},
        ManifestError{"sound s file=/etc/passwd", "must be a file name in the asset folder"}));

// ---- Files ----

struct FileError {
  const char* name;
  const char* manifest;
  // Puts the files of the case into the folder once the manifest is written. It may also take
  // something away, as the no_manifest case does.
  std::function<void(const AssetFolder&)> files;
  // A function and not a text, because the message contains the path of a folder that exists only
  // while the test runs. The lambdas in the table capture nothing and so convert to this plain
  // pointer.
  std::string (*expected)(const AssetFolder&);
};

// Prints the short name, since the other members say little in a failure message.
void PrintTo(const FileError& e, std::ostream* os) { *os << e.name; }

class RegistryFileErrors : public ::testing::TestWithParam<FileError> {};

TEST_P(RegistryFileErrors, NameTheAssetAndTheFile) {
  AssetFolder folder;
  folder.manifest(GetParam().manifest);
  // Has to run after the manifest is written and before the load, or removing the manifest would
  // have no effect.
  GetParam().files(folder);
  Assets a;
  EXPECT_FALSE(a.load(folder.dir()));
  // The whole message is compared here, so each row fixes the exact wording, including the full
  // path.
  EXPECT_EQ(a.error(), GetParam().expected(folder));
}

// The picture errors state the found size, the wanted size and how it comes about: one frame of
// 21x40 against a 20x40 picture, or 16 glyphs of 12 pixels making 192. The bad_wav file has the
// right opening words but no chunks, which is not enough to count as a WAV file.
INSTANTIATE_TEST_SUITE_P(
    Files, RegistryFileErrors,
    ::testing::Values(
        FileError{"wrong_size", "sprite s_gate w=21 h=40\n",
                  [](const AssetFolder& f) { f.png("s_gate", 20, 40); },
                  [](const AssetFolder& f) {
                    return "asset s_gate: " + (f / "s_gate.png").string() +
                           " is 20x40, the manifest wants 21x40 (1 frame of 21x40)";
                  }},
        FileError{"font_strip", "font FONT w=12 h=16 first=0 count=16\n",
                  [](const AssetFolder& f) { f.png("FONT", 12, 16); },
                  [](const AssetFolder& f) {
                    return "asset FONT: " + (f / "FONT.png").string() +
                           " is 12x16, the manifest wants 192x16 (16 glyphs of 12x16)";
                  }},
        FileError{"missing", "sprite s_gate w=21 h=40\n", [](const AssetFolder&) {},
                  [](const AssetFolder& f) { return "asset s_gate: " + (f / "s_gate.png").string() + " is missing"; }},
        FileError{"not_png", "sprite s_gate w=21 h=40\n",
                  [](const AssetFolder& f) { f.write("s_gate.png", "GIF89a, honestly"); },
                  [](const AssetFolder& f) {
                    return "asset s_gate: " + (f / "s_gate.png").string() + " is not a PNG file";
                  }},
        FileError{"no_sound", "sound snd_x\n", [](const AssetFolder&) {},
                  [](const AssetFolder& f) {
                    // With no file= key both endings are tried, so the message has to name both
                    // files.
                    return "asset snd_x: neither " + (f / "snd_x.wav").string() + " nor " +
                           (f / "snd_x.ogg").string() + " exists";
                  }},
        FileError{"bad_wav", "sound snd_x\n", [](const AssetFolder& f) { f.write("snd_x.wav", "RIFF....WAVE"); },
                  [](const AssetFolder& f) {
                    return "asset snd_x: " + (f / "snd_x.wav").string() + " is not a WAV file";
                  }},
        FileError{"bad_ogg", "music snd_x file=x.ogg\n", [](const AssetFolder& f) { f.write("x.ogg", "ID3 mp3 data"); },
                  [](const AssetFolder& f) { return "asset snd_x: " + (f / "x.ogg").string() + " is not an Ogg file"; }},
        FileError{"no_manifest", "", [](const AssetFolder& f) { std::filesystem::remove(f / "manifest"); },
                  [](const AssetFolder& f) {
                    return "no asset manifest: " + (f / "manifest").string() + " cannot be read";
                  }}));

// A load takes effect completely or not at all. The second folder has a valid manifest but lacks
// the picture, so the failure comes after a new entry was already read.
TEST(RegistryFiles, FailedLoadKeepsWhatWasLoaded) {
  AssetFolder good, bad;
  good.manifest("sprite s_dot w=2 h=2\n");
  good.png("s_dot", 2, 2);
  bad.manifest("sprite s_other w=2 h=2\n");
  Assets a;
  ASSERT_TRUE(a.load(good.dir())) << a.error();
  EXPECT_FALSE(a.load(bad.dir()));
  EXPECT_NE(a.sprite("s_dot"), kNoAsset);
  // The entry from the failed manifest must not have got in beside the old ones.
  EXPECT_EQ(a.sprite("s_other"), kNoAsset);
  EXPECT_EQ(a.dir(), good.dir());
}

TEST(RegistryFiles, OggLengthFollowsTheCodec) {
  struct Case {
    const char* name;
    std::string head;
    uint64_t granule;
    double seconds;
  };
  // Vorbis divides by the rate in its header: 44100 / 22050 = 2 seconds. Opus takes off the
  // pre-skip and divides by 48000: (48312 - 312) / 48000 = 1. An unknown codec still loads, with a
  // length of 0. Its literal is split after \x7F because the F of FLAC is a hex digit and would
  // otherwise become part of the escape.
  const Case cases[] = {
      {"vorbis", vorbis_head(22050), 44100, 2.0},
      {"opus", opus_head(312), 48000 + 312, 1.0},   // the pre-skip is not heard
      {"unknown", "\x7F" "FLAC and so on", 48000, 0},  // length unknown
  };
  for (const Case& c : cases) {
    AssetFolder folder;
    folder.manifest("music m file=m.ogg\n");
    folder.write("m.ogg", ogg(c.head, c.granule));
    Assets a;
    ASSERT_TRUE(a.load(folder.dir())) << c.name << ": " << a.error();
    EXPECT_DOUBLE_EQ(a.sound_info(a.sound("m")).seconds, c.seconds) << c.name;
  }
}

// ---- Names resolved once ----

// Declared as game code declares them: constant, at namespace scope.
constexpr SpriteName s_b{"s_b"};
// No registry has this asset at first, which allows a test to look it up before and after it is
// added.
constexpr SpriteName s_later{"s_later"};
constexpr FontName FONT_b{"s_b"};  // same text, another kind of asset
constexpr SoundName snd_b{"snd_b"};

// A name remembers the id it was resolved to. The test asks two registries in turn and changes one
// of them in between, to show that a remembered id is not used for another registry or for older
// contents.
TEST(RegistryNames, ResolveInTheRegistryAskedAndAgainWhenItChanges) {
  Assets a, b;
  // Ids follow the order of adding, from 0. The sprite s_b therefore gets 1 in the first registry
  // and 0 in the second, so an answer taken from the wrong one shows.
  a.add_sprite({"s_a", 1, 1, 1, 0, 0, {}});
  a.add_sprite({"s_b", 1, 1, 1, 0, 0, {}});
  b.add_sprite({"s_b", 1, 1, 1, 0, 0, {}});
  b.add_sound({"snd_b", false, {}, 1});
  EXPECT_EQ(a.get(s_b), 1);
  EXPECT_EQ(a.get(s_b), 1);  // from the name's cache
  EXPECT_EQ(b.get(s_b), 0);  // another registry looks again
  EXPECT_EQ(a.get(s_b), 1);
  // The text matches a sprite of this registry, but the name asks for a font, so it finds nothing.
  EXPECT_EQ(a.get(FONT_b), kNoAsset);
  EXPECT_EQ(a.get(snd_b), kNoAsset);
  EXPECT_EQ(b.get(snd_b), 0);

  // A name the registry lacks is kNoAsset until an asset takes it.
  EXPECT_EQ(a.get(s_later), kNoAsset);
  // The name was just looked up in vain. Adding the asset has to make that remembered failure
  // invalid as well.
  const SpriteId later = a.add_sprite({"s_later", 1, 1, 1, 0, 0, {}});
  EXPECT_EQ(a.get(s_later), later);
  // A newer asset of the same name takes it over.
  const SpriteId newer = a.add_sprite({"s_b", 2, 1, 1, 0, 0, {}});
  EXPECT_EQ(a.get(s_b), newer);

  // A copy has the same contents, so the same ids.
  const Assets copy = a;
  EXPECT_EQ(copy.get(s_b), newer);
}

TEST(RegistryNames, ALoadedManifestReplacesWhatWasResolved) {
  AssetFolder first, second;
  first.manifest("sprite s_a w=1 h=1\nsprite s_b w=1 h=1\n");
  first.png("s_a", 1, 1);
  first.png("s_b", 1, 1);
  second.manifest("sprite s_b w=1 h=1\n");
  second.png("s_b", 1, 1);
  Assets a;
  ASSERT_TRUE(a.load(first.dir())) << a.error();
  // Second line of the first manifest, so id 1. The second manifest has the same sprite on its
  // first line, where a stale cached id would still say 1 and not 0.
  EXPECT_EQ(a.get(s_b), 1);
  ASSERT_TRUE(a.load(second.dir())) << a.error();
  EXPECT_EQ(a.get(s_b), 0);
  EXPECT_FALSE(a.load(first.dir() / "nowhere"));  // a failed load keeps the contents and the ids
  EXPECT_EQ(a.get(s_b), 0);
}

// ---- Paths ----

TEST(RegistryPaths, SampleByLength) {
  Assets a;
  // The sides measure 10 and 30, 40 in all, and a position is a share of that length. At 0.5 the
  // point has gone 20: the whole first side and 10 of the second, which is (10, 10).
  const PathId open = a.add_path({"open", {{0, 0}, {10, 0}, {10, 30}}, false, false});
  // Being closed adds a side from the last point back to the first, for a length of 40. Position
  // -0.125 wraps to 0.875, which is 35 along: halfway down that closing side, at (0, 5).
  const PathId square = a.add_path({"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, false});
  // A path of one point has no length to divide up, so the position asked for makes no difference.
  const PathId dot = a.add_path({"dot", {{4, 5}}, false, false});
  struct Case {
    PathId path;
    double pos;
    Vec2 expected;
  };
  // Besides ordinary positions the table holds ones before the start, past the end and not a
  // number, as well as an id that names no path. The last two give the start of the open path and
  // the origin.
  const Case cases[] = {
      {open, 0, {0, 0}},     {open, 0.25, {10, 0}},    {open, 0.5, {10, 10}},  {open, 1, {10, 30}},
      {open, 1.5, {10, 30}}, {open, -1, {0, 0}},  // open paths hold at their ends
      {square, 0.125, {5, 0}}, {square, 1.125, {5, 0}}, {square, -0.125, {0, 5}},  // closed ones wrap
      {square, 0.5, {10, 10}}, {dot, 0.7, {4, 5}},   {kNoAsset, 0.5, {0, 0}},
      {open, std::nan(""), {0, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 p = a.path_point(c.path, c.pos);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << "path " << c.path << " at " << c.pos;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << "path " << c.path << " at " << c.pos;
  }
}

TEST(RegistryPaths, SmoothPathsRunThroughTheirPointsWithoutJumps) {
  Assets a;
  // Corners of a square with sides of 40, used once as an open line and once as a loop.
  const std::vector<Vec2> points{{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  const PathId open = a.add_path({"open", points, false, true});
  const PathId loop = a.add_path({"loop", points, true, true});
  for (const PathId id : {open, loop}) {
    constexpr int kSamples = 2000;
    // Smallest distance seen so far to each given point, starting from a value larger than any
    // that can occur here.
    std::vector<double> nearest(points.size(), 1e9);
    Vec2 prev = a.path_point(id, 0);
    // Runs to kSamples inclusive, so that both ends of the path, positions 0 and 1, are sampled.
    for (int i = 0; i <= kSamples; ++i) {
      const Vec2 p = a.path_point(id, static_cast<double>(i) / kSamples);
      // The straight sides total 120 or 160, so 2000 steps average well under 0.1. The limit of 1
      // leaves room for curves and uneven speed, yet a leap between points 40 apart fails.
      EXPECT_LT(std::hypot(p.x - prev.x, p.y - prev.y), 1.0) << "a jump at sample " << i;
      for (size_t k = 0; k < points.size(); ++k)
        nearest[k] = std::min(nearest[k], std::hypot(p.x - points[k].x, p.y - points[k].y));
      prev = p;
    }
    // Samples do not have to fall exactly on a point, so a small distance is allowed. A curve that
    // merely passes near its points, cutting the corners, would miss by more.
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(nearest[k], 0.2) << "misses point " << k;
  }
  // A closed smooth path ends where it began.
  const Vec2 start = a.path_point(loop, 0), end = a.path_point(loop, 1);
  EXPECT_NEAR(start.x, end.x, 1e-9);
  EXPECT_NEAR(start.y, end.y, 1e-9);
}

}  // namespace
}  // namespace pp

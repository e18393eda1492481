/*
 * Turns command-line words into an Options value and derives a headless run's device facts from
 * it. parse_options walks the arguments once, checking values with the small parsers below, and
 * stops at the first mistake with a message in the result's error. Rules that link several options
 * run after the walk, so the order of the options does not matter to them. headless_device_facts
 * starts from a row of defaults for the chosen device and lays the given overrides on top.
 */
#include "platform/app/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/app/bench/bench_scenes.h"
#include "platform/engine/clock.h"
#include "platform/engine/number_text.h"

namespace pp {

namespace {

// Accepts a string only when the number fills it: for "12x" from_chars stops at the x, p is not
// end, and the result is false. A leading blank or plus sign is refused too, and so is a number
// too large for int64_t.
bool parse_int(const std::string& s, int64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

bool parse_double(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = double_from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

// Splits at the first x, so "1080x1920" gives 1080 and 1920, while in "1x2x3" the second part
// "2x3" fails as a number. w and h are written only on success.
bool parse_size(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  int64_t a = 0, b = 0;
  if (x == std::string::npos || !parse_int(s.substr(0, x), a) || !parse_int(s.substr(x + 1), b))
    return false;
  if (a <= 0 || b <= 0 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// Locale "ll_RR" (or "ll-RR", or just "ll").
bool parse_locale(const std::string& s, std::string& lang, std::string& region) {
  const auto sep = s.find_first_of("_-");
  lang = s.substr(0, sep);
  region = sep == std::string::npos ? "" : s.substr(sep + 1);
  auto letters = [](const std::string& t) {
    for (char c : t)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
  };
  // An empty region passes letters, since its loop finds nothing to refuse; that is how "en" alone
  // is accepted.
  if (lang.size() < 2 || lang.size() > 3 || !letters(lang) || !letters(region)) return false;
  // ASCII upper and lower case differ only in bit 0x20, so setting it turns 'E' (0x45) into 'e'
  // (0x65) and clearing it does the reverse. This holds for letters only, so it must follow the
  // check above.
  for (char& c : lang) c = static_cast<char>(c | 0x20);
  for (char& c : region) c = static_cast<char>(c & ~0x20);
  return true;
}

}  // namespace

// The names, ranges and defaults here are typed by hand and must be kept in step with
// parse_options and Options.
std::string usage_text() {
  return R"(Usage: pobbin [options]

  --help                 show this help and exit
  --version              show the version and exit
  --fullscreen           start in fullscreen (F11 toggles)
  --windowed             start in a window (by default the window opens as it was left)
  --data-dir DIR         keep the save file in DIR instead of the user's data folder
  --assets DIR           read the assets from DIR
  --debug                turn on the debug keys in a window (headless runs always have them)

Controls:
  mouse                  the left button is the finger: tap, hold, drag and throw
  Escape, Backspace      back (pause in a level; on the title, press twice to quit)
  keypad 4 6 / 8 2       tilt the device along x / y (or a game controller's motion
                         sensor or left stick)
  F11                    fullscreen on and off
  F3                     the inspector: entity counts and the entity under the pointer
  debug keys (--debug)   R title, L level prompt, D win the level, S short clock, A clock
                         down, C classic mode, B a fly, up/down/space the tilt

Runs for tests and tools:
  --headless             no window and no audio device; the clock advances 1/30 s per frame
  --frame-clock          in a window too, the clock (from --now) and the sounds advance 1/30 s
                         per frame: real input, replayed at the same frames, decides as headless
  --no-draw              run every draw handler against a checking backend, rasterise nothing
  --plain-drawing        draw every sprite's whole quad blended, skipping nothing (the same
                         picture at a higher cost, to compare against)
  --frames N             stop after N frames
  --seed N               seed used wherever the game seeds from the clock
  --now YYYY-MM-DDTHH:MM:SS   date-time at start
  --device desktop|phone|tablet   device defaults of a headless run
  --os windows|android|ios|linux   the operating system a headless run reports
  --display WxH          the display's size in pixels (headless)
  --dpi N                the display's dots per inch (headless)
  --locale ll_RR         the device's language and region, e.g. en_GB (headless)
  --analytics FILE       write analytics events as JSON lines
  --trace FILE           write platform effects as JSON lines
  --dump-state FILE      write the game state, the view and every entity as JSON at exit
  --dump-state-at N:FILE the same at the end of frame N (repeatable)
  --screenshot N:FILE    save frame N as PNG (repeatable)
  --input FILE           replay an input script
  --record FILE          record the input of this run as a script
  --device-fps N         headless: the device draws at most N frames per second (30)
  --notification TEXT    start as if opened from a local notification with this payload
  --level N              after start-up, press L and answer N (starts level N's intro)
  --autoplay             the game plays itself (with --level N, that level again and again)
  --calm                 reduce flashing and shaking (no full-screen flash, no screen shake)
  --bench [SCENE]        benchmark: game (default), testsprite, level (with --level N), map;
                         --bench-sprites N; weapons (with --level N): the level with a TNT
                         chain always under way and the plant shooter up
)";
}

// On failure the options read before the mistake stay in the result, so a caller must look at
// error before using options.
ParseResult parse_options(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  size_t i = 0;
  auto fail = [&](const std::string& msg) {
    r.error = msg;
    return r;
  };
  // Takes the value of the option at args[i].
  auto value = [&](std::string& out) {
    // Moves i onto the value, and the loop's own ++i then steps past it. At the end of the
    // arguments it returns false and leaves i alone.
    if (i + 1 >= args.size()) return false;
    out = args[++i];
    return true;
  };
  for (; i < args.size(); ++i) {
    // This reference stays on the option's name, so messages can still quote it after value has
    // moved i.
    const std::string& a = args[i];
    std::string v;
    int64_t n = 0;
    double d = 0;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--windowed") {
      // Stored as false instead of cleared, because an empty fullscreen means that the window
      // opens as it was left.
      o.fullscreen = false;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frame-clock") {
      o.frame_clock = true;
    } else if (a == "--no-draw") {
      o.no_draw = true;
    } else if (a == "--plain-drawing") {
      o.plain_drawing = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--calm") {
      o.calm = true;
    } else if (a == "--bench") {
      o.bench = true;
      // The scene is optional: the next argument is taken only if it does not begin with two
      // dashes. "--bench map" picks map, while "--bench --frames 100" keeps the scene already set
      // and leaves --frames for the next round.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.bench_scene = args[++i];
      if (o.bench_scene != "game" && o.bench_scene != "testsprite" && o.bench_scene != "level" &&
          o.bench_scene != "weapons" && o.bench_scene != "map")
        return fail("--bench: unknown scene '" + o.bench_scene +
                    "' (game, testsprite, level, weapons or map)");
    } else if (a == "--bench-sprites") {
      if (!value(v) || !parse_int(v, n) || n < 1 || n > 100000)
        return fail("--bench-sprites needs a count from 1 to 100000");
      o.bench_sprites = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!value(v) || !parse_int(v, n) || n < 0) return fail("--frames needs a whole number >= 0");
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v) || !parse_int(v, n) || n < 0) return fail("--seed needs a whole number >= 0");
      // n is not negative here, so the cast keeps its value; the largest seed is 2^63 - 1.
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--now") {
      if (!value(v) || !datetime::parse_iso(v, d))
        return fail("--now needs a date-time like 2026-12-23T10:00:00");
      o.now = d;
    } else if (a == "--device") {
      if (!value(v)) return fail("--device needs desktop, phone or tablet");
      if (v == "desktop")
        o.device = DeviceKind::desktop;
      else if (v == "phone")
        o.device = DeviceKind::phone;
      else if (v == "tablet")
        o.device = DeviceKind::tablet;
      else
        return fail("--device needs desktop, phone or tablet, not '" + v + "'");
    } else if (a == "--os") {
      if (!value(v) || (v != "windows" && v != "android" && v != "ios" && v != "linux"))
        return fail("--os needs windows, android, ios or linux");
      o.os = v;
    } else if (a == "--display") {
      int w = 0, h = 0;
      if (!value(v) || !parse_size(v, w, h)) return fail("--display needs a size like 1080x1920");
      o.display_w = w;
      o.display_h = h;
    } else if (a == "--dpi") {
      // !(d > 0) is also true for NaN, which d <= 0 would let through.
      if (!value(v) || !parse_double(v, d) || !(d > 0) || d > 10000)
        return fail("--dpi needs a positive number");
      o.dpi = d;
    } else if (a == "--locale") {
      std::string lang, region;
      if (!value(v) || !parse_locale(v, lang, region))
        return fail("--locale needs a code like en_US");
      o.language = lang;
      o.region = region;
    } else if (a == "--level") {
      if (!value(v) || !parse_int(v, n) || n < 0 || n > 999)
        return fail("--level needs a level number from 0 to 999");
      o.level = n;
    } else if (a == "--device-fps") {
      if (!value(v) || !parse_int(v, n) || n < 1 || n > 3000)
        return fail("--device-fps needs a whole number of frames per second from 1 to 3000");
      o.device_fps = static_cast<double>(n);
    } else if (a == "--notification") {
      if (!value(v)) return fail("--notification needs the payload text");
      o.notification = v;
    } else if (a == "--screenshot" || a == "--dump-state-at") {
      // The first colon splits the value, so the path may contain more: "60:C:/a.png" gives frame
      // 60 and "C:/a.png". With no value, colon is npos, and the test below ends before substr
      // uses it.
      const auto colon = value(v) ? v.find(':') : std::string::npos;
      if (colon == std::string::npos || !parse_int(v.substr(0, colon), n) || n < 0 ||
          colon + 1 >= v.size())
        return fail(a + " needs FRAME:FILE, like " +
                    (a == "--screenshot" ? "60:shot.png" : "60:state.json"));
      (a == "--screenshot" ? o.screenshots : o.dump_states_at).push_back({n, v.substr(colon + 1)});
    } else {
      // Options that take one path.
      static const std::map<std::string, std::optional<std::filesystem::path> Options::*> paths = {
          {"--data-dir", &Options::data_dir},          {"--assets", &Options::assets_dir},
          {"--analytics", &Options::analytics_file},   {"--trace", &Options::trace_file},
          {"--dump-state", &Options::dump_state_file}, {"--input", &Options::input_file},
          {"--record", &Options::record_file}};
      // This last branch also catches unknown names. The table maps each option to a pointer to
      // its member in Options, so a further path option needs just a row and a field.
      const auto it = paths.find(a);
      if (it == paths.end()) return fail("unknown option '" + a + "' (see --help)");
      if (!value(v) || v.empty()) return fail(a + " needs a path");
      o.*(it->second) = std::filesystem::path(v);
    }
  }
  if (o.no_draw) o.headless = true;
  // !o.level asks whether --level was given, not whether it is zero, so level 0 passes.
  if (o.bench && o.bench_plays_level() && !o.level)
    return fail("--bench " + o.bench_scene + " needs --level N");
  // What a run could never write is refused before it starts.
  if (o.no_draw && !o.screenshots.empty())
    return fail("--screenshot needs drawing (not --no-draw)");
  if (o.frames) {
    // A benchmark runs its warm-up frames before the --frames it times.
    const int64_t last = *o.frames + (o.bench ? bench::kWarmUpFrames : 0);
    // Frames count from 0, so --frames 60 ends with frame 59: "59:shot.png" passes and
    // "60:shot.png" is refused. In a benchmark the limit moves up by the warm-up frames.
    for (const auto* list : {&o.screenshots, &o.dump_states_at})
      for (const FrameFile& f : *list)
        if (f.frame >= last)
          return fail(f.file.string() + ": frame " + std::to_string(f.frame) +
                      " is past the last frame of --frames " + std::to_string(*o.frames));
  }
  return r;
}

DeviceFacts headless_device_facts(const Options& o) {
  struct Defaults {
    const char* os;
    const char* os_version;
    bool ipad;
    int display_w, display_h;
    double dpi;
  };
  // Indexed by DeviceKind: a laptop screen, a 6.1-inch phone and a 9.7-inch tablet held upright.
  static constexpr Defaults kDefaults[] = {
      {"windows", "10.0", false, 1920, 1080, 96},
      {"android", "13", false, 1080, 2340, 420},
      {"ios", "16.0", true, 1536, 2048, 264},
  };
  // The enum's value picks the row with no range check, so a new DeviceKind needs a row at the
  // matching place.
  const Defaults& d = kDefaults[static_cast<size_t>(o.device)];
  DeviceFacts f;
  f.kind = o.device;
  f.os = d.os;
  f.os_version = d.os_version;
  f.ipad = d.ipad;
  f.display_w = d.display_w;
  f.display_h = d.display_h;
  f.dpi_x = f.dpi_y = d.dpi;
  if (o.os) {
    f.os = *o.os;
    // ipad came from the device's row, so "--device tablet --os android" must clear it; "--device
    // phone --os ios" leaves it false.
    if (f.os != "ios") f.ipad = false;
  }
  // Only display_w is tested: parse_options sets both sides together, and code that fills Options
  // itself must do the same, since reading an empty display_h is undefined.
  if (o.display_w) {
    f.display_w = *o.display_w;
    f.display_h = *o.display_h;
  }
  if (o.dpi) f.dpi_x = f.dpi_y = *o.dpi;
  if (o.language) {
    f.language = *o.language;
    f.region = o.region.value_or("");
  }
  return f;
}

}  // namespace pp

/*
 * Reads and writes input scripts, text with one event per line. load_script reads a file up to a
 * size limit and hands it to parse_script, which turns lines into events or stops at the first bad
 * one with its line number. ScriptRecorder works the other way: it gathers events, and save sorts
 * them and writes them through format_event. Both directions take the event words and argument
 * counts from the table kTypes, so they share one grammar.
 */
#include "platform/app/script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/engine/number_text.h"
#include "platform/engine/report_file.h"

namespace pp {

namespace {

// Limits of what a script may say, checked before any number becomes an integer.
constexpr double kMaxFrame = 1e12;        // frames: about a thousand years at 30 per second
constexpr double kMaxWindowSide = 16384;  // pixels
constexpr double kMaxPointer = 1e6;       // window pixels, far off any screen
constexpr double kMaxTilt = 1;            // a device reads about -1 to 1 along each axis
// A script file: a recording of some hours of play, far short of what memory holds.
constexpr size_t kMaxScriptBytes = size_t{8} << 20;
constexpr double kMaxRewards = 1000;    // rewards earned at once

bool whole_in(double v, double lo, double hi) {
  return v >= lo && v <= hi && v == std::floor(v);
}

struct TypeName {
  ScriptEvent::Type type;
  const char* name;
  int numbers;  // numeric arguments after the name (a key counts separately)
  bool key;
};
// A new event type needs a row here: without one, find_type would not know its word, and type_of
// would fall back to the first row and write it as "down".
constexpr TypeName kTypes[] = {
    {ScriptEvent::Type::down, "down", 2, false},
    {ScriptEvent::Type::move, "move", 2, false},
    {ScriptEvent::Type::up, "up", 2, false},
    {ScriptEvent::Type::key, "key", 0, true},
    {ScriptEvent::Type::hold, "hold", 1, true},
    {ScriptEvent::Type::tilt, "tilt", 3, false},
    {ScriptEvent::Type::resize, "resize", 2, false},
    {ScriptEvent::Type::pause, "pause", 0, false},
    {ScriptEvent::Type::resume, "resume", 0, false},
    {ScriptEvent::Type::quit, "quit", 0, false},
    {ScriptEvent::Type::answer, "answer", 1, false},
    {ScriptEvent::Type::inspector, "inspector", 0, false},
    {ScriptEvent::Type::ad_interstitial, "ad_interstitial", 0, false},
    {ScriptEvent::Type::ad_video, "ad_video", 0, false},
    {ScriptEvent::Type::ad_frames, "ad_frames", 1, false},
    {ScriptEvent::Type::ad_close, "ad_close", 0, false},
    {ScriptEvent::Type::ad_reward, "ad_reward", 1, false},
};

const TypeName* find_type(const std::string& name) {
  for (const auto& t : kTypes)
    if (name == t.name) return &t;
  return nullptr;
}
const TypeName& type_of(ScriptEvent::Type type) {
  for (const auto& t : kTypes)
    if (t.type == type) return t;
  return kTypes[0];
}

}  // namespace

ScriptParse parse_script(const std::string& text) {
  ScriptParse r;
  std::istringstream in(text);
  std::string line;
  int line_number = 0;
  int64_t last_frame = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // Cut before the split into words, so the header line that save writes becomes blank and is
    // skipped, though still counted.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& msg) {
      r.error = "line " + std::to_string(line_number) + ": " + msg;
      r.events.clear();
      return r;
    };
    ScriptEvent e;
    double frame = 0;
    if (!parse_number(w[0], frame) || !whole_in(frame, 0, kMaxFrame))
      return fail("'" + w[0] + "' is not a frame number (0 to " + format_number(kMaxFrame) + ")");
    // Exact: the value is whole and at most 1e12, below the 2^53 up to which a double holds every
    // whole number.
    e.frame = static_cast<int64_t>(frame);
    if (e.frame < last_frame) return fail("frames must not go backwards");
    last_frame = e.frame;
    if (w.size() < 2) return fail("an event is missing after the frame number");
    const TypeName* t = find_type(w[1]);
    if (t == nullptr) return fail("unknown event '" + w[1] + "'");
    e.type = t->type;
    // Two words for frame and name, then the key and the numbers: hold expects 2 + 1 + 1 = 4
    // words. The exact match keeps the reads of w[next] below in range.
    const size_t expected = 2 + (t->key ? 1 : 0) + static_cast<size_t>(t->numbers);
    if (w.size() != expected)
      return fail("'" + w[1] + "' takes " + std::to_string(expected - 2) + " argument(s)");
    size_t next = 2;
    if (t->key && !key_from_name(w[next++], e.key)) return fail("unknown key '" + w[2] + "'");
    double* slots[] = {&e.a, &e.b, &e.c};
    for (int i = 0; i < t->numbers; ++i, ++next)
      if (!parse_number(w[next], *slots[i])) return fail("'" + w[next] + "' is not a number");
    switch (e.type) {
      case ScriptEvent::Type::hold:
        if (!whole_in(e.a, 1, kMaxFrame))
          return fail("a hold lasts a whole number of frames, 1 to " + format_number(kMaxFrame));
        break;
      case ScriptEvent::Type::ad_frames:
        if (!whole_in(e.a, 1, kMaxFrame))
          return fail("an advert stays up a whole number of frames, 1 to " +
                      format_number(kMaxFrame));
        break;
      case ScriptEvent::Type::ad_reward:
        if (!whole_in(e.a, 1, kMaxRewards))
          return fail("rewards are a whole number, 1 to " + format_number(kMaxRewards));
        break;
      case ScriptEvent::Type::resize:
        if (!whole_in(e.a, 1, kMaxWindowSide) || !whole_in(e.b, 1, kMaxWindowSide))
          return fail("a window size is a whole number of pixels, 1 to " +
                      format_number(kMaxWindowSide));
        break;
      case ScriptEvent::Type::down:
      case ScriptEvent::Type::move:
      case ScriptEvent::Type::up:
        if (std::fabs(e.a) > kMaxPointer || std::fabs(e.b) > kMaxPointer)
          return fail("a pointer position lies within " + format_number(kMaxPointer) + " pixels");
        break;
      // A tilt is clamped, not refused: 1.5 is taken as 1.
      case ScriptEvent::Type::tilt:
        // Held to what a device can read, as the desktop stand-in is.
        e.a = std::clamp(e.a, -kMaxTilt, kMaxTilt);
        e.b = std::clamp(e.b, -kMaxTilt, kMaxTilt);
        e.c = std::clamp(e.c, -kMaxTilt, kMaxTilt);
        break;
      default:
        break;
    }
    r.events.push_back(e);
  }
  return r;
}

ScriptParse load_script(const std::filesystem::path& file) {
  ScriptParse r;
  const std::string failed = "cannot read " + file.string() + ": ";
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    r.error = failed + "it is a folder";
    return r;
  }
  // Read in pieces up to a bound, so that an endless source (/dev/zero, a pipe that never
  // ends) is refused instead of filling memory.
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) {
    r.error = failed + std::strerror(errno);
    return r;
  }
  std::string text;
  char buffer[1 << 16];
  size_t n;
  // The size is tested before each append, so text passes the limit by at most one 64 KiB buffer,
  // which is enough to tell a file that is too long from one of exactly 8 MiB.
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0 && text.size() <= kMaxScriptBytes)
    text.append(buffer, n);
  const bool read_failed = std::ferror(in) != 0;
  // Saved at once, because fclose may change errno.
  const int why = errno;
  std::fclose(in);
  if (read_failed) {
    r.error = failed + std::strerror(why);
  } else if (text.size() > kMaxScriptBytes) {
    r.error = failed + "longer than " + std::to_string(kMaxScriptBytes >> 20) +
              " MiB, which no input script is";
  } else {
    r = parse_script(text);
  }
  return r;
}

std::string format_event(const ScriptEvent& e) {
  const TypeName& t = type_of(e.type);
  std::string s = std::to_string(e.frame) + " " + t.name;
  if (t.key) s += std::string(" ") + key_name(e.key);
  const double values[] = {e.a, e.b, e.c};
  // Prints only as many values as the row asks for, so the 1 that key_up stores for a short press
  // is not written.
  for (int i = 0; i < t.numbers; ++i) s += " " + format_number(values[i]);
  return s;
}

// The press only waits here, since its length is not known until key_up.
void ScriptRecorder::key_down(Key k, int64_t frame) {
  down_.emplace_back(k, frame);
}

void ScriptRecorder::key_up(Key k, int64_t frame) {
  const auto it =
      std::find_if(down_.begin(), down_.end(), [k](const auto& d) { return d.first == k; });
  // A release with no recorded press is ignored.
  if (it == down_.end()) return;
  ScriptEvent e;
  e.frame = it->second;
  e.key = k;
  // The event carries the press frame and a length of at least 1: a key pressed at 10 and released
  // at 10 or 11 gives "key", and released at 25 it gives a hold of 15.
  const int64_t frames = std::max<int64_t>(1, frame - it->second);
  e.type = frames == 1 ? ScriptEvent::Type::key : ScriptEvent::Type::hold;
  e.a = static_cast<double>(frames);
  events_.push_back(e);
  down_.erase(it);
}

// Keys still held are released at now_frame first, so calling this ends their presses. error may
// be null; on success it is set to an empty string.
bool ScriptRecorder::save(const std::filesystem::path& file, const std::string& header,
                          int64_t now_frame, std::string* error) {
  while (!down_.empty()) key_up(down_.front().first, now_frame);
  // key_up adds an event at release with the earlier press frame, so the list can be out of order,
  // which parse_script would refuse. A stable sort keeps events of one frame in the order they
  // were added.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  // The # comments out one line only, so header must not contain a line break.
  std::string text = "# " + header + "\n";
  for (const ScriptEvent& e : events_) text += format_event(e) + "\n";
  const std::string failure = write_report_file(file, text);
  if (error != nullptr) *error = failure;
  return failure.empty();
}

}  // namespace pp

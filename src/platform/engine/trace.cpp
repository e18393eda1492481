#include "platform/engine/trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/engine/number_text.h"

namespace pp {

namespace {
using Json = nlohmann::ordered_json;

// nlohmann writes 1234567890123.0 for a whole double and may not pick the shortest digits,
// so numbers are written here; the separators are those of Python's json module.
void append_json(std::string& out, const Json& v) {
  switch (v.type()) {
    case Json::value_t::object: {
      out += '{';
      const char* sep = "";
      for (const auto& [key, value] : v.items()) {
        out += sep;
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        append_json(out, value);
        sep = ", ";
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      const char* sep = "";
      for (const auto& value : v) {
        out += sep;
        append_json(out, value);
        sep = ", ";
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float: {
      const double d = v.get<double>();
      out += std::isfinite(d) ? format_number(d) : "null";  // JSON has no infinities
      return;
    }
    default:
      // Texts with broken UTF-8 are written with U+FFFD rather than throwing.
      out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
  }
}
}  // namespace

// ---- JSON lines ----

bool JsonLines::open(const std::filesystem::path& file) {
  out_.close();
  out_.clear();
  errno = 0;
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!out_.is_open()) failure_ = errno != 0 ? std::strerror(errno) : "cannot open";
  return out_.is_open();
}

void JsonLines::write(const nlohmann::ordered_json& fields) {
  if (!enabled()) return;
  Json line = {{"frame", *frame_}};
  for (const auto& [key, value] : fields.items()) line[key] = value;
  std::string text;
  append_json(text, line);
  text += '\n';
  // Flushed line by line so that a run that dies still leaves its report.
  errno = 0;
  out_ << text << std::flush;
  if (!out_ && failure_.empty()) failure_ = errno != 0 ? std::strerror(errno) : "write error";
}

// ---- Trace ----

void Trace::effect(std::string_view kind, nlohmann::ordered_json fields) {
  if (!enabled()) return;
  Json line = {{"kind", kind}};
  for (const auto& [key, value] : fields.items()) line[key] = value;
  lines_.write(line);
}

}  // namespace pp

/*
 * Converts doubles to text and back through to_chars and from_chars, which ignore the locale, so a
 * decimal-comma setting cannot change the result.
 */
#include "platform/engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace pp {

namespace {
constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}
}  // namespace

std::string format_number(double v) {
  char buf[64];
  std::to_chars_result r;
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < kExactIntegerLimit) {
    r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(v));
  } else {
    r = std::to_chars(buf, buf + sizeof buf, v);
  }
  // to_chars writes no terminating NUL, so r.ptr gives the length.
  return std::string(buf, r.ptr);
}

bool parse_number(std::string_view text, double& out) {
  std::string_view s = trim(text);
  // from_chars takes no leading '+', and must not see "+-5" as a number.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return false;
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars accepts "inf" and "nan", hence the finite check; on "12abc" it stops after "12",
  // short of the end.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  // A refused text leaves out untouched.
  out = v;
  return true;
}

}  // namespace pp

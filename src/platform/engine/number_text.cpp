#include "platform/engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    r = double_to_chars(buf, buf + sizeof buf, v);
  }
  return std::string(buf, r.ptr);
}

bool parse_number(std::string_view text, double& out) {
  std::string_view s = trim(text);
  // from_chars takes no leading '+', and must not see "+-5" as a number.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  if (s.empty()) return false;
  double v = 0;
  const auto r = double_from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

namespace {
std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}
}  // namespace

// The shortest digits that read back exactly, then the shorter of the fixed and the
// scientific form (fixed on a tie), as std::to_chars does.
std::to_chars_result portable_to_chars(char* first, char* last, double v) {
  const std::string sign = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return put(first, last, sign + "nan");
  if (std::isinf(v)) return put(first, last, sign + "inf");
  if (v == 0) return put(first, last, sign + "0");
  char buf[320];  // the widest whole double, 309 digits
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    if (std::strtod(buf, nullptr) == std::fabs(v)) break;
  }
  // buf is "d.ddde+XX": the digits without trailing zeros, and the exponent.
  const char* e = std::strchr(buf, 'e');
  std::string digits;
  for (const char* c = buf; c < e; ++c)
    if (*c != '.') digits += *c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exp = std::atoi(e + 1);
  const int n = static_cast<int>(digits.size());

  std::string sci = digits.substr(0, 1);
  if (n > 1) sci += "." + digits.substr(1);
  const int mag = exp < 0 ? -exp : exp;
  sci += std::string(exp < 0 ? "e-" : "e+") + (mag < 10 ? "0" : "") + std::to_string(mag);

  std::string fixed;
  if (exp >= n - 1) {
    // A whole number: its exact digits, which are as many as the zero-padded shortest ones.
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
    fixed = buf;
  } else if (exp >= 0) {
    fixed = digits.substr(0, static_cast<size_t>(exp + 1)) + "." + digits.substr(static_cast<size_t>(exp + 1));
  } else {
    fixed = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
  }
  return put(first, last, sign + (fixed.size() <= sci.size() ? fixed : sci));
}

// strtod on a copy, refusing what std::from_chars refuses: leading spaces and '+', and hex
// (from_chars reads "0x1p3" as 0 followed by other text).
std::from_chars_result portable_from_chars(const char* first, const char* last, double& out) {
  const std::string text(first, last);
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
    return {first, std::errc::invalid_argument};
  const size_t body = text[0] == '-' ? 1 : 0;
  if (text.size() > body + 1 && text[body] == '0' && (text[body + 1] == 'x' || text[body + 1] == 'X')) {
    out = body ? -0.0 : 0.0;
    return {first + body + 1, std::errc()};
  }
  if (body < text.size() && std::isspace(static_cast<unsigned char>(text[body])))
    return {first, std::errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {ptr, std::errc::result_out_of_range};
  out = v;
  return {ptr, std::errc()};
}

// The standard's own where the library has them (the browser build's has not).
std::to_chars_result double_to_chars(char* first, char* last, double v) {
#ifdef __EMSCRIPTEN__
  return portable_to_chars(first, last, v);
#else
  return std::to_chars(first, last, v);
#endif
}

std::from_chars_result double_from_chars(const char* first, const char* last, double& out) {
#ifdef __EMSCRIPTEN__
  return portable_from_chars(first, last, out);
#else
  return std::from_chars(first, last, out);
#endif
}


}  // namespace pp

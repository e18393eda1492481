#include "platform/engine/store.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/engine/number_text.h"

namespace pp {

namespace {
namespace fs = std::filesystem;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the UTF-8 sequence at s[i]. A broken sequence gives U+FFFD and is consumed up to
// the first byte that cannot continue it (the "maximal subpart" rule that most decoders
// follow), so each broken sequence costs one replacement.
struct Decoded {
  char32_t code_point;
  size_t length;
  bool valid;
};

Decoded decode_utf8(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1, true};
  int continuation;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  char32_t cp;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuation = 1;
    cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuation = 2;
    cp = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuation = 3;
    cp = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {kReplacement, 1, false};
  }
  for (int k = 1; k <= continuation; ++k) {
    const size_t at = i + static_cast<size_t>(k);
    if (at >= s.size()) return {kReplacement, static_cast<size_t>(k), false};
    const unsigned char b = byte(at);
    const unsigned char lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
    if (b < lo || b > hi) return {kReplacement, static_cast<size_t>(k), false};
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return {cp, static_cast<size_t>(continuation) + 1, true};
}

// A save file is text: no NUL bytes and well-formed UTF-8.
bool is_text(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decode_utf8(s, i);
    if (!d.valid || d.code_point == 0) return false;
    i += d.length;
  }
  return true;
}

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool valid_name(const std::string& name) {
  return !name.empty() && name.find_first_of("=[]\r\n") == std::string::npos &&
         trim(name).size() == name.size();
}

// ---- Text values: quoted, with escapes, on one line ----

// Characters written as a backslash and a letter: {character, letter}.
constexpr std::pair<char, char> kEscapes[] = {
    {'\\', '\\'}, {'"', '"'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}};

char escape_letter(char c) {
  for (const auto& [character, letter] : kEscapes) {
    if (c == character) return letter;
  }
  return '\0';
}

// The character that a one-letter escape stands for; '\0' when there is none.
char simple_escape(char letter) {
  for (const auto& [character, l] : kEscapes) {
    if (letter == l) return character;
  }
  return '\0';
}

std::string quote(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (escape_letter(ch) != '\0') {
      out += '\\';
      out += escape_letter(ch);
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes quote(); an escape it does not know stays as written.
std::string unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const char e = i + 1 < s.size() && s[i] == '\\' ? s[i + 1] : '\0';
    if (simple_escape(e) != '\0') {
      out += simple_escape(e);
      i += 1;
    } else if (e == 'x' && i + 3 < s.size() && hex_digit(s[i + 2]) >= 0 &&
               hex_digit(s[i + 3]) >= 0) {
      out += static_cast<char>(hex_digit(s[i + 2]) * 16 + hex_digit(s[i + 3]));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The text of a value: one pair of surrounding quotes stripped, and then its escapes.
std::string value_text(std::string_view raw) {
  const std::string_view v = trim(raw);
  const bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
  return quoted ? unescape(v.substr(1, v.size() - 2)) : std::string(v);
}

bool read_whole(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::FILE* open_for_writing(const fs::path& p) {
#ifdef _WIN32
  return _wfopen(p.c_str(), L"wb");
#else
  return std::fopen(p.c_str(), "wb");
#endif
}

bool sync_file(std::FILE* f) {
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Makes the rename itself durable. Best effort: some file systems cannot sync a folder, and
// by now the new file is in place.
void sync_folder(const fs::path& dir) {
#ifndef _WIN32
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
#else
  (void)dir;
#endif
}
}  // namespace

// ---- Opening and reading ----

SaveStore::SaveStore(fs::path dir) : dir_(std::move(dir)) {}

void SaveStore::open(const std::string& file) {
  const bool closed_cleanly = !open_ || close();
  sections_.assign(1, Section{});
  file_ = dir_ / file;
  open_ = true;
  ++loads_;
  dirty_ = damaged_ = read_failed_ = false;
  if (closed_cleanly) error_.clear();  // else the failed write-back stays reported

  std::error_code ec;
  const fs::file_status status = fs::status(file_, ec);
  if (status.type() == fs::file_type::not_found) return;  // a fresh start: all defaults
  std::string text;
  if (!fs::is_regular_file(status) || !read_whole(file_, text)) {
    read_failed_ = true;
    error_ = file_.string() + " cannot be read; it is left as it is and changes are not saved";
    return;
  }
  if (!is_text(text)) {
    damaged_ = true;
    error_ = file_.string() + " is not a text file; it reads as empty and is kept as " +
             file_.string() + ".damaged when the store is next saved";
    return;
  }
  parse(text);
}

void SaveStore::parse(const std::string& text) {
  // A byte-order mark (editors on Windows add one) would hide the first header.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                         : text);
  std::string raw;
  Section* current = &sections_[0];
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string_view line = trim(raw);
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      const std::string name(trim(line.substr(1, line.size() - 2)));
      if (!name.empty()) {
        current = &section_named(name);  // a repeated header continues its section
        continue;
      }
    }
    const auto eq = line.find('=');
    const std::string key =
        eq == std::string_view::npos ? "" : std::string(trim(line.substr(0, eq)));
    if (key.empty() || key.front() == ';' || key.front() == '#') {
      current->entries.push_back({"", "", raw});
    } else {
      current->entries.push_back({key, std::string(line.substr(eq + 1)), raw});
    }
  }
}

SaveStore::Section& SaveStore::section_named(const std::string& name) {
  const auto found = std::find_if(sections_.begin() + 1, sections_.end(),
                                  [&](const Section& s) { return s.name == name; });
  return found != sections_.end() ? *found : sections_.emplace_back(Section{name, {}});
}

const SaveStore::Entry* SaveStore::find(const std::string& section, const std::string& key) const {
  for (const auto& s : sections_) {
    if (s.name != section) continue;
    for (const auto& e : s.entries) {
      if (e.key == key && !key.empty()) return &e;
    }
  }
  return nullptr;
}

SaveStore::Entry* SaveStore::find(const std::string& section, const std::string& key) {
  return const_cast<Entry*>(std::as_const(*this).find(section, key));
}

double SaveStore::read_real(const std::string& section, const std::string& key, double def) const {
  const Entry* e = find(section, key);
  double v;
  return e != nullptr && pp::parse_number(value_text(e->value), v) ? v : def;
}

std::string SaveStore::read_string(const std::string& section, const std::string& key,
                                   const std::string& def) const {
  const Entry* e = find(section, key);
  return e != nullptr ? value_text(e->value) : def;
}

bool SaveStore::key_exists(const std::string& section, const std::string& key) const {
  return find(section, key) != nullptr;
}

// ---- Writing ----

void SaveStore::write_real(const std::string& section, const std::string& key, double value) {
  set(section, key, pp::format_number(value));
}

void SaveStore::write_string(const std::string& section, const std::string& key,
                             const std::string& value) {
  set(section, key, quote(value));
}

void SaveStore::set(const std::string& section, const std::string& key, std::string value) {
  if (!open_) {
    error_ = "write of [" + section + "] " + key + " refused: the store is not open";
    return;
  }
  if (!valid_name(section) || !valid_name(key)) {
    error_ = "write of [" + section + "] " + key + " refused: not a valid name";
    return;
  }
  if (Entry* e = find(section, key)) {
    if (trim(e->value) == value) return;
    e->value = std::move(value);
    e->line.clear();
  } else {
    section_named(section).entries.push_back({key, std::move(value), ""});
  }
  dirty_ = true;
}

void SaveStore::delete_key(const std::string& section, const std::string& key) {
  for (auto& s : sections_) {
    if (s.name != section) continue;
    for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
      if (!key.empty() && it->key == key) {
        s.entries.erase(it);
        dirty_ = true;
        return;
      }
    }
  }
}

std::string SaveStore::render() const {
  std::string out;
  for (const auto& s : sections_) {
    if (&s != &sections_[0]) out += "[" + s.name + "]\n";
    for (const auto& e : s.entries) {
      out += e.key.empty() || !e.line.empty() ? e.line : e.key + "=" + e.value;
      out += '\n';
    }
  }
  return out;
}

// ---- Writing back ----

bool SaveStore::close() {
  if (!open_) return true;
  const bool ok = !dirty_ || write_back();
  if (dirty_ && ok) ++writes_;
  sections_.clear();
  open_ = dirty_ = damaged_ = read_failed_ = false;
  return ok;
}

bool SaveStore::step(WriteStep which, const std::string& what,
                     const std::function<bool()>& action) {
  bool ok;
  if (injected_failure_ == which) {
    ok = false;
    errno = EIO;
  } else {
    ok = action();
  }
  if (!ok) error_ = what + ": " + std::strerror(errno) + "; " + file_.string() + " is unchanged";
  return ok;
}

bool SaveStore::write_temp(const fs::path& temp, const std::string& text) {
  std::FILE* f = nullptr;
  if (!step(WriteStep::create, "cannot create " + temp.string(), [&] {
        f = open_for_writing(temp);
        return f != nullptr;
      })) {
    return false;
  }
  const std::string cannot_write = "cannot write " + temp.string();
  const bool written =
      step(WriteStep::write, cannot_write,
           [&] { return std::fwrite(text.data(), 1, text.size(), f) == text.size(); }) &&
      step(WriteStep::flush, cannot_write, [&] { return std::fflush(f) == 0; }) &&
      step(WriteStep::sync, "cannot sync " + temp.string(), [&] { return sync_file(f); });
  // The file is closed whatever happened; its result counts only when all else went well.
  const bool closed = std::fclose(f) == 0;
  if (written && step(WriteStep::close, "cannot close " + temp.string(), [&] { return closed; })) {
    return true;
  }
  std::error_code ignored;
  fs::remove(temp, ignored);
  return false;
}

bool SaveStore::write_back() {
  if (read_failed_) {
    error_ = file_.string() + " could not be read, so it is not overwritten";
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    error_ = "cannot create folder " + dir_.string() + ": " + ec.message();
    return false;
  }
  if (damaged_) {
    fs::path kept = file_;
    kept += ".damaged";
    fs::copy_file(file_, kept, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error_ = "cannot keep the damaged " + file_.string() + " as " + kept.string() + ": " +
               ec.message();
      return false;
    }
  }
  fs::path temp = file_;
  temp += ".tmp";
  if (!write_temp(temp, render())) return false;
  if (!step(WriteStep::rename, "cannot replace " + file_.string(), [&] {
        fs::rename(temp, file_, ec);
        errno = ec.value();
        return !ec;
      })) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  sync_folder(dir_);
  return true;
}

bool SaveStore::remove(const std::string& file) {
  const fs::path target = dir_ / file;
  if (open_ && target == file_) {
    sections_.assign(1, Section{});
    dirty_ = damaged_ = read_failed_ = false;
  }
  std::error_code ec;
  fs::remove(target, ec);
  if (ec) {
    error_ = "cannot delete " + target.string() + ": " + ec.message();
    return false;
  }
  return true;
}

// ---- Numbers ----

std::string SaveStore::format_number(double v) {
  return pp::format_number(v);
}

bool SaveStore::parse_number(const std::string& text, double& out) {
  return pp::parse_number(text, out);
}

// ---- Digest ----

std::string md5_utf16(const std::string& utf8) {
  std::string units;  // UTF-16LE bytes
  units.reserve(utf8.size() * 2);
  const auto put = [&](char32_t unit) {
    units += static_cast<char>(unit & 0xFF);
    units += static_cast<char>((unit >> 8) & 0xFF);
  };
  for (size_t i = 0; i < utf8.size();) {
    const Decoded d = decode_utf8(utf8, i);
    i += d.length;
    if (d.code_point < 0x10000) {
      put(d.code_point);
    } else {
      const char32_t v = d.code_point - 0x10000;
      put(0xD800 + (v >> 10));
      put(0xDC00 + (v & 0x3FF));
    }
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(units.data(), units.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int k = 0; k < length; ++k) {
    out += kHex[digest[k] >> 4];
    out += kHex[digest[k] & 0xF];
  }
  return out;
}

}  // namespace pp

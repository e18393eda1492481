#include "platform/engine/store.h"

#include "platform/engine/report_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/md5.h"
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

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Editors on Windows add a byte-order mark; one saved by such an editor and then by another
// may carry several.
std::string_view without_byte_order_marks(std::string_view s) {
  while (s.starts_with(kByteOrderMark)) s.remove_prefix(kByteOrderMark.size());
  return s;
}

// Lines of text: no NUL bytes (UTF-16 and UTF-32 have them in every ASCII character), and no
// UTF-16 byte-order mark. A UTF-8 byte-order mark says the file is UTF-8, so a NUL byte after
// one is a stray byte like any other. Bytes that are not UTF-8 are no reason: they cost at
// most the value they stand in.
bool is_text(std::string_view s) {
  if (s.starts_with(kByteOrderMark)) return true;
  return s.find('\0') == std::string_view::npos && !s.starts_with("\xFF\xFE") &&
         !s.starts_with("\xFE\xFF");
}

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A name that reads back as itself: no NUL byte (a file holding one may read as not text),
// nothing that makes a line a header or splits it, no spaces at the ends (they are trimmed).
bool valid_name(const std::string& name) {
  return !name.empty() && name.find_first_of("=[]\r\n") == std::string::npos &&
         name.find('\0') == std::string::npos && trim(name).size() == name.size();
}

// A key line that starts with ';' or '#' is a comment, and a mark at the start of a line is
// dropped.
bool valid_key(const std::string& key) {
  return valid_name(key) && key.front() != ';' && key.front() != '#' &&
         !key.starts_with(kByteOrderMark);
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

// ---- Files, always relative to the save folder and never through a link ----

// A file descriptor that closes itself.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

std::string reason() {
  return std::strerror(errno);
}

// A name that stays in the folder: no separator, not "." or "..".
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool read_all(int fd, std::string& out) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n > 0) {
      out.append(buffer, static_cast<size_t>(n));
    } else if (errno != EINTR) {
      return false;
    }
  }
}

// The kind of `name` in the folder, the name itself and not what a link points to; 0 when
// it does not exist.
mode_t kind_of(int dir_fd, const std::string& name) {
  struct stat st {};
  return ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? st.st_mode & S_IFMT : 0;
}

std::vector<std::string> names_in(int dir_fd) {
  std::vector<std::string> names;
  const int fd = ::dup(dir_fd);
  DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
  if (d == nullptr) {
    if (fd >= 0) ::close(fd);
    return names;
  }
  ::rewinddir(d);
  while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
  ::closedir(d);
  return names;
}

// Renames within the folder, failing with EEXIST rather than replacing what is there.
bool rename_no_replace(int dir_fd, const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
  // A page's files are its own (no other process shares them) and it has no hard links: a
  // look first cannot race.
  struct stat st;
  if (::fstatat(dir_fd, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(dir_fd, from.c_str(), dir_fd, to.c_str()) == 0;
#else
  if (::renameat2(dir_fd, from.c_str(), dir_fd, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  // File systems without that flag: a hard link never replaces either.
  if (::linkat(dir_fd, from.c_str(), dir_fd, to.c_str(), 0) != 0) return false;
  ::unlinkat(dir_fd, from.c_str(), 0);
  return true;
#endif
}

// Makes renames durable. Best effort: some file systems cannot sync a folder.
void sync_folder(int dir_fd) {
  ::fsync(dir_fd);
}

// Temporary files: "<file>.tmp.<process>.<count>", unique among the processes sharing the
// folder; one left by a killed process is deleted once it is surely stale.
std::string temp_prefix(const std::string& file) {
  return file + ".tmp.";
}

std::string temp_name(const std::string& file) {
  static std::atomic<unsigned> count{0};
  return temp_prefix(file) + std::to_string(::getpid()) + "." + std::to_string(count++);
}

void remove_stale_temps(int dir_fd, const std::string& file) {
  constexpr std::time_t kStaleSeconds = 600;
  const std::time_t now = std::time(nullptr);
  for (const std::string& name : names_in(dir_fd)) {
    struct stat st {};
    if (name.starts_with(temp_prefix(file)) &&
        ::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_mtime + kStaleSeconds < now) {
      ::unlinkat(dir_fd, name.c_str(), 0);
    }
  }
}

// Set-aside copies of a damaged file: "<file>.damaged" is number 0, "<file>.damaged.N" number
// N; a new copy takes the number after the highest, so the numbers tell the age. Numbers
// past kLargestDamagedNumber (put there by hand) count as that number: they still count
// towards the copies kept, and the numbering goes on past them.
using DamagedNumber = std::uint64_t;
constexpr DamagedNumber kLargestDamagedNumber = 1'000'000'000'000'000'000ULL;

std::string damaged_name(const std::string& file, DamagedNumber number) {
  return file + ".damaged" + (number == 0 ? "" : "." + std::to_string(number));
}

std::optional<DamagedNumber> damaged_number(const std::string& file, std::string_view name) {
  const std::string base = file + ".damaged";
  if (!name.starts_with(base)) return std::nullopt;
  name.remove_prefix(base.size());
  if (name.empty()) return 0;
  if (name.size() < 2 || name[0] != '.' || name[1] < '1' || name[1] > '9') return std::nullopt;
  name.remove_prefix(1);
  if (name.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  DamagedNumber n = 0;
  const bool too_large =
      std::from_chars(name.data(), name.data() + name.size(), n).ec == std::errc::result_out_of_range;
  return too_large ? kLargestDamagedNumber : std::min(n, kLargestDamagedNumber);
}

}  // namespace

// ---- Opening and reading ----

namespace {

// What tells one version of the file from another without reading it. A file replaced by a
// rename has a new inode; one edited in place a new size or change time. Nothing, or not a
// regular file, when the name holds none.
std::optional<SaveStore::FileStamp> stamp_of(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return SaveStore::FileStamp{st.st_dev,           st.st_ino,           st.st_size,
                              st.st_mtim.tv_sec,   st.st_mtim.tv_nsec,  st.st_ctim.tv_sec,
                              st.st_ctim.tv_nsec};
}

}  // namespace

SaveStore::SaveStore(fs::path dir) : dir_(std::move(dir)) {}

bool SaveStore::cache_is_current() const {
  if (!cache_ || cache_->name != name_) return false;
  struct stat st {};
  if (::fstatat(AT_FDCWD, file_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT && !cache_->stamp;
  return cache_->stamp && stamp_of(st) == cache_->stamp;
}

void SaveStore::clear_contents() {
  sections_.assign(1, Section{});
  section_index_.clear();
  byte_order_mark_ = false;
  dirty_ = false;
  damaged_text_.reset();
  read_failure_.clear();
}

void SaveStore::open(const std::string& file) {
  const bool closed_cleanly = !open_ || close();
  name_ = file;
  file_ = dir_ / file;
  open_ = true;
  ++loads_;
  if (closed_cleanly) error_.clear();  // else the failed write-back stays reported
  if (plain_name(file) && cache_is_current()) {
    dirty_ = false;
    return;  // the copy in memory is the file on disk
  }
  clear_contents();
  cache_.reset();
  ++file_reads_;

  const std::string kept_as_is = "; it is left as it is and changes are not saved";
  if (!plain_name(file)) {
    error_ = read_failure_ =
        file_.string() + " is not a file name inside " + dir_.string() + kept_as_is;
    return;
  }
  // Non-blocking, so that a pipe put in place of the file cannot stall the game.
  const Fd fd(::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok() && errno == ENOENT) {  // a fresh start: all defaults
    cache_ = Cache{name_, std::nullopt};
    return;
  }
  struct stat st {};
  std::string text;
  if (!fd.ok() && errno == ELOOP) {
    error_ = file_.string() + " is a link, which is not followed" + kept_as_is;
  } else if (!fd.ok() || ::fstat(fd.get(), &st) != 0) {
    error_ = file_.string() + " cannot be read: " + reason() + kept_as_is;
  } else if (!S_ISREG(st.st_mode)) {
    error_ = file_.string() + " is not a regular file" + kept_as_is;
  } else if (!read_all(fd.get(), text)) {
    error_ = file_.string() + " cannot be read: " + reason() + kept_as_is;
  } else if (!is_text(text)) {
    error_ = file_.string() + " is not a text file; it reads as empty and is set aside when the " +
             "store is next saved";
    damaged_text_ = std::move(text);
    return;
  } else {
    parse(text);
    cache_ = Cache{name_, stamp_of(st)};
    return;
  }
  read_failure_ = error_;
}

void SaveStore::parse(std::string_view text) {
  // A byte-order mark would hide the first header.
  byte_order_mark_ = text.starts_with(kByteOrderMark);
  text = without_byte_order_marks(text);
  size_t current = 0;  // index in sections_
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);

    // A mark may also stand at the start of a line (files joined together, or a blank line
    // put before it); it is no part of a header or a key.
    const std::string_view line = trim(without_byte_order_marks(trim(raw)));
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      const std::string name(trim(line.substr(1, line.size() - 2)));
      if (!name.empty()) {
        // A repeated header continues its section.
        current = static_cast<size_t>(&section_named(name) - sections_.data());
        continue;
      }
    }
    const auto eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
    auto& entries = sections_[current].entries;
    if (key.empty() || key.front() == ';' || key.front() == '#') {
      entries.push_back({"", "", std::string(raw)});
    } else {
      entries.push_back({std::string(key), std::string(line.substr(eq + 1)), std::string(raw)});
    }
  }
}

SaveStore::Section& SaveStore::section_named(const std::string& name) {
  const auto [it, added] = section_index_.try_emplace(name, sections_.size());
  if (added) sections_.push_back(Section{name, {}});
  return sections_[it->second];
}

const SaveStore::Section* SaveStore::find_section(const std::string& name) const {
  const auto it = section_index_.find(name);
  return it != section_index_.end() ? &sections_[it->second] : nullptr;
}

const SaveStore::Entry* SaveStore::find(const std::string& section, const std::string& key) const {
  const Section* s = find_section(section);
  if (s == nullptr || key.empty()) return nullptr;
  for (const auto& e : s->entries) {
    if (e.key == key) return &e;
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

std::optional<std::string> SaveStore::take_notice() {
  return std::exchange(notice_, std::nullopt);
}

// ---- Writing ----

void SaveStore::write_real(const std::string& section, const std::string& key, double value) {
  // No text of NaN or infinity reads back as that number; the key keeps what it holds.
  if (!std::isfinite(value)) {
    error_ = "write of [" + section + "] " + key + " refused: " + pp::format_number(value) +
             " is not a finite number";
    return;
  }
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
  if (!valid_name(section) || !valid_key(key)) {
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
  const auto it = section_index_.find(section);
  if (it == section_index_.end() || key.empty()) return;
  // Every copy of the key goes: a hand-edited file may hold it twice, and the second would
  // come back as the key's value.
  if (std::erase_if(sections_[it->second].entries, [&](const Entry& e) { return e.key == key; }) > 0)
    dirty_ = true;
}

std::string SaveStore::render() const {
  std::string out(byte_order_mark_ ? kByteOrderMark : "");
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
  // The copy is kept for the next open() while it is what the file holds: read cleanly, and
  // either unchanged or written back. Anything else is read again.
  if (!ok || !read_failure_.empty() || (damaged_text_ && !dirty_)) cache_.reset();
  if (cache_) {
    dirty_ = false;
    damaged_text_.reset();
  } else {
    clear_contents();
  }
  open_ = false;
  return ok;
}

bool SaveStore::step(WriteStep which, const std::string& what,
                     const std::function<bool()>& action) {
  bool ok;
  if (injected_failure_ == which) {
    ok = false;
    errno = injected_errno_;
  } else {
    ok = action();
  }
  if (!ok) error_ = what + ": " + reason() + "; " + file_.string() + " is unchanged";
  return ok;
}

std::optional<std::string> SaveStore::write_temp(int dir_fd, const std::string& text,
                                                 bool setting_aside) {
  std::string temp;
  Fd fd;
  if (!step(WriteStep::create, "cannot create a temporary file in " + dir_.string(), [&] {
        // O_EXCL: a name that exists, a link above all, is never opened; take the next one.
        do {
          temp = temp_name(name_);
          fd.reset(::openat(dir_fd, temp.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        } while (!fd.ok() && errno == EEXIST);
        return fd.ok();
      })) {
    return std::nullopt;
  }
  const std::string temp_path = (dir_ / temp).string();
  const WriteStep write_step = setting_aside ? WriteStep::set_aside : WriteStep::write;
  // A test's full disk while setting aside strikes halfway, leaving a partial file to clean up.
  if (setting_aside && injected_failure_ == write_step) {
    write_all(fd.get(), std::string_view(text).substr(0, text.size() / 2));
  }
  const bool written =
      step(write_step, "cannot write " + temp_path, [&] { return write_all(fd.get(), text); }) &&
      step(WriteStep::sync, "cannot sync " + temp_path, [&] { return ::fsync(fd.get()) == 0; });
  // The file is closed whatever happened; its result counts only when all else went well.
  const bool closed = ::close(fd.release()) == 0;
  const int close_errno = errno;
  if (written && step(WriteStep::close, "cannot close " + temp_path, [&] {
        errno = close_errno;
        return closed;
      })) {
    return temp;
  }
  ::unlinkat(dir_fd, temp.c_str(), 0);
  return std::nullopt;
}

bool SaveStore::set_aside(int dir_fd) {
  const std::string& damaged = *damaged_text_;
  // The copies there are, by number; links and folders that carry such a name only take up
  // their number.
  struct Copy {
    DamagedNumber number;
    std::string name;
    bool operator<(const Copy& o) const { return std::tie(number, name) < std::tie(o.number, o.name); }
  };
  std::vector<Copy> copies;
  DamagedNumber next = 0;
  for (const std::string& name : names_in(dir_fd)) {
    const std::optional<DamagedNumber> n = damaged_number(name_, name);
    if (!n) continue;
    next = std::max(next, *n + 1);
    if (kind_of(dir_fd, name) == S_IFREG) copies.push_back({*n, name});
  }
  std::sort(copies.begin(), copies.end());

  std::string kept;
  std::string newest;
  if (!copies.empty()) {
    const Fd fd(::openat(dir_fd, copies.back().name.c_str(),
                         O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.ok() && read_all(fd.get(), newest) && newest == damaged) {
      kept = copies.back().name;  // set aside before: once is enough
    }
  }
  const std::string cannot_keep = "cannot set the damaged " + file_.string() + " aside: ";
  if (kept.empty()) {
    const std::optional<std::string> temp = write_temp(dir_fd, damaged, true);
    if (!temp) {
      error_ = cannot_keep + error_;
      return false;
    }
    // Another copy of the game may take a number first; then take the next.
    for (;; ++next) {
      kept = damaged_name(name_, next);
      if (rename_no_replace(dir_fd, *temp, kept)) break;
      if (errno != EEXIST) {
        error_ = cannot_keep + "cannot rename to " + kept + ": " + reason() + "; " +
                 file_.string() + " is unchanged";
        ::unlinkat(dir_fd, temp->c_str(), 0);
        return false;
      }
    }
    sync_folder(dir_fd);  // the copy is in place before the file it keeps is replaced
    copies.push_back({next, kept});
  }

  std::string dropped;
  for (size_t i = 0; i + kKeptDamagedCopies < copies.size(); ++i) {
    const std::string& old = copies[i].name;
    if (::unlinkat(dir_fd, old.c_str(), 0) == 0) dropped += (dropped.empty() ? "" : ", ") + old;
  }
  notice_ =
      "Your saved progress could not be read, so the game starts afresh; the old file is "
      "kept as " +
      (dir_ / kept).string() + ".";
  if (!dropped.empty()) {
    *notice_ += " Only the newest " + std::to_string(kKeptDamagedCopies) +
                " such copies are kept; deleted: " + dropped + ".";
  }
  return true;
}

bool SaveStore::write_back() {
  if (!read_failure_.empty()) {
    error_ = read_failure_;
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    error_ = "cannot create folder " + dir_.string() + ": " + ec.message();
    return false;
  }
  const Fd dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.ok()) {
    error_ = "cannot open folder " + dir_.string() + ": " + reason();
    return false;
  }
  remove_stale_temps(dir.get(), name_);
  if (damaged_text_ && !set_aside(dir.get())) return false;
  const std::optional<std::string> temp = write_temp(dir.get(), render(), false);
  if (!temp) return false;
  // A link put there since open(): renaming over it would replace it; leave it as it is.
  const bool is_link = kind_of(dir.get(), name_) == S_IFLNK;
  if (is_link) error_ = file_.string() + " is a link, which is not followed; it is left as it is";
  if (is_link || !step(WriteStep::rename, "cannot replace " + file_.string(), [&] {
        return ::renameat(dir.get(), temp->c_str(), dir.get(), name_.c_str()) == 0;
      })) {
    ::unlinkat(dir.get(), temp->c_str(), 0);
    return false;
  }
  sync_folder(dir.get());
  struct stat st {};
  const bool stamped = ::fstatat(dir.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  cache_ = Cache{name_, stamped ? stamp_of(st) : std::nullopt};
  if (!cache_->stamp) cache_.reset();
  return true;
}

bool SaveStore::remove(const std::string& file) {
  const fs::path target = dir_ / file;
  if (!plain_name(file)) {
    error_ = "cannot delete " + target.string() + ": not a file name inside " + dir_.string();
    return false;
  }
  if (open_ && file == name_) clear_contents();
  cache_.reset();
  // unlink removes a link itself, never what it points to.
  if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
    error_ = "cannot delete " + target.string() + ": " + reason();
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
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const uint8_t byte : md5(units)) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

}  // namespace pp

#pragma once
// The save store: INI files in the application's private folder.
//
// open() reads the whole file once; reads and writes work on that copy; close() writes it
// back when something changed. The copy stays in memory between accesses: open() reads the
// file again only when it changed on disk (another inode, size, modification or change time,
// to the nanosecond the file system keeps). Writing back never leaves a damaged file: the text goes to a
// temporary file of its own (a fresh name, created exclusively, so copies of the game writing
// at once never share one), every write and the close are checked, the file is synced and
// renamed over the old one, and the folder is synced. On any failure the old file stays and
// close() returns false with last_error(), which carries the system's reason. Keys the game
// does not know are kept.
//
// Nothing outside the folder is ever written: files are opened relative to the folder and
// links are never followed. A save file that is a link is neither read nor replaced.
//
// The file: `[Section]` headers and `key=value` lines; names are case-sensitive; lines end in
// LF, CRLF or CR (they are written back with LF). Numbers are written bare, texts in double
// quotes with C-style escapes inside (\\ \" \n \r \t and \xHH for other control characters),
// so every text fits on one line and reads back the same. Lines the store does not
// understand (comments, junk) are written back as they were, and so are bytes that are not
// UTF-8: a text holding them reads back with those bytes, a number holding them is not a
// number. Byte-order marks at the start of the file or of a line are read past, and one at
// the start is written back. A file that cannot be read as lines of text (NUL bytes without
// that mark, UTF-16) reads as empty;
// before it is replaced it is set aside under a fresh name (data.ini.damaged, then
// data.ini.damaged.1, .2 ...; the newest few are kept) and a notice for the player says so.
// A file that exists but cannot be read is never overwritten.
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pp {

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dir);
  const std::filesystem::path& dir() const { return dir_; }

  // `file` is a plain name inside the folder. Opening while open closes (writes back) first.
  void open(const std::string& file = "data.ini");
  bool is_open() const { return open_; }
  // The default when the key is missing, or (for numbers) when its text is not a number as a
  // whole. An unreadable file reads as empty.
  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  bool key_exists(const std::string& section, const std::string& key) const;
  // Writing the value a key already holds changes nothing. Writes while closed, names that
  // cannot stand in the file (empty, padded, or with NUL, '=', ']', '[' or a line break; keys
  // starting with ';' or '#', which read as comments) and NaN or infinity (no text reads back
  // as them) are refused with last_error(), and the key keeps what it held.
  void write_real(const std::string& section, const std::string& key, double value);
  void write_string(const std::string& section, const std::string& key, const std::string& value);
  void delete_key(const std::string& section, const std::string& key);
  // Writes back when changed; false (old file kept) when that failed. The store is closed
  // afterwards either way.
  bool close();
  // Deletes the file; false when it existed and could not be removed. Removing the open
  // file also empties the open copy.
  bool remove(const std::string& file = "data.ini");
  // Why the last close() or remove() failed, or what was wrong with the file at open().
  const std::string& last_error() const { return error_; }
  // What the player must be told although nothing failed: that the save could not be read
  // and where the old file was set aside. Set by a close() that set a file aside; the owner
  // takes it after close() and shows it without pausing the game. Empty once taken.
  std::optional<std::string> take_notice();

  // How many set-aside copies of a damaged file are kept; older ones are deleted.
  static constexpr int kKeptDamagedCopies = 5;

  // Formats a number so that reading it back gives the same double.
  static std::string format_number(double v);
  // Strict: the whole text must be a number.
  static bool parse_number(const std::string& text, double& out);

  // Accesses opened (open(), a missing file loads as empty) and written back by close(), since
  // the store was made, and how many of the opens read the file from disk: tests count the
  // file accesses with them.
  int loads() const { return loads_; }
  int writes() const { return writes_; }
  int file_reads() const { return file_reads_; }

  // One version of the file on disk.
  struct FileStamp {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t mtime_s;
    long mtime_ns;
    time_t ctime_s;
    long ctime_ns;
    bool operator==(const FileStamp&) const = default;
  };

  // The steps of writing back; a test can make one of them fail with a given errno.
  // `set_aside` is the writing of the copy of a damaged file; it fails after half the bytes,
  // as on a disk that fills up.
  enum class WriteStep { create, write, sync, close, rename, set_aside };
  void inject_failure_for_test(std::optional<WriteStep> step, int error = EIO) {
    injected_failure_ = step;
    injected_errno_ = error;
  }

 private:
  // One line of the file. A key=value line has its key and its value as written (quotes and
  // escapes included); `line` keeps the original text of an unchanged line, and is all
  // there is of a line that is not key=value (the key is then empty).
  struct Entry {
    std::string key, value, line;
  };
  // sections_[0] holds the lines before the first header and has no header of its own.
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  void clear_contents();
  // The section of that name after the header-less first one, appended when missing.
  Section& section_named(const std::string& name);
  const Section* find_section(const std::string& name) const;
  Entry* find(const std::string& section, const std::string& key);
  const Entry* find(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, std::string value);
  void parse(std::string_view text);
  std::string render() const;
  bool write_back();
  bool set_aside(int dir_fd);
  // Writes text to a new temporary file in the folder, synced and closed; its name, or
  // nothing with error_ set (and no file left).
  std::optional<std::string> write_temp(int dir_fd, const std::string& text, bool setting_aside);
  // Runs one step of writing back, unless a test made it fail; false with error_ set.
  bool step(WriteStep which, const std::string& what, const std::function<bool()>& action);

  std::filesystem::path dir_;
  std::string name_;  // the open file's name inside dir_
  std::filesystem::path file_;
  std::vector<Section> sections_;
  // The file began with a UTF-8 byte-order mark: one is written back, so that a stray NUL
  // byte after it still reads as text.
  bool byte_order_mark_ = false;
  std::unordered_map<std::string, size_t> section_index_;  // name -> index in sections_
  std::string error_;
  std::optional<std::string> notice_;
  bool open_ = false;
  bool dirty_ = false;
  std::optional<std::string> damaged_text_;  // not text: read as empty, set aside when replaced
  std::string read_failure_;  // why a file that exists cannot be read; it is never overwritten
  std::optional<WriteStep> injected_failure_;
  int injected_errno_ = 0;
  int loads_ = 0;
  int writes_ = 0;
  int file_reads_ = 0;
  // What sections_ holds between accesses: the file of that name as it was when read or
  // written back (no stamp: the file did not exist). Kept only while it is the whole truth.
  struct Cache {
    std::string name;
    std::optional<FileStamp> stamp;
  };
  std::optional<Cache> cache_;
  bool cache_is_current() const;
};

// MD5 of text taken as UTF-16 (little-endian code units of the UTF-8 input; U+FFFD for
// each broken UTF-8 sequence), 32 lower-case hex digits.
std::string md5_utf16(const std::string& utf8);

}  // namespace pp

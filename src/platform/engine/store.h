#pragma once
// The save store: INI files in the application's private folder.
//
// open() reads the whole file; reads and writes work on that copy; close() writes it back
// when something changed. Writing back never leaves a damaged file: the text goes to a
// temporary file in the same folder, every write and the close are checked, the file is
// flushed to disk and renamed over the old one. On any failure the old file stays and
// close() returns false with last_error(). Keys the game does not know are kept.
//
// The file: `[Section]` headers and `key=value` lines; names are case-sensitive. Numbers
// are written bare, texts in double quotes with C-style escapes inside (\\ \" \n \r \t and
// \xHH for other control characters), so every text fits on one line and reads back the
// same. Lines the store does not understand (comments, junk) are written back as they were.
// A file that is not text at all (NUL bytes, broken UTF-8) reads as empty; before it is
// replaced it is copied to <file>.damaged. A file that exists but cannot be read is never
// overwritten.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pp {

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dir);
  const std::filesystem::path& dir() const { return dir_; }

  // Opening while open closes (writes back) first.
  void open(const std::string& file = "data.ini");
  bool is_open() const { return open_; }
  // The default when the key is missing, or (for numbers) when its text is not a number as a
  // whole. An unreadable file reads as empty.
  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  bool key_exists(const std::string& section, const std::string& key) const;
  // Writing the value a key already holds changes nothing. Writes while closed, and names
  // that cannot stand in the file (empty, or with '=', ']', '[' or a line break), are
  // refused with last_error().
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

  // Formats a number so that reading it back gives the same double.
  static std::string format_number(double v);
  // Strict: the whole text must be a number.
  static bool parse_number(const std::string& text, double& out);

  // Files loaded by open() (a missing one loads as empty) and written back by close(), since
  // the store was made: tests count the file accesses with them.
  int loads() const { return loads_; }
  int writes() const { return writes_; }

  // The steps of writing back; a test can make one of them fail.
  enum class WriteStep { create, write, flush, sync, close, rename };
  void inject_failure_for_test(std::optional<WriteStep> step) { injected_failure_ = step; }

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
  // The section of that name after the header-less first one, appended when missing.
  Section& section_named(const std::string& name);
  Entry* find(const std::string& section, const std::string& key);
  const Entry* find(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, std::string value);
  void parse(const std::string& text);
  std::string render() const;
  bool write_back();
  bool write_temp(const std::filesystem::path& temp, const std::string& text);
  // Runs one step of writing back, unless a test made it fail; false with error_ set.
  bool step(WriteStep which, const std::string& what, const std::function<bool()>& action);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::vector<Section> sections_;
  std::string error_;
  bool open_ = false;
  bool dirty_ = false;
  bool damaged_ = false;      // not text: read as empty, kept aside before it is replaced
  bool read_failed_ = false;  // exists but unreadable: must not be overwritten
  std::optional<WriteStep> injected_failure_;
  int loads_ = 0;
  int writes_ = 0;
};

// MD5 of text taken as UTF-16 (little-endian code units of the UTF-8 input; U+FFFD for
// each broken UTF-8 sequence), 32 lower-case hex digits.
std::string md5_utf16(const std::string& utf8);

}  // namespace pp

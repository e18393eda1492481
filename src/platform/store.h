#pragma once
// The save store: INI files in the application's private folder.
//
// open() reads the whole file; reads and writes work on that copy; close() writes it back
// when something changed. Writing back never leaves a damaged file: the text goes to a
// temporary file in the same folder, every write and the close are checked, the file is
// flushed to disk and renamed over the old one. On any failure the old file stays and
// close() returns false with last_error(). Keys the game does not know are kept.
#include <filesystem>
#include <string>
#include <vector>

namespace pp {

class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path dir);
  const std::filesystem::path& dir() const { return dir_; }

  void open(const std::string& file = "data.ini");
  bool is_open() const { return open_; }
  // The default when the key is missing, or (for numbers) when its text is not a number as a
  // whole. An unreadable file reads as empty.
  double read_real(const std::string& section, const std::string& key, double def) const;
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;
  bool key_exists(const std::string& section, const std::string& key) const;
  void write_real(const std::string& section, const std::string& key, double value);
  void write_string(const std::string& section, const std::string& key, const std::string& value);
  void delete_key(const std::string& section, const std::string& key);
  // Writes back when changed; false (old file kept) when that failed.
  bool close();
  // Deletes the file; false when it existed and could not be removed.
  bool remove(const std::string& file = "data.ini");
  const std::string& last_error() const { return error_; }

  // Formats a number so that reading it back gives the same double.
  static std::string format_number(double v);
  // Strict: the whole text must be a number.
  static bool parse_number(const std::string& text, double& out);

 private:
  struct Entry {
    std::string key, value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Entry* find(const std::string& section, const std::string& key);
  const Entry* find(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, std::string value);
  std::string render() const;

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::vector<Section> sections_;
  std::string error_;
  bool open_ = false;
  bool dirty_ = false;
};

// MD5 of text taken as UTF-16 (little-endian code units of the UTF-8 input), 32 hex digits.
std::string md5_utf16(const std::string& utf8);

}  // namespace pp

#pragma once
// Reading the asset manifest: one asset a line, `type name key=value ...`, `#` comments.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct Entry {
  std::string type;  // sprite, font, sound, music, path, shader
  std::string name;
  std::map<std::string, std::string> keys;
  int line = 0;

  bool has(const std::string& key) const { return keys.count(key) != 0; }
  std::string str(const std::string& key, const std::string& fallback = "") const;
  int num(const std::string& key, int fallback = 0) const;
  double real(const std::string& key, double fallback = 0) const;
};

struct Manifest {
  std::vector<Entry> entries;
  std::string error;  // empty when the file read cleanly
};

Manifest read_manifest(const std::string& path);
Manifest parse_manifest(const std::string& text);

}  // namespace assetgen

/*
 * Turns manifest text into a list of entries and gives typed access to their key=value pairs.
 * read_manifest loads the whole file and hands it to parse_manifest, which goes line by line and
 * stops at the first malformed one. The message then stands in `error`, with the entries read so
 * far still in the list, so callers test `error` first. The number getters convert on each call
 * and return the caller's fallback when a key is absent or unreadable.
 */
#include "manifest.h"

#include <fstream>
#include <sstream>

namespace assetgen {

std::string Entry::str(const std::string& key, const std::string& fallback) const {
  auto it = keys.find(key);
  return it == keys.end() ? fallback : it->second;
}

int Entry::num(const std::string& key, int fallback) const {
  auto it = keys.find(key);
  if (it == keys.end()) return fallback;
  try {
    // stoi reads a leading number and ignores the rest: `12px` gives 12, while `px` or a value too
    // large for an int throws and gives the fallback.
    return std::stoi(it->second);
  } catch (...) {
    return fallback;
  }
}

double Entry::real(const std::string& key, double fallback) const {
  auto it = keys.find(key);
  if (it == keys.end()) return fallback;
  try {
    return std::stod(it->second);
  } catch (...) {
    return fallback;
  }
}

Manifest parse_manifest(const std::string& text) {
  Manifest m;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto hash = line.find('#');
    // The cut comes before the split into words, so a value cannot contain `#`.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Entry e;
    e.line = number;
    // Blank and comment lines are skipped but still counted, which keeps the reported line numbers
    // right.
    if (!(words >> e.type)) continue;
    if (!(words >> e.name)) {
      m.error = "line " + std::to_string(number) + ": '" + e.type + "' without a name";
      return m;
    }
    std::string word;
    while (words >> word) {
      auto eq = word.find('=');
      if (eq == std::string::npos || eq == 0) {
        m.error = "line " + std::to_string(number) + ": '" + word + "' is not key=value";
        return m;
      }
      // The first `=` divides the word, so `a=b=c` stores `b=c` under `a`. A key given twice keeps
      // its last value.
      e.keys[word.substr(0, eq)] = word.substr(eq + 1);
    }
    m.entries.push_back(std::move(e));
  }
  return m;
}

Manifest read_manifest(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Manifest m;
    m.error = "cannot read " + path;
    return m;
  }
  std::ostringstream s;
  s << f.rdbuf();
  return parse_manifest(s.str());
}

}  // namespace assetgen

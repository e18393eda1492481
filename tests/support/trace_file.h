#pragma once
// A trace (or any JSON-lines report) into a temporary file, read back line by line.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "platform/engine/trace.h"

namespace pp::testing {

class TraceFile {
 public:
  using Json = nlohmann::ordered_json;

  TraceFile() {
    trace.open(file());
    lines.open(dir / "lines.jsonl");
  }
  std::filesystem::path file() const { return dir / "trace.jsonl"; }

  // The trace lines written since the last call, without their frame numbers.
  std::vector<Json> take() { return take_from(file(), trace_read_); }
  // The same for `lines`.
  std::vector<Json> take_lines() { return take_from(dir / "lines.jsonl", lines_read_); }

  TempDir dir;
  int64_t frame = 0;
  Trace trace{&frame};
  JsonLines lines{&frame};

 private:
  static std::vector<Json> take_from(const std::filesystem::path& file, size_t& read) {
    const std::string text = read_file(file);
    std::istringstream in(text.substr(read));
    read = text.size();
    std::vector<Json> out;
    for (std::string line; std::getline(in, line);) {
      Json j = Json::parse(line);
      j.erase("frame");
      out.push_back(j);
    }
    return out;
  }

  size_t trace_read_ = 0, lines_read_ = 0;
};

}  // namespace pp::testing

#pragma once
// JSON-lines reports of a run: the trace of platform effects (--trace) and the analytics
// stream (--analytics). Each line is one object that starts with the frame number.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pp {

class JsonLines {
 public:
  explicit JsonLines(const int64_t* frame) : frame_(frame) {}
  bool open(const std::filesystem::path& file);
  bool enabled() const { return out_.is_open(); }
  // Writes {"frame": F, <fields in order>}.
  void write(const nlohmann::ordered_json& fields);
  // Why a line could not be written (the first time it happened), or empty.
  const std::string& failure() const { return failure_; }

 private:
  const int64_t* frame_;
  std::ofstream out_;
  std::string failure_;
};

// Platform effects: {"frame": F, "kind": "sound", ...}.
class Trace {
 public:
  explicit Trace(const int64_t* frame) : lines_(frame) {}
  bool open(const std::filesystem::path& file) { return lines_.open(file); }
  bool enabled() const { return lines_.enabled(); }
  const std::string& failure() const { return lines_.failure(); }
  void effect(std::string_view kind, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

 private:
  JsonLines lines_;
};

}  // namespace pp

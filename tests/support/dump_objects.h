#pragma once
// Reading a --dump-state document and an --analytics report in whole-run tests.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

namespace pp::testing {

// The oldest live entity of that kind in the dump's "objects", or nullptr.
inline const nlohmann::json* first_object(const nlohmann::json& dump, std::string_view kind) {
  for (const nlohmann::json& o : dump.at("objects"))
    if (o.at("kind") == kind) return &o;
  return nullptr;
}

// How many lines of an --analytics report are the event of that name.
inline int count_event(const std::string& analytics, std::string_view name) {
  int n = 0;
  std::istringstream in(analytics);
  for (std::string line; std::getline(in, line);) n += nlohmann::json::parse(line).at("name") == name;
  return n;
}

}  // namespace pp::testing

#pragma once
// Reading a --dump-state document in whole-run tests.
#include <nlohmann/json.hpp>
#include <string_view>

namespace pp::testing {

// The oldest live entity of that kind in the dump's "objects", or nullptr.
inline const nlohmann::json* first_object(const nlohmann::json& dump, std::string_view kind) {
  for (const nlohmann::json& o : dump.at("objects"))
    if (o.at("kind") == kind) return &o;
  return nullptr;
}

}  // namespace pp::testing

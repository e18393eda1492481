/*
 * Turns keys into their script names and back through one table indexed by the enum value; the way
 * back is a linear, case-sensitive search.
 */
#include "platform/engine/types.h"

#include <array>

namespace pp {

namespace {
// Must keep the order of Key: "a" is entry 8 because Key::a is 8.
constexpr std::array<const char*, kKeyCount> kKeyNames = {
    "back", "space", "enter", "left", "right", "up", "down", "f11",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}  // namespace

const char* key_name(Key k) { return kKeyNames[static_cast<size_t>(k)]; }

bool key_from_name(const std::string& name, Key& out) {
  for (size_t i = 0; i < kKeyNames.size(); ++i) {
    if (name == kKeyNames[i]) {
      out = static_cast<Key>(i);
      return true;
    }
  }
  return false;
}

}  // namespace pp

#pragma once
// Small value types shared by the framework, the platform services and the game.
#include <cstdint>
#include <string>

namespace pp {

// An sRGB colour; multiplying white into a sprite leaves it unchanged.
struct Color {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

struct Vec2 {
  double x = 0, y = 0;
};

// One corner of a filled triangle or quad.
struct Vertex {
  double x = 0, y = 0;
  Color color = kWhite;
  double alpha = 1;
};

enum class HAlign : uint8_t { left, center, right };
enum class VAlign : uint8_t { top, middle, bottom };

// Keys the game reads. `back` is the phone's back button, Escape or Backspace on desktop.
enum class Key : uint8_t {
  back, space, enter, left, right, up, down, f11,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  num0, num1, num2, num3, num4, num5, num6, num7, num8, num9,
  count
};
inline constexpr int kKeyCount = static_cast<int>(Key::count);

// Script and trace names of keys ("back", "a", "left", "space", "0").
const char* key_name(Key k);
// Returns false when the name is unknown.
bool key_from_name(const std::string& name, Key& out);

// References to registered assets; -1 is "none".
using SpriteId = int;
using FontId = int;
using SoundId = int;
using PathId = int;
inline constexpr int kNoAsset = -1;

}  // namespace pp

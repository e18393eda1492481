#pragma once
// Short signs over the level: the half-way and so-close banners, the missed sign, the stunned
// stars and the start marker.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_half_text final : kind<o_half_text> {
  static constexpr std::string_view kName = "o_half_text";

  PP_FIELDS((Count, im),  // 0 the half-way banner, 1 the so-close banner
            (Number, alpha, 4.5),
            (Number, fall_speed),  // pixels per frame once it falls
            (Number, fall))        // pixels fallen
};

struct o_missed final : kind<o_missed> {
  static constexpr std::string_view kName = "o_missed";

  PP_FIELDS((Count, im),  // which of the two pictures
            (Number, alpha),
            (Flag, fading))
};

struct o_stunned final : kind<o_stunned> {
  static constexpr std::string_view kName = "o_stunned";

  PP_FIELDS((Number, scale, 1), (Number, velo, 0.06), (Number, acc, -0.008), (Number, alpha, 1))
};

// Exists for the first frames of a level; while it does the bird looks alarmed.
struct o_szam final : kind<o_szam> {
  static constexpr std::string_view kName = "o_szam";

  PP_FIELDS((Number, alpha, 3))
};

}  // namespace pp

#pragma once
// Short signs over the level: the half-way and so-close banners (OP makes them when the bird's
// health falls below a half and a fifth), the missed sign (a fruit throw that misses), the
// stunned stars (a tomato splash) and the start marker (OP, at level start).
#include <string_view>

#include "level/tuning.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct o_half_text final : kind<o_half_text> {
  static constexpr std::string_view kName = "o_half_text";

  PP_FIELDS((Count, im),  // 0 the half-way banner, 1 the so-close banner
            (Number, alpha, tuning::kBannerStartAlpha),
            (Flag, started),       // it waited for a fruit combo display to go
            (Number, fall_speed),  // pixels per frame once it falls
            (Number, fall))        // pixels fallen

  void on_create();
  void on_step();
  void on_draw();
};

struct o_missed final : kind<o_missed> {
  static constexpr std::string_view kName = "o_missed";

  PP_FIELDS((Count, im),  // which of the two pictures: 0 high in the air, 1 near the ground
            (Number, alpha),
            (Flag, fading),
            (Count, time))  // frames shown

  void on_create();
  void on_step();
  void on_draw();
};

struct o_stunned final : kind<o_stunned> {
  static constexpr std::string_view kName = "o_stunned";

  PP_FIELDS((Number, scale, 1),
            (Number, velo, 0.06),
            (Number, acc, -0.008),
            (Number, alpha, 1),
            (Count, time))  // frames shown, for the stars' spin

  void on_create();
  void on_step();
  void on_draw();
};

// Exists for the first frames of a level; while it does the bird looks alarmed. Draws nothing.
struct o_szam final : kind<o_szam> {
  static constexpr std::string_view kName = "o_szam";

  PP_FIELDS((Number, alpha, 3))

  void on_step();
};

}  // namespace pp

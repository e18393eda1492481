#pragma once
// Tuning of the menus: main menu, map, panels, pause, lose, win, bonus level, options,
// achievements, splash. One named constant per number, with its unit in the comment; a number that
// two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Lose menu ----
inline constexpr double kLooseSecondsPerFrame = 1.0 / 30;
inline constexpr double kLooseBlackSeconds = 1;     // the screen stays black this long
inline constexpr double kLooseFadeInPerSecond = 2;  // then the menu comes up over half a second
inline constexpr double kLooseLetterScale = 4;      // pixel art at 4x
inline constexpr double kLooseLetterSpacing = 64;   // view pixels between letters

}  // namespace pp::tuning

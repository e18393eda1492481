#pragma once
// Tuning of the menus: main menu, map, panels, pause, lose, win, bonus level, options,
// achievements, splash. One named constant per number, with its unit in the comment; a number that
// two places need lives here, never as a literal in both.

namespace pp::tuning {}  // namespace pp::tuning

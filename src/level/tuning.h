#pragma once
// Tuning of the level run: the level controller, the bird, gates and pipes, the HUD, defeat,
// flies and classic mode. One named constant per number, with its unit in the comment; a
// number that two places need lives here, never as a literal in both.

namespace pp::tuning {

// ---- Level controller ----

// ---- The bird ----

// ---- Gates and pipes ----

// ---- Health bar, HUD and hit numbers ----

// ---- Defeat ----

}  // namespace pp::tuning

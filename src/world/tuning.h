#pragma once
// Tuning of the world: ground layers, the block-world dungeon, sky and scenery. One named constant
// per number, with its unit in the comment; a number that two places need lives here, never as a
// literal in both.

namespace pp::tuning {}  // namespace pp::tuning

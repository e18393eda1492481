#pragma once
// Tuning of the weapons: the belt, every weapon, the vase and the small effects. One named
// constant per number, with its unit in the comment; a number that two places need lives here,
// never as a literal in both.

namespace pp::tuning {}  // namespace pp::tuning

#pragma once
// The A/B tests: each player is drawn into one group per test once, the group is kept in the
// save file for good, and every start sets the fields the groups decide and reports them.
#include "platform/engine/context.h"

namespace pp {

// Wait before the bonus level reopens, in hours, for a stored "AB_TEST_bonus_time" group
// other than "A" to "D" (an edited file): the longest wait, so editing never shortens it.
inline constexpr double kBonusTimeHoursOfUnknownGroup = 9;

// Reads or draws every group (one save-file access), sets the A/B fields of the game state
// and sends one analytics event per test naming the group. Runs once at start, after the
// random generator is seeded.
void AB(Ctx& ctx);

}  // namespace pp

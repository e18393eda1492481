#include "shell/level_tables.h"

#include <array>
#include <cmath>

#include "shell/game_state.h"

namespace pp {

namespace {

// ---- The level table ----

struct LevelRow {
  double time_limit;  // seconds
  double two_stars;   // seconds of time used, at most
  double three_stars; // seconds of time used, at most
  int64_t unlock;     // stars owned
  double hearts;      // for the "NORMAL" group
  double fly_min;     // seconds; -1 for no flies
  double fly_max;     // seconds
};

// Levels 0 (bonus) to 12. The bonus level's flies come from the game state instead, and it
// sets its own time limit and hearts; its row serves callers that look it up before that.
constexpr std::array<LevelRow, 13> kLevels = {{
    {50, 25, 15, kNeverUnlocks, 2.5, -1, -1},
    {120, 45, 25, 0, 1, -1, -1},
    {90, 45, 25, 1, 1.5, -1, -1},
    {120, 60, 35, 2, 2, -1, -1},
    {90, 45, 25, 5, 1.5, -1, -1},
    {120, 45, 30, 7, 3, -1, -1},
    {90, 60, 35, 10, 3, -1, -1},
    {120, 60, 35, 13, 2.5, 15, 30},
    {120, 60, 35, 15, 3, 15, 30},
    {150, 90, 40, 20, 4, -1, -1},
    {120, 45, 30, 21, 2, -1, -1},
    {120, 60, 35, 23, 1, 2, 2},
    {90, 60, 40, 30, 3, 15, 30},
}};

// Levels above 12 and negative levels.
constexpr double kDefaultTimeLimit = 50;
constexpr double kDefaultTwoStars = 25;
constexpr double kDefaultThreeStars = 15;
constexpr double kHeartsAbove12 = 7;
constexpr double kFlyAbove12 = 15;  // seconds, both bounds

// Star thresholds of levels 13 to 18, which the map never opens.
constexpr int kFirstExtraThresholdLevel = 13;
constexpr std::array<double, 6> kExtraTwoStars = {55, 50, 45, 40, 35, 35};
constexpr std::array<double, 6> kExtraThreeStars = {45, 40, 35, 30, 45, 20};

// Difficulty groups scale the hearts; any group but these two counts as "HARD".
constexpr double kEasyHearts = 0.8;
constexpr double kHardHearts = 1.2;

constexpr double kFramesPerSecond = 30;

// ---- Damage values, in hearts ----
constexpr double kDamagePipe = 0.05;
constexpr double kDamagePipeDown = 0.02;  // per started 90 pixels of a falling piece
constexpr double kDamagePipeDownBase = 0.02;
constexpr double kDamageExplosion = 0.05;
constexpr double kDamageRock = 0.025;
constexpr double kDamageFruit = 0.05;  // times the combo count
constexpr double kDamagePlant = 0.075;
constexpr double kDamageMinecraftBlock = 0.075;
constexpr double kDamageCombo = 0.025;  // every 15 frames of a combo
// Block-world level.
constexpr double kMinecraftDamageExplosion = 0.1;
constexpr double kMinecraftDamageRock = 0.05;
// Castle level.
constexpr double kCastleDamagePipe = 0.1;
constexpr double kCastleDamagePipeDown = 0.05;

const LevelRow* row(int64_t level) {
  if (level < 0 || level >= static_cast<int64_t>(kLevels.size())) return nullptr;
  return &kLevels[static_cast<size_t>(level)];
}

// A threshold of the main table, of levels 13 to 18, or the default.
double threshold(int64_t index, double LevelRow::*column, const std::array<double, 6>& extra,
                 double fallback) {
  const int64_t level = index + 1;
  if (const LevelRow* r = row(level)) return r->*column;
  const int64_t extra_index = level - kFirstExtraThresholdLevel;
  if (extra_index >= 0 && extra_index < static_cast<int64_t>(extra.size()))
    return extra[static_cast<size_t>(extra_index)];
  return fallback;
}

// A fly interval in frames, drawn uniformly between min and max seconds.
double fly_frames(Random& rng, double min, double max) {
  return 1 + std::floor((min + rng.unit() * (max - min)) * kFramesPerSecond);
}

// The table's interval: none unless 0 < min <= max.
double table_fly_frames(Random& rng, double min, double max) {
  if (min <= 0 || min > max) return -1;
  return fly_frames(rng, min, max);
}

}  // namespace

// ---- Lookups ----

double get_timeleft(int64_t index) {
  const LevelRow* r = row(index + 1);
  return r != nullptr ? r->time_limit : kDefaultTimeLimit;
}

double get_2star(int64_t index) {
  return threshold(index, &LevelRow::two_stars, kExtraTwoStars, kDefaultTwoStars);
}

double get_3stars(int64_t index) {
  return threshold(index, &LevelRow::three_stars, kExtraThreeStars, kDefaultThreeStars);
}

int64_t need_stars(int64_t level) {
  const LevelRow* r = row(level);
  return r != nullptr ? r->unlock : kNeverUnlocks;
}

double get_max_heart(const GameState& g, int64_t level) {
  const LevelRow* r = row(level < 0 ? 1 : level);
  const double hearts = r != nullptr ? r->hearts : kHeartsAbove12;
  if (g.skill == "NORMAL") return hearts;
  if (g.skill == "EASY") return hearts * kEasyHearts;
  return hearts * kHardHearts;
}

double get_next_fly(const GameState& g, Random& rng, int64_t level) {
  if (level < 0) return -1;
  if (level == 0) {
    if (g.bonus_fly_time_min == -1 || g.bonus_fly_time_max == -1) return -1;
    return fly_frames(rng, g.bonus_fly_time_min, g.bonus_fly_time_max);
  }
  if (const LevelRow* r = row(level)) return table_fly_frames(rng, r->fly_min, r->fly_max);
  return table_fly_frames(rng, kFlyAbove12, kFlyAbove12);
}

// ---- Damage ----

void damage(GameState& g) {
  g.damage_pipe = kDamagePipe;
  g.damage_pipe_down = kDamagePipeDown;
  g.damage_pipe_down_base = kDamagePipeDownBase;
  g.damage_explosion = kDamageExplosion;
  g.damage_rock = kDamageRock;
  g.damage_fruit = kDamageFruit;
  g.damage_plant = kDamagePlant;
  g.damage_minecraft_block = kDamageMinecraftBlock;
  g.damage_combo = kDamageCombo;
  if (g.minecraft) {
    g.damage_explosion = kMinecraftDamageExplosion;
    g.damage_rock = kMinecraftDamageRock;
  }
  if (g.castle) {
    g.damage_pipe = kCastleDamagePipe;
    g.damage_pipe_down = kCastleDamagePipeDown;
  }
}

}  // namespace pp

/*
 * Picks one of fifteen fixed bonus games by repeated drawing and writes it into the game state.
 * Defaults for the belt, clock and fly times go in first; then a weapon and a variant are drawn
 * until an earned weapon gives a variant that is accepted, or the draws run out and the bomb gets
 * a last try. A variant is applied before it is judged, so the final state can mix values from
 * several. The returned BonusDraw carries the reel weapon and the plant mode.
 */
#include "menus/bonus_variant.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "menus/tuning.h"

namespace pp {

namespace {

using namespace tuning;

// A variant's values; a field it leaves alone is empty.
struct Variant {
  std::optional<std::string_view> belt;
  double hearts;
  std::optional<double> seconds;
  std::optional<std::string_view> pipes_up, pipes_down;
  bool flies = false;
  bool fruit = false;
  bool plant = false;
};

constexpr std::string_view kBombs = "b b b b ";
constexpr std::string_view kSlingshots = "a  a  a  a  a  a  ";
constexpr std::string_view kTnts = "ttt";
constexpr std::string_view kNothing = " ";  // the modes give the weapon, not the belt

// Rows follow the numbers of BonusWeapon and columns the drawn variant; both go into
// bonus_type_id, so reordering either changes the ids. An empty {} keeps the value already in the
// state, while a blank string replaces it.
const std::array<std::array<Variant, 3>, kBonusWeapons> kVariants = {{
    {{{kBombs, 2.5, 40, {}, {}},
      {kBombs, 2.5, 35, "nnnnn     ", "      nnnnn"},
      {"b b  b b b  bb  b b b  bb bb  b b b ", 2, 30, "           n", "      n", true}}},
    {{{kSlingshots, 2.5, 50, "nnn", "nnn"},
      {kSlingshots, 2.5, 50, "snnsnnnsnsnnsnnnnsnnn", "sss"},
      {"a         aa      a       a        aa        ", 2.5, 40, "nnnnnnsnnnnnnnnnnnnsnnnnnn",
       "sss"}}},
    {{{kTnts, 1, {}, "nnn", "nnn"},
      {kTnts, 1, 40, "nnn", "nnn", true},
      {kTnts, 1.5, {}, "snnsnsssnnsnsnnsnsnssnnnsnsnnsnsnsnsnn", " "}}},
    {{{kNothing, 2, 50, "sss", "sss", false, true},
      {kNothing, 2, 30, "n n nn n      sss n n  n n nsssn n n nsn snsn snnsn  s",
       "nn sn ssnsnns s s s     snnsns  sn nsns sn ", false, true},
      {kNothing, 2.5, 45, " ", " ", false, true}}},
    {{{kNothing, 2, 50, "nnnnnnnnn nnnnnnnn nnnn nn  nnnnnnnn",
       "nnnnnnnnnnnnnnnnnnnnnnnnnnn n nn nnnnnnnnnnn", false, false, true},
      {kNothing, 2, 40, " ", " ", false, false, true},
      {kNothing, 2, 20, "sss sss sss sss ss", "sss sss sss sss sss", false, false, true}}},
}};

void apply(GameState& g, const Variant& v, BonusDraw& draw) {
  if (v.belt) g.bonus_string = *v.belt;
  g.max_heart = v.hearts;
  if (v.seconds) g.timeleft = *v.seconds;
  if (v.pipes_up) g.bonus_pipe_string_up = *v.pipes_up;
  if (v.pipes_down) g.bonus_pipe_string_down = *v.pipes_down;
  if (v.flies) g.bonus_fly_time_min = g.bonus_fly_time_max = kBonusFlySeconds;
  if (v.fruit) g.fruit_ninja_map = true;
  if (v.plant) draw.plant_map = true;
}

// A number without a case of its own falls to the bomb's state. The result refers into g.
const std::string& state_of(const GameState& g, int w) {
  switch (static_cast<BonusWeapon>(w)) {
    case BonusWeapon::abird:
      return g.bonus_abird;
    case BonusWeapon::tnt:
      return g.bonus_tnt;
    case BonusWeapon::fruit:
      return g.bonus_fruit;
    case BonusWeapon::plant:
      return g.bonus_plant;
    case BonusWeapon::bomb:
      break;
  }
  return g.bonus_bomb;
}

}  // namespace

bool bonus_weapon_earned(const GameState& g, int w) {
  return state_of(g, w) != kBonusWeaponWaiting;
}

BonusDraw draw_bonus_variant(GameState& g, const std::function<double(double)>& random) {
  BonusDraw draw;
  g.bonus_string = kBombs;
  g.timeleft = kBonusDefaultSeconds;
  g.bonus_fly_time_min = g.bonus_fly_time_max = -1;

  int weapon = 0;
  int variant = -1;  // none drawn yet
  bool accepted = false;
  // An unearned weapon uses up a draw too, so the loop can end with nothing applied.
  for (int n = 0; n < kBonusDraws && !accepted; ++n) {
    weapon = static_cast<int>(std::floor(random(kBonusWeaponDraw)));
    if (!bonus_weapon_earned(g, weapon)) continue;
    draw.reel_weapon = weapon;
    variant = static_cast<int>(std::floor(random(kBonusVariantDraw)));
    const Variant& v = kVariants[weapon][variant];
    apply(g, v, draw);
    // A variant is refused only for having flies without fly_enable, and its values stay: after
    // tnt variant 1 is refused, tnt variant 0 has no seconds of its own and keeps the 40.
    accepted = !v.flies || g.fly_enable;
  }
  if (!accepted) {
    // The last chance is the bomb's, and it ends the drawing whatever it gives.
    weapon = 0;
    if (bonus_weapon_earned(g, weapon)) {
      draw.reel_weapon = weapon;
      variant = static_cast<int>(std::floor(random(kBonusVariantDraw)));
      apply(g, kVariants[weapon][variant], draw);
    }
  }
  // Flies only come once the fly tutorial has been played, also when a refused fly variant's
  // times linger or the last chance gave one.
  if (!g.fly_enable) g.bonus_fly_time_min = g.bonus_fly_time_max = -1;
  // The bomb's ids are simply 0 to 2; the abird's start at kBonusTypeWeaponFactor.
  g.bonus_type_id = variant < 0 ? -1 : kBonusTypeWeaponFactor * weapon + variant;
  return draw;
}

}  // namespace pp

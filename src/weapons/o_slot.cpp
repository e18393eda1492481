/*
 * Runs the endless belt under the scene: slots move, bow, carry an item and replace themselves
 * with a new slot further right. The slots share two pieces of GameState: str_offset, the place in
 * the slot string, and slot_in_dungeon, the state the last created slot left for the next. Both
 * depend on slots being created and offered in belt order. A step settles position first, then
 * recycling, then thickness and the item, because the later parts use the new x and y.
 */
#include "weapons/o_slot.h"

#include <algorithm>
#include <cmath>

#include "level/defeat.h"
#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/screens.h"
#include "weapons/a_hud.h"
#include "weapons/tuning.h"
#include "world/dungeon.h"

namespace pp {

namespace {

constexpr SpriteName s_ocean_slot_a{"s_ocean_slot_a"};
constexpr SpriteName s_ocean_slot_b{"s_ocean_slot_b"};
constexpr SpriteName s_slot_back{"s_slot_back"};
constexpr SpriteName s_slot_flash{"s_slot_flash"};
constexpr SpriteName s_slot_shade_minecraft{"s_slot_shade_minecraft"};
constexpr SpriteName s_slot_shade_minecraft_plant{"s_slot_shade_minecraft_plant"};
constexpr SpriteName s_minecraft_slot_dungeon{"s_minecraft_slot_dungeon"};
constexpr SpriteName s_minecraft_slot_dungeon_front{"s_minecraft_slot_dungeon_front"};
constexpr SpriteName s_slot_overlay{"s_slot_overlay"};
constexpr SpriteName s_slot_overlay_minecraft{"s_slot_overlay_minecraft"};
constexpr SpriteName s_slot_overlay_ocean{"s_slot_overlay_ocean"};

// The level strings, used cyclically; runs of spaces are empty slots.
constexpr std::string_view kDefaultSlotString = "abrtpfz bbrrr02 ";
// Levels without a case of their own, such as 4 and 6, share kDefaultSlotString.
std::string_view level_slot_string(int level) {
  switch (level) {
    case 1:
      return "b bb b bb bb bbb bb bb b bbb b rrr rrr rrrr bb bbb bbb bbb rrr bb rrr bbb bbb rrrb "
             "bbb bbr rrr bbbbr rr bbbbrr";
    case 2:
      return "a a a rr abrr+ rrbrarr + a rr brr+ rr rarrrabr+ rrr rrbrr+ rbrarr + rrb  a  a  a  a "
             " a  a  rbrbb r rrbr+ rbrbbbrr+ r rbrb+ rb";
    case 3:
      return "bb b bb bbb   bb b bbb ppp bbbb 222         bb bbb b bbb  ppp  b  b bbb  bbbb bb 2  "
             "   b bbb b b ppp  2 bbb bbb 222        bbb p b";
    case 5:
      return "rbrbrb rrvbr b rbrr b 0vvvv  bprrb rb  rr bbbb  bbbrrbr rvbrbr  rrbr 0vvvv b bb "
             "rrbpr "
             " brbrzr";
    case 7:
      return "rr rrr r vr r r rrr r rr b bb b bbb b bv bbb b b ";
    case 8:
      return "rr abrr rrbrarr a 2      2      2      vrr brr rr rarrrabr rrr 2bbbbbb rbravrr";
    case 9:
      return "rrr bbb rrr p bbb rrr bbb p rrr bbb rrr bbb rrr bbb p ";
    case 10:
      return "t  tt t v tt t rr rrt  rrr rr rtr ttt tt ttt t rrr rr rr v  rrrt t rr ttttt tt tt t "
             "v "
             "rr r";
    case 11:
      return "rrr rrr v rrr rr r rr rrr rrr v rrr rrr rrr ";
    case 12:
      return "vvv 0vv v v0  vv  v vv v v v v 0vvv  v v v0 v  vv v  0v v 2vvv v   v v 0vv 2      ";
    default:
      return kDefaultSlotString;
  }
}

Color grey(double v) {
  // Clamped before the cast, since converting an out-of-range double to a byte is undefined: 300
  // gives 255 and -20 gives 0.
  const auto c = static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
  return {c, c, c};
}

}  // namespace

std::string_view slot_string(const GameState& g) {
  if (!g.bonus_string.empty()) return g.bonus_string;
  // level is rounded to the nearest whole number for the lookup, so 4.6 reads level 5's string.
  return level_slot_string(static_cast<int>(std::lround(g.level)));
}

char slot(GameState& g) {
  const std::string_view s = slot_string(g);
  // In the 16-character default string, offset 17 wraps to index 1, the 'b'. An empty string
  // yields a space, which also avoids a modulo by zero. The offset is not reset here when the
  // string in use changes.
  const char code = s.empty() ? ' ' : s[static_cast<size_t>(g.str_offset) % s.size()];
  g.str_offset += 1;
  return code;
}

// ---- o_slot ----

void o_slot::on_create() {
  parallax = true;
  depth = tuning::kSlotDepth;
  // The later y values are computed from this fixed height, so bow and shifts never accumulate.
  create_y = y;
  minecraft_shade_y = y;
  GameState& s = g();
  if (s.minecraft) {
    // Entry and exit are found by comparing with the previous slot. Slots lying outside, inside,
    // inside, outside, outside get 0, 1, 2, 3, 0. slot_in_dungeon must keep its old value until
    // both comparisons are done.
    int state = new_slot_in_dungeon(world()) ? 2 : 0;
    if (s.slot_in_dungeon == 0 && state == 2) state = 1;
    if (s.slot_in_dungeon == 2 && state == 0) state = 3;
    in_dungeon = state;
    s.slot_in_dungeon = state;
  }
  if (s.ocean && s.performance <= 0) {
    // Tells on_draw to leave the back piece to the separate object; otherwise it would be drawn
    // twice.
    ocean_has_back = true;
    if (auto back = world().create<o_slot_ocean_back>(x, y)) back->owner = handle();
  }
}

void o_slot::on_step() {
  const GameState& s = g();
  const View& v = view();
  // The view stands still under the menu and before classic mode's first tap; the belt runs on
  // as if it scrolled.
  if (main_menu_up(world()) || s.classic_wait_for_action) {
    // With slot_speed 4, a scroll of 12 and ido_oszto 1, a slot drifts 8 pixels left on screen per
    // step: here by moving -8 under a still view, below by moving +4 under a scrolling one.
    x += (s.slot_speed - tuning::kScrollSpeed) / s.ido_oszto *
         (s.classic_mode ? tuning::kBeltClassicShare : 1.0);
  } else {
    x += s.slot_speed / s.ido_oszto;
  }
  plant_eltolas = s.plant_active ? ease(plant_eltolas, tuning::kPlantShift, tuning::kPlantShiftIn)
                                 : ease(plant_eltolas, 0, tuning::kPlantShiftOut);

  // gorbe gets the slot's place as a share of the view's width: 0 at the left edge, 0.5 in the
  // middle, 1 at the right.
  const double bow = gorbe((x + tuning::kSlotCentre - v.x) / v.w) * tuning::kBeltBow;
  minecraft_shade_y = create_y - bow + plant_eltolas;
  if (plant) {
    csuszas = ease(csuszas, 0, tuning::kPlantSlideEase);
    // A sliding slot leaves out the bow and the plant shift. With csuszas down to 0.25 it is three
    // quarters of kPlantSlideDepth below create_y, while its shadow stays with the belt.
    y = create_y + (1 - csuszas) * tuning::kPlantSlideDepth;
  } else {
    y = minecraft_shade_y;
  }

  if (v.x > x + tuning::kSlotRecycle) {
    // Stepping from the slot's own x keeps the belt's spacing exact however far past the limit it
    // ran. The new slot gets create_y, not y, or the current bow would become part of its resting
    // height. A new object also starts with item_created unset, so it can be offered an item
    // again.
    const double next_x = x + tuning::kBeltPitch * tuning::kBeltSlots;
    const double rest_y = create_y;
    destroy();
    world().create<o_slot>(next_x, rest_y);
    return;
  }
  // Rising above create_y thins the slot. At or below create_y the quotient is zero or negative,
  // so the minimum is subtracted instead.
  dont_y = s.doles * tuning::kSlotTiltThickness + tuning::kSlotThickness -
           std::max(tuning::kSlotArcThicknessMin, (create_y - y) / tuning::kSlotArcThickness);
  alp = ease(alp, 0, tuning::kSlotFlashEase);
  if (!item_created && x < v.x + v.w + tuning::kItemHandOutAhead) hand_out_item();
}

// Offered once. While a menu, a tutorial or the defeat spin is up, in classic mode and on the
// fruit-slicing level the slot rides on empty and the string does not advance.
void o_slot::hand_out_item() {
  // Set before the checks below, so a slot refused now stays empty for its whole life.
  item_created = true;
  GameState& s = g();
  const World& w = world();
  if (main_menu_up(w) || tutorial_running(w) || abird_title_tutorial_off(w) || s.classic_mode ||
      s.fruit_ninja_map || w.exists<o_ruvo_rotate>())
    return;
  // slot() advances the string for spaces too, so a gap in the string uses up one slot.
  create_belt_item(world(), slot(s), x + tuning::kItemOnSlotX, y - tuning::kItemBornAbove);
}

void o_slot::on_draw() {
  const GameState& s = g();
  const double sc = tuning::kSlotScale;
  if (s.minecraft && !s.no_shade) {
    // Drawn first, to lie beneath the slot's own pieces.
    draw().sprite(assets().get(plant ? s_slot_shade_minecraft_plant : s_slot_shade_minecraft), 0, x,
                  minecraft_shade_y - dont_y / 2, sc, sc, 0,
                  grey(255 - s.dungeon_percent * s.force * tuning::kDungeonShadeGreyShare),
                  tuning::kDungeonShadeAlpha);
  }
  // Entry and exit pieces keep a white tint, as the passage sprites do their shading.
  const Color tint = s.minecraft && in_dungeon == 2 ? grey(tuning::kDungeonSlotGrey) : kWhite;
  if (s.ocean) {
    if (!ocean_has_back)
      draw().sprite(assets().get(s_ocean_slot_b), 0, x + tuning::kItemOnSlotX, y - dont_y, sc, sc);
    const SpriteId back = assets().get(s_slot_back);
    if (back != kNoAsset) {
      const double sprite_h = assets().sprite_info(back).h;
      // The back sits dont_y above y and the front half of dont_y below, a gap of 1.5 * dont_y.
      // Divided by the scale, that gives sprite rows, plus 2 to spare: dont_y 20 at scale 2 needs
      // 17. The sprite's height caps it.
      const double rows = std::min(sprite_h, std::floor(dont_y * 1.5 / sc + 2));
      if (rows > 0)
        draw().sprite_part(back, 0, 0, 0, assets().sprite_info(back).w, rows, x, y - dont_y, sc,
                           sc);
    }
    draw().sprite(assets().get(s_ocean_slot_a), 0, x, y + dont_y / 2, sc, sc);
  } else {
    // An entry or exit piece shades the slot across, back and front, from lit to the
    // dungeon's grey; the back's shade goes first so the front is not darkened twice.
    const bool passage = s.minecraft && (in_dungeon == 1 || in_dungeon == 3);
    // Only read for a passage: frame 0 is the entry, 1 the exit.
    const int frame = in_dungeon == 1 ? 0 : 1;
    draw().sprite(s.img_slot_back, 0, x, y - dont_y, sc, sc, 0, tint);
    if (passage)
      draw().sprite(assets().get(s_minecraft_slot_dungeon), frame, x, y - dont_y, sc, sc);
    draw().sprite(s.img_slot, 0, x, y + dont_y / 2, sc, sc, 0, tint);
    if (passage)
      draw().sprite(assets().get(s_minecraft_slot_dungeon_front), frame, x, y + dont_y / 2, sc, sc);
  }
  // Easing toward 0 leaves ever smaller values, so a threshold ends the flash.
  if (alp >= tuning::kSlotFlashMin)
    draw().sprite(assets().get(s_slot_flash), 0, x, y - dont_y, sc, sc, 0, kWhite, alp);
}

// ---- o_slot_ocean_back ----

void o_slot_ocean_back::on_step() {
  const o_slot* slot = owner.get();
  // A recycled slot takes its back piece with it; the replacement slot creates its own.
  if (slot == nullptr) {
    destroy();
    return;
  }
  x = slot->x;
  y = slot->y;
}

void o_slot_ocean_back::on_draw() {
  const o_slot* slot = owner.get();
  if (slot == nullptr) return;
  // Uses the slot's current position, not the copy from on_step, so the two pieces cannot drift
  // apart if the slot moved later.
  draw().sprite(assets().get(s_ocean_slot_b), 0, slot->x + tuning::kItemOnSlotX,
                slot->y - slot->dont_y, tuning::kSlotScale, tuning::kSlotScale);
}

// ---- o_slot_overlay ----

void o_slot_overlay::on_create() {
  const GameState& s = g();
  depth =
      s.ocean && s.performance <= 0 ? tuning::kSlotOverlayOceanDepth : tuning::kSlotOverlayDepth;
  if (s.castle || s.zombie_back)
    image = kNoAsset;
  else if (s.minecraft)
    image = assets().get(s_slot_overlay_minecraft);
  else if (s.ocean)
    image = assets().get(s_slot_overlay_ocean);
  else
    image = assets().get(s_slot_overlay);
}

double o_slot_overlay::top() const {
  const GameState& s = g();
  const double strip_h = image == kNoAsset ? 0 : assets().sprite_info(image).h * tuning::kSlotScale;
  const double highest = s.GROUND_Y + (s.ocean ? tuning::kSlotOverlayBelowGroundOcean
                                               : tuning::kSlotOverlayBelowGround);
  // Measured from the view's top; on_draw adds v.y. In a view 1000 high with a strip of 200 and a
  // limit of 850, the top is 850 rather than 800, and the strip's lower part runs off screen.
  return std::max(view().h - strip_h, highest);
}

bool o_slot_overlay::shown() const {
  if (image == kNoAsset || g().no_shade) return false;
  // Needs more than twice the image's height below the top: with an image 60 high and a view of
  // 1000, a top of 880 or more hides the strip.
  return top() < view().h - assets().sprite_info(image).h * 2;
}

void o_slot_overlay::on_draw() {
  if (!shown()) return;
  const GameState& s = g();
  const Color tint = s.minecraft ? grey(255 - s.dungeon_percent * s.force) : kWhite;
  const View& v = view();
  // Only the width stretches with the view; top() counts on the height staying at kSlotScale.
  draw().sprite(image, 0, v.x, v.y + top(), v.w / tuning::kSlotOverlayWidth * tuning::kSlotScale,
                tuning::kSlotScale, 0, tint);
}

}  // namespace pp

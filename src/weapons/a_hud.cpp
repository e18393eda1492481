/*
 * Turns slot-string codes into belt items and gives those items their shared behaviour.
 * on_create() looks up a slot, and on_step() then copies that slot's position until the item has
 * left the view. A weapon pick runs from tapped() through the making of the weapon to
 * hold_weapon() and picked(), which destroys the item and so comes last. Drawing and tapping both
 * depend on the plant shooter's state.
 */
#include "weapons/a_hud.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "level/op.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "weapons/belt_speed.h"
#include "weapons/o_abird.h"
#include "weapons/o_bomb.h"
#include "weapons/o_ninja_hud.h"
#include "weapons/o_plant_hud.h"
#include "weapons/o_rock.h"
#include "weapons/o_time_plus.h"
#include "weapons/o_tnt.h"
#include "weapons/o_tomato.h"
#include "weapons/o_vase.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_bomb_minecraft_shadow{"s_bomb_minecraft_shadow"};
constexpr SoundName snd_weaponselect{"snd_weaponselect"};

using MakeItem = void (*)(World&, double, double);

template <class T>
void make(World& w, double x, double y) {
  w.create<T>(x, y);
}

struct ItemKind {
  char code;
  MakeItem make;
};

// Every slot-string code and its belt item; any other character is an empty slot.
constexpr ItemKind kItemKinds[] = {
    {'b', make<o_bomb_hud>},         // the bomb
    {'0', make<o_slot_speed_down>},  // the belt slows down
    {'2', make<o_slot_speed_up>},    // the belt speeds up
    {'a', make<o_abird_hud>},        // the slingshot bird
    {'r', make<o_rock_hud>},         // the rock
    {'t', make<o_tnt_hud>},          // TNT
    {'p', make<o_tomato_hud>},       // the tomato
    {'f', make<o_ninja_hud>},        // fruit slicing
    {'z', make<o_plant_hud>},        // the plant shooter
    {'v', make<o_vase>},             // a random item in a vase
    {'+', make<o_time_plus_hud>},    // extra time
};

}  // namespace

// The first match wins, so a code must stay unique in the table. '2' makes o_slot_speed_up; an
// unlisted 'x' makes o_hud_dummy, which destroys itself on creation.
void create_belt_item(World& world, char code, double x, double y) {
  const auto* kind = std::find_if(std::begin(kItemKinds), std::end(kItemKinds),
                                  [code](const ItemKind& k) { return k.code == code; });
  if (kind != std::end(kItemKinds))
    kind->make(world, x, y);
  else
    world.create<o_hud_dummy>(x, y);
}

void a_hud::on_create() {
  parallax = true;
  depth = tuning::kItemDepth;
  // Born under a plant shooter, it is hidden from its first frame.
  plant_apl = g().plant_active ? tuning::kPlantBornFade : 0;
  // If no slot is found, my_slot stays empty and on_step() leaves x and y where they were.
  if (o_slot* slot = world().nearest<o_slot>(x - tuning::kItemSlotSearch, y))
    my_slot = slot->handle();
}

void a_hud::on_step() {
  plant_apl =
      std::clamp(plant_apl + (g().plant_active ? 1 : -1) * tuning::kPlantBlinkStep, 0.0, 1.0);
  // The rounded phase decides visibility: 0, 1, 2, 3 give shown, hidden, shown, hidden. At fade 0
  // the phase is 0, so the item is drawn while no plant shooter is up.
  plant_latszik = static_cast<long>(std::lround(tuning::kPlantBlinkPhases * plant_apl)) % 2 == 0;
  // Skips both the slot following and the removal at the left edge; the blink above still runs.
  if (rides_own_way) return;
  if (const o_slot* slot = my_slot.get()) {
    x = slot->x + tuning::kItemOnSlotX;
    y = slot->y - tuning::kItemRidesAbove;
  }
  if (view().x > x + tuning::kItemGone) destroy();
}

double a_hud::drawn_x() const {
  return x - g().doles_x * depth;
}
double a_hud::drawn_y() const {
  return y - g().doles * depth;
}

bool a_hud::tapped(bool weapon) const {
  const GameState& s = g();
  if (s.plant_active) return false;
  const Vec2 p = pointer();
  const double xx = drawn_x();
  const double yy = drawn_y();
  // For a weapon item 30 below GROUND_Y + item_offset, offs is 30, which keeps the top limit at
  // that line minus kItemTapAbove. There is no lower limit, so a press anywhere beneath it within
  // the half width counts.
  const double offs = weapon ? std::max(0.0, yy - (s.GROUND_Y + s.item_offset)) : 0.0;
  return std::abs(p.x - xx) < tuning::kItemTapHalfWidth && p.y > yy - tuning::kItemTapAbove - offs;
}

void a_hud::flash_slot() {
  if (o_slot* slot = world().nearest<o_slot>(x - tuning::kItemFlashSearch, y)) slot->alp = 1;
}

void a_hud::picked() {
  play_sound(ctx(), assets().get(snd_weaponselect), tuning::kWeaponSelectPriority);
  flash_slot();
  destroy();
}

void a_hud::hold_weapon() {
  set_aiming(world(), true);
  picked();
}

// A doles of 0 draws the shadow at plain scale; 1 makes it 1.5 times as tall and shifts it by
// kBlockItemShadowTilt, with its width unchanged.
double a_hud::draw_block_item(SpriteId sprite, double frame, double time_sin) {
  const double sc = tuning::kSlotScale;
  const double tilt = g().doles;
  const Color tint = dungeon_tint();
  draw().sprite(assets().get(s_bomb_minecraft_shadow), 0, x,
                y + tuning::kBlockItemShadowBelow + tuning::kBlockItemShadowTilt * tilt, sc,
                sc * (2 + tilt) / 2, 0, tint);
  const double bob_y = y - tuning::kBlockItemBobAbove -
                       tuning::kBlockItemBob * std::cos(time_sin / tuning::kBlockItemBobPeriod);
  draw().sprite(sprite, frame, x, bob_y, sc, sc, 0, tint);
  return bob_y;
}

Color a_hud::dungeon_tint() const {
  // Takes off the x offset that on_step() adds, so the search is centred on the slot carrying the
  // item.
  const o_slot* slot = world().nearest<o_slot>(x - tuning::kItemOnSlotX, y);
  if (slot == nullptr) return kWhite;
  double v = 255;
  if (slot->in_dungeon == 1 || slot->in_dungeon == 3) v = tuning::kDungeonEdgeGrey;
  if (slot->in_dungeon == 2) v = tuning::kDungeonSlotGrey;
  const auto c = static_cast<uint8_t>(v);
  return {c, c, c};
}

}  // namespace pp

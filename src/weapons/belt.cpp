/*
 * Picks the belt's slot sprites from the level's theme flags and leaves their ids in the game
 * state, and makes the slot and shadow entities. A theme is a table of sprite names that
 * use_look() turns into ids. slot_sprites() lays down the default look first and then lets each
 * active theme write over it, so the order of its tests decides which look remains.
 */
#include "weapons/belt.h"

#include "platform/engine/assets.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/o_slot.h"

namespace pp {

namespace {

// The tables below fill these by position, so a reordered member would silently swap sprites in
// each of them.
struct SlotLook {
  SpriteName slot, back, plant, plant_bg, plant_portrait, plant_bg_portrait;
};

constexpr SlotLook kDefaultLook{SpriteName{"s_slot"},
                                SpriteName{"s_slot_back"},
                                SpriteName{"s_plant_slot"},
                                SpriteName{"s_plant_slot_bg"},
                                SpriteName{"s_plant_slot_portrait"},
                                SpriteName{"s_plant_slot_bg_portrait"}};
// The block world has no plant shooter: front and back only.
constexpr SpriteName s_slot_minecraft{"s_slot_minecraft"};
constexpr SpriteName s_slot_back_minecraft{"s_slot_back_minecraft"};
constexpr SlotLook kCastleLook{SpriteName{"s_slot_castle"},
                               SpriteName{"s_slot_back_castle"},
                               SpriteName{"s_plant_slot_castle"},
                               SpriteName{"s_plant_slot_bg_castle"},
                               SpriteName{"s_plant_slot_portrait_castle"},
                               SpriteName{"s_plant_slot_bg_portrait_castle"}};
constexpr SlotLook kGardenLook{SpriteName{"s_slot_garden"},
                               SpriteName{"s_slot_back_garden"},
                               SpriteName{"s_plant_slot_garden"},
                               SpriteName{"s_plant_slot_bg_garden"},
                               SpriteName{"s_plant_slot_portrait_garden"},
                               SpriteName{"s_plant_slot_bg_portrait_garden"}};

// Writes all six fields, so a later call leaves nothing of an earlier look.
void use_look(GameState& s, const Assets& a, const SlotLook& look) {
  s.img_slot = a.get(look.slot);
  s.img_slot_back = a.get(look.back);
  s.img_plant_slot = a.get(look.plant);
  s.img_plant_slot_bg = a.get(look.plant_bg);
  s.img_plant_slot_portrait = a.get(look.plant_portrait);
  s.img_plant_slot_bg_portrait = a.get(look.plant_bg_portrait);
}

}  // namespace

// Later themes win: block world, then castle, then the garden.
void slot_sprites(Ctx& ctx) {
  GameState& s = *ctx.g;
  const Assets& a = *ctx.assets;
  // Written whatever the theme, so no sprite of an earlier level's theme can linger when the flags
  // change.
  use_look(s, a, kDefaultLook);
  // Replaces two fields only; the four plant sprites keep the default look set just before.
  if (s.minecraft) {
    s.img_slot = a.get(s_slot_minecraft);
    s.img_slot_back = a.get(s_slot_back_minecraft);
  }
  // The flags are tested independently: with minecraft and castle both set, the castle table also
  // replaces the two block-world sprites.
  if (s.castle) use_look(s, a, kCastleLook);
  if (s.zombie_back) use_look(s, a, kGardenLook);
}

void create_slot(Ctx& ctx, double x, double y) {
  ctx.world->create<o_slot>(x, y);
}

void create_slot_overlay(Ctx& ctx) {
  ctx.world->create<o_slot_overlay>();
}

}  // namespace pp

/*
 * Runs the belt item that calls up the plant. Until it is tapped it only animates; the tap clears
 * mehet, flashes the slot and starts the delay to raise_plant. From then on on_end_step moves the
 * item with its slot and destroys it once it is out of view.
 */
#include "weapons/o_plant_hud.h"

#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "weapons/o_plant.h"
#include "weapons/o_slot.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_plant_hud{"s_plant_hud"};
constexpr SoundName snd_plantselect{"snd_plantselect"};

}  // namespace

void o_plant_hud::on_create() {
  im = rng().irandom(static_cast<int>(tuning::kPlantItemFrames));
}

void o_plant_hud::on_step() {
  im += tuning::kPlantItemFrameStep;
  // Subtracting keeps the fraction, so the animation runs evenly across the wrap.
  if (im >= tuning::kPlantItemFrames) im -= tuning::kPlantItemFrames;
}

void o_plant_hud::on_pointer_pressed() {
  // mehet is cleared below, so a second tap cannot raise the plant again.
  if (!mehet || !tapped(true)) return;
  GameState& s = g();
  // Set now, since raise_plant() sets it only after the delay.
  s.plant_active = true;
  mehet = false;
  rides_own_way = true;
  play_sound(ctx(), assets().get(snd_plantselect), tuning::kPlantSelectPriority);
  // The slot flashes and slides away down with the item on it.
  if (o_slot* slot = world().nearest<o_slot>(x - tuning::kItemFlashSearch, y)) {
    slot->alp = 1;
    slot->plant = true;
  }
  after(tuning::kPlantRiseDelay, [this] { raise_plant(ctx(), tuning::kPlantServiceFrames); });
}

void o_plant_hud::on_end_step() {
  if (mehet) return;
  const o_slot* slot = my_slot.get();
  // An item too far left of the view stops following and is left for the test below.
  if (slot != nullptr && view().x < x + tuning::kItemGone) {
    x = slot->x + tuning::kItemOnSlotX;
    y = slot->y - tuning::kItemRidesAbove;
  }
  if (x < view().x - tuning::kPlantItemGone || y > view().y + view().h + tuning::kPlantItemSunk)
    destroy();
}

void o_plant_hud::on_draw() {
  if (mehet && !plant_latszik) return;
  draw().sprite(assets().get(s_plant_hud), std::floor(im), x, y, tuning::kSlotScale,
                tuning::kSlotScale);
}

}  // namespace pp

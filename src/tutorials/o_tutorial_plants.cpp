/*
 * Keeps the bird at a fixed target height and offers plant items for as long as no plant stands. A
 * tapped item marks its slot and raises the plant after a delay; the controller notices the plant
 * by looking for it in the world, then stops the items and swaps the first card for the leaf card.
 * A plant shot bursting within reach of the bird clears text_on, after which the lesson fades and
 * destroys itself.
 */
#include "tutorials/o_tutorial_plants.h"

#include <algorithm>
#include <cmath>

#include "level/o_ruvo.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/sounds.h"
#include "weapons/o_plant.h"
#include "weapons/o_plant_ball.h"
#include "weapons/o_slot.h"
#include "weapons/tuning.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_tutorial_pvz_zombies{"s_tutorial_pvz_zombies"};
constexpr SpriteName s_tutorial_pvz_leaf{"s_tutorial_pvz_leaf"};
constexpr SpriteName s_tutorial_shade_top{"s_tutorial_shade_top"};
constexpr SpriteName s_plant_hud{"s_plant_hud"};
constexpr SoundName snd_plantselect{"snd_plantselect"};

}  // namespace

// ---- o_tutorial_plants ----

void o_tutorial_plants::on_create() {
  depth = kTutorialDepth;
  begin("tutorial(plants-vs-zombies) start", &GameState::tut_plants, save::tutorial_plants);
  award = &GameState::bonus_plant;
  if (const o_ruvo* bird = g().RUVO.get()) cel_y = bird->cel_y - kPlantsTutBirdAbove;
  // One short of a full period, so the first step's increment completes it: with a period of 100
  // the count goes from 99 to 100 and an item is due. After a plant has stood the count restarts
  // from 0, and the next item takes a whole period.
  since_plant = static_cast<int64_t>(kPlantsTutItemPeriod) - 1;
}

void o_tutorial_plants::on_step() {
  ido += 1;
  GameState& s = g();
  // Written again on each step, so other changes to the bird's target height do not last while the
  // lesson runs.
  if (o_ruvo* bird = s.RUVO.get()) bird->cel_y = cel_y;
  const bool plant = world().exists<o_plant>();

  // A plant shot bursting near the bird is the success.
  if (text_on) {
    // Only the burst nearest the bird is tested. Once text_on is cleared the search stops, and the
    // fade begins in this same step.
    if (const o_explosion_plant* burst =
            world().nearest<o_explosion_plant>(s.RUVO ? s.RUVO->x : 0, s.RUVO ? s.RUVO->y : 0);
        burst != nullptr && bird_distance(s, burst->x, burst->y) < kHitReach)
      text_on = false;
  }
  if (text_on) {
    alp = std::min(1.0, alp + kPlantsTutFade);
  } else {
    alp -= kPlantsTutFade;
    if (alp <= 0) {
      destroy();
      return;
    }
  }

  // New items only while no plant stands, the first of them at once.
  since_plant = plant ? 0 : since_plant + 1;
  if (!plant && since_plant % static_cast<int64_t>(kPlantsTutItemPeriod) == 0)
    put_tutorial_item<o_tut_plants_hud>(world());

  // With no plant the two cards cross over together. With one, the leaf card waits until the first
  // has gone completely, so the aiming advice does not cover the request for a plant.
  if (!plant) {
    zombies_alp = std::min(1.0, zombies_alp + kPlantsTutCardStep);
    leaf_alp = std::max(kPlantsTutLeafStart, leaf_alp - kPlantsTutCardStep);
  } else {
    zombies_alp = std::max(0.0, zombies_alp - kPlantsTutCardStep);
    if (zombies_alp <= 0) leaf_alp = std::min(1.0, leaf_alp + kPlantsTutCardStep);
  }
}

void o_tutorial_plants::on_draw() {
  // The shades take a clamped opacity because leaf_alp rests at its own start value, not at zero.
  const auto shown = [](double a) { return std::clamp(a, 0.0, 1.0); };
  draw_shade(*this, s_tutorial_shade_top, alp * shown(zombies_alp));
  draw_card(*this, s_tutorial_pvz_zombies, zombies_alp, CardPlace::top, alp);
  draw_shade(*this, s_tutorial_shade_top, alp * shown(leaf_alp));
  draw_card(*this, s_tutorial_pvz_leaf, leaf_alp, CardPlace::top, alp);
  draw_over_shade(*this);
}

// ---- o_tut_plants_hud ----

void o_tut_plants_hud::on_create() {
  gone = kWideItemGone;
  im = rng().irandom(static_cast<int>(kPlantItemFrames));
}

void o_tut_plants_hud::on_step() {
  im += kPlantItemFrameStep;
  // Subtracting the length instead of setting zero keeps the fraction; on_draw rounds down to a
  // whole picture.
  if (im >= kPlantItemFrames) im -= kPlantItemFrames;
}

// Taken, it stays on its slot as the slot slides away down with it.
void o_tut_plants_hud::on_end_step() {
  if (mehet) return;
  if (y > view().y + view().h + kPlantsTutItemSunk) destroy();
}

void o_tut_plants_hud::on_pointer_pressed() {
  // mehet is tested first, so another tap on a taken item neither raises a second plant nor
  // reaches tapped().
  if (!mehet || !tapped(true)) return;
  GameState& s = g();
  s.plant_active = true;
  mehet = false;
  play_sound(ctx(), assets().get(snd_plantselect), kPlantSelectPriority);
  if (o_slot* slot = world().nearest<o_slot>(x - kItemFlashSearch, y)) {
    slot->alp = 1;
    slot->plant = true;
  }
  // The call goes through this item, so the item must still exist when the delay ends. That is why
  // taking it only clears mehet and leaves on_end_step to remove it below the view.
  after(kPlantRiseDelay, [this] { raise_plant(ctx(), kPlantsTutServe, kPlantsTutGrabDelay); });
}

void o_tut_plants_hud::on_draw() {
  // Before it is taken the picture follows plant_latszik; afterwards it is drawn regardless,
  // without the glow.
  if (mehet && !plant_latszik) return;
  if (mehet) draw_glow();
  draw().sprite(assets().get(s_plant_hud), std::floor(im), x, y, kSlotScale, kSlotScale);
}

}  // namespace pp

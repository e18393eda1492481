#include "weapons/o_fruit_background.h"

#include "level/defeat.h"
#include "level/flies.h"
#include "level/o_ruvo.h"
#include "level/pipes.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/effects.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/tuning.h"

namespace pp {

namespace {
constexpr SpriteName s_fruit_bg{"s_fruit_bg"};
constexpr SpriteName s_fruit_bg_dither{"s_fruit_bg_dither"};
}  // namespace

void o_fruit_background::on_create() {
  parallax = true;
  depth = tuning::kFruitBgDepth;
}

void o_fruit_background::on_end_step() {
  x += tuning::kFruitBgScroll;
  if (x >= tuning::kFruitBgWrap) x -= tuning::kFruitBgWrap;
}

void o_fruit_background::on_draw() {
  const SpriteId bg = assets().get(s_fruit_bg);
  draw_backdrop(bg, 1);
  draw().begin_extent();
  draw_shadows();
  // The opaque backdrop blended over itself changes no pixel, so the second pass matters
  // only round the shadows; the renderer may leave out the rest of the view.
  draw().clip_hint(draw().end_extent());
  // The second pass shows the shadows faintly, as the wall at 0.8 over them would, but in the
  // art's dither: its cover is every other art pixel of the wall whole, the others at 0.6.
  draw_backdrop(assets().get(s_fruit_bg_dither), 1);
  draw().clear_clip_hint();
}

void o_fruit_background::draw_backdrop(SpriteId bg, double alpha) {
  const View& v = view();
  const int tiles = g().landscape ? 3 : 2;
  for (int k = 0; k < tiles; ++k)
    draw().sprite(bg, 0, v.x - tuning::kFruitBgLeft - x + tuning::kFruitBgWrap * k,
                  v.y - tuning::kFruitBgTop, tuning::kSlotScale, tuning::kSlotScale, 0, kWhite,
                  alpha);
}

// Each shadow is the entity's own drawing in black, cast further right the further left it
// stands, tilt-displaced by its own depth.
void o_fruit_background::draw_shadows() {
  const GameState& s = g();
  Draw& d = draw();
  const double own_x = d.offset_x(), own_y = d.offset_y();
  const double left = view().x;
  // Shifts the drawing to where e's shadow falls; false when e is hidden.
  auto place = [&](const Entity& e, double dx, double dy) {
    if (!e.visible) return false;
    const double shift = tuning::kShadowShift - (e.x - left) / tuning::kShadowSpread;
    const double tilt_x = e.parallax ? -e.depth * s.doles_x : 0;
    const double tilt_y = e.parallax ? -e.depth * s.doles : 0;
    d.set_offset(tilt_x + shift + dx, tilt_y + dy);
    return true;
  };
  auto course = [&](Entity& e) {
    if (place(e, tuning::kShadowCast, -tuning::kShadowLift)) e.run_on_draw();
  };
  // Fruits cast theirs further down and right the nearer they fly.
  auto fruit_shift = [](const Entity& e) {
    return tuning::kShadowCast * (tuning::kFruitDepthSpan - e.depth) / tuning::kFruitDepthSpan;
  };
  d.set_silhouette(true);
  World& w = world();
  w.each<o_pipe>(course);
  w.each<o_pipe_piece>(course);
  w.each<o_ruvo>(course);
  w.each<o_ruvo_rotate>(course);
  w.each<o_ruvo_rotate2>(course);
  w.each<o_smoke_1>(course);
  w.each<o_particle>(course);
  // Fly debris casts its shadow without the course's extra shift.
  w.each<o_fly_particle>([&](o_fly_particle& p) {
    if (place(p, 0, 0)) p.run_on_draw();
  });
  w.each<o_fruit_fruit>([&](o_fruit_fruit& f) {
    if (place(f, fruit_shift(f), fruit_shift(f))) f.draw_picture();
  });
  w.each<o_fruit_darab>([&](o_fruit_darab& f) {
    if (place(f, fruit_shift(f), fruit_shift(f))) f.run_on_draw();
  });
  d.set_silhouette(false);
  d.set_offset(own_x, own_y);
}

}  // namespace pp

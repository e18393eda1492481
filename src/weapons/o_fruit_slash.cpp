/*
 * Creates a cut mark at a given angle and plays out its short life. Each step moves it by the
 * scroll speed, stretches it one way, shrinks it the other and lowers alp, which is both its
 * opacity and its lifetime.
 */
#include "weapons/o_fruit_slash.h"

#include "level/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "weapons/tuning.h"

namespace pp {

namespace {
constexpr SpriteName s_fruit_slash{"s_fruit_slash"};
}  // namespace

void create_fruit_slash(World& world, double x, double y, double dir) {
  if (auto slash = world.create<o_fruit_slash>(x, y)) slash->dir = dir;
}

void o_fruit_slash::on_create() {
  parallax = true;
  depth = tuning::kSlashDepth;
}

void o_fruit_slash::on_step() {
  x += tuning::kScrollSpeed;
  alp -= tuning::kSlashFade;
  x_scale += tuning::kSlashGrow;
  y_scale *= tuning::kSlashThin;
  if (alp <= 0) destroy();
}

void o_fruit_slash::on_draw() {
  // With no_shade set the mark goes undrawn, yet on_step still runs it down to its end.
  if (g().no_shade) return;
  draw().sprite(assets().get(s_fruit_slash), 0, x, y, x_scale, y_scale, dir, kWhite, alp);
}

}  // namespace pp

/*
 * Waits unseen for a held backward tilt, then sends a spinning figure up the screen. Until the
 * launch, each step only counts tilted frames; launch sets the start position and spin, and later
 * steps fly the figure until its speed passes a limit and it destroys itself. The shared game
 * state supplies the view's scroll and has its easter_dude flag cleared at launch.
 */
#include "world/o_easter_dude.h"

#include <cmath>

#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/device.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "world/tuning.h"

namespace pp {

namespace {

constexpr SpriteName s_easter_dude{"s_easter_dude"};
constexpr SoundName sound_scream{"sound_scream"};

// The tilt reading turned so that the same motion counts on every system, as the level's
// parallax turns it.
double tilt_back(const Ctx& ctx) {
  return tilt_sign(ctx.device->facts()) * ctx.input->tilt_y;
}

}  // namespace

void o_easter_dude::on_create() {
  parallax = true;
  depth = tuning::kEasterDepth;
  visible = false;
}

bool o_easter_dude::watching() const {
  const World& w = world();
  return !splash_showing(w) && !main_menu_up(w) && !tutorial_running(w) && !g().classic_mode;
}

void o_easter_dude::launch() {
  GameState& s = g();
  eshet = true;
  visible = true;
  s.easter_dude = false;  // once per run
  x = view().x + view().w * tuning::kEasterAt + rng().random(2 * tuning::kEasterSpread) -
      tuning::kEasterSpread;
  y = s.GROUND_Y;
  // Taken at launch, so that the first flying step measures one frame of scroll and not all of it
  // since the start of the level.
  last_view_x = s.view_x;
  rot = rng().random(tuning::kEasterStartAngle) - tuning::kEasterStartAngle / 2;
  rot_speed = rng().random(tuning::kEasterSpin) - tuning::kEasterSpin / 2;
  after(tuning::kEasterScreamAfter,
        [this] { play_sound(ctx(), assets().get(sound_scream), tuning::kEasterScreamPriority); });
}

void o_easter_dude::on_step() {
  GameState& s = g();
  if (!eshet) {
    const bool tilted = watching() && tilt_back(ctx()) < tuning::kEasterTilt;
    // One frame without the tilt, or with play on hold, starts the count over.
    szamol = tilted ? szamol + 1 : 0;
    // The count has to go past the limit, and the flight itself begins on the next step.
    if (szamol > tuning::kEasterTiltFrames) launch();
    return;
  }
  // Half left behind by the view as it goes up.
  x_speed = (s.view_x - last_view_x) / 2;
  // If the view moved 8 pixels, he moves 4 and so falls 4 behind on screen.
  last_view_x = s.view_x;
  y_speed -= tuning::kEasterLift;
  x += x_speed;
  y += y_speed;
  rot += rot_speed;
  im += tuning::kEasterFrameRate;
  // The lift adds to the speed each frame, so speed stands in for height here: no check against
  // the top of the view is needed.
  if (std::abs(y_speed) > tuning::kEasterGoneSpeed) destroy();
}

void o_easter_dude::on_draw() {
  draw().sprite(assets().get(s_easter_dude), im, x, y, 1, 1, rot);
}

}  // namespace pp

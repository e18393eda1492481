#pragma once
// o_explosion: the blast picture that bombs, pipe breaks and slingshot-bird hits create; it
// pushes the bird away by its strength.
//
// A creator may set image and erosseg right after creating it: the push comes one frame
// later, in the timer phase.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct GameState;
struct o_ruvo;

struct o_explosion final : kind<o_explosion> {
  static constexpr std::string_view kName = "o_explosion";

  PP_FIELDS((Number, img),           // animation frame, +0.5 per frame; ends at 16
            (Sprite, image),         // the blast sprite; creators may pick the larger one
            (Number, erosseg, 1.5),  // push on the bird ("erosseg": strength); 0.2 for pipe breaks
            (Number, dist),          // distance (at least 100) and direction to the bird
            (Number, dir),
            (Number, d_dir))  // drawing angle, a multiple of 90 degrees

  void on_create();
  void on_timer(int n);
  void on_step();
  void on_draw();
};

// The two blast pictures: the default one and the bomb's (and TNT's) larger one.
SpriteId explosion_sprite(const Assets& assets, bool large);

// Where the bird is from a blast at (x, y), as both blasts judge it at their creation: the
// distance (at least kExplosionMinDist) and the direction in degrees; without a bird, a
// distance out of reach and direction 0.
struct BirdFromBlast {
  double dist;
  double dir;
};
BirdFromBlast bird_from_blast(const GameState& g, double x, double y);
// A blast's push, as hard at any distance within reach: the bird is thrown along dir by
// erosseg on top of its cruising speed and stunned for knock_frames.
void throw_bird(o_ruvo& bird, double dir, double erosseg, int knock_frames);

}  // namespace pp

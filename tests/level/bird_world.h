/*
 * Builds a ready level around the fakes and gives tests short calls to run it and to ask what was
 * drawn or played. The constructor registers the assets and points the game context at a Draw that
 * writes to the recorder. A test then makes a bird, runs frames that scroll the view, and reads
 * the recorder and the audio logs. The recorder holds one frame's images at a time, while the
 * audio queries look through whatever the logs hold.
 */
#pragma once
// A world with the bird's sprites and sounds for the tests of the bird and its defeat: a game
// context whose drawing is recorded, a portrait view and a level in play.
#include <string>
#include <utility>
#include <vector>

#include "level/o_ruvo.h"
#include "platform/engine/draw.h"
#include "platform/engine/graphics_backend.h"
#include "support/fakes.h"
#include "support/recording_backend.h"

namespace pp::testing {

// The context keeps a pointer to this object's own draw member, so a BirdWorld has to stay where
// it was constructed.
struct BirdWorld {
  static constexpr double kViewW = 640, kViewH = 1136;

  BirdWorld() {
    const std::pair<const char*, int> sprites[] = {
        {"s_ruvo_body", 5},
        {"s_ruvo_face", 4},
        {"s_ruvo_wing", 8},
        {"s_ruvo_body_gold", 5},
        {"s_ruvo_face_gold", 4},
        {"s_ruvo_wing_gold", 8},
        {"s_ruvo_rotate", 8},
        {"s_ruvo_rotate_hurt", 8},
        {"s_ruvo_rotate_gold", 8},
        {"s_ruvo_fire", 5},
        {"s_ruvo_wing_fire", 8},
        {"s_shield", 9},
        {"s_shield_egypt", 9},
        {"s_shield_minecraft", 9},
        {"s_ruvo_feather", 4},
        {"s_ruvo_feather_gold", 4},
        {"s_shield_shard", 4},
        {"s_shield_shard_egypt", 4},
        {"s_shield_shard_minecraft", 4},
        {"s_ruvo_smoke", 30},
        {"s_ruvo_combo", 6},
        {"s_bomb_hitbox", 1},
        {"s_bomb_hitbox_shadow", 1},
        {"s_bomb_hitbox_red", 1},
    };
    // The sprites share one tiny size with a centred origin; the name and the frame count are what
    // differ. The counts matter, since animations wrap by them.
    for (const auto& [name, frames] : sprites) t.assets.add_sprite({name, frames, 4, 4, 2, 2, {}});
    for (const char* name :
         {"snd_birdflap", "snd_birddeath", "snd_birdsplash", "snd_loose", "snd_loose_recordreached",
          "snd_theme_intro", "snd_theme", "snd_theme_water"})
      t.add_sound(name);
    t.ctx.draw = &draw;
    t.view.w = t.view.window_w = kViewW;
    t.view.h = t.view.window_h = kViewH;
    t.g.level = 3;
    // With three hearts, half health is 1.5, which tests of the hurt bird rely on.
    t.g.max_heart = t.g.heart = 3;
    t.g.timeleft = 60;
  }

  // Puts the new bird in the game state as the current one. It does not remove an earlier bird, so
  // a test that makes several destroys the old one first.
  Handle<o_ruvo> make_bird(double x, double y) {
    auto bird = t.world.create<o_ruvo>(x, y);
    t.g.RUVO = bird;
    return bird;
  }
  // One frame, after the view has scrolled on as the level controller scrolls it.
  void frame(double scroll = 12, FrameInput input = {}) {
    // The view moves before the world runs, so entities see this frame's view position.
    t.g.view_x += scroll;
    recorder.images.clear();
    t.world.frame(input);
  }
  void frames(int n, double scroll = 12) {
    for (int i = 0; i < n; ++i) frame(scroll);
  }
  // What one draw handler draws, as "sprite:frame".
  template <class F>
  std::vector<std::string> drawing(F&& draw_call) {
    // The handler is called outside a world frame, so nothing moves or ages and a test can change
    // the state and draw again.
    recorder.images.clear();
    draw.begin_world();
    draw_call();
    draw.end_frame();
    return drawn_names();
  }
  // Images that are not sprites are left out, and the order is that of drawing.
  std::vector<std::string> drawn_names() const {
    std::vector<std::string> out;
    for (const ImageDraw& d : recorder.images)
      if (d.image.kind == ImageKind::sprite)
        out.push_back(t.assets.sprite_info(d.image.id).name + ":" + std::to_string(d.image.frame));
    return out;
  }
  int plays(const std::string& sound) const { return t.audio.plays_of(t.assets.sound(sound)); }
  // A single logged gain of 0 is enough, whatever gains follow it.
  bool faded(const std::string& sound) const {
    for (const auto& [s, gain] : t.audio.gain_log)
      if (s == t.assets.sound(sound) && gain == 0) return true;
    return false;
  }

  TestGame t;
  RecordingBackend recorder;
  // Members are built in order of declaration, so draw comes after the recorder, assets and view
  // it refers to.
  Draw draw{recorder, t.assets, t.view};
};

}  // namespace pp::testing

#include "demo/demo_room.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/fields.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/view.h"
#include "shell/game_state.h"

namespace pp {

namespace {

// Tuning of the demonstration.
constexpr double kScrollSpeed = 4;       // pixels per frame
constexpr double kGroundY = 560;         // world pixels
constexpr double kPipeSpacing = 330;     // pixels between pipe pairs
constexpr double kGapHalf = 110;         // half the opening between a pair's pipes
constexpr double kTiltParallax = 0.4;    // tilt of 1 gives this parallax factor
constexpr double kScale = 4;             // most pixel art is drawn at 4x
constexpr double kPipeScale = 2;         // the pipe body is drawn at twice its art size
constexpr double kBirdScale = 1;         // the bird's art carries its 4x pixels itself
constexpr int kTapPriority = 50;

constexpr SpriteName s_cloud_2{"s_cloud_2"};
constexpr SpriteName s_pipe{"s_pipe"};
constexpr SpriteName s_pipe_head{"s_pipe_head"};
constexpr SpriteName s_ground{"s_ground"};
constexpr SpriteName s_ruvo_body{"s_ruvo_body"};
constexpr SpriteName s_ruvo_wing{"s_ruvo_wing"};
constexpr SpriteName s_ruvo_face{"s_ruvo_face"};
constexpr SoundName snd_buttons{"snd_buttons"};
constexpr FontName FONT_21{"FONT_21"};
constexpr FontName FONT_text{"FONT_text"};

// The sky, the scroll and the tilt: one entity that owns the camera.
struct o_demo_camera final : kind<o_demo_camera> {
  static constexpr std::string_view kName = "o_demo_camera";
  void on_create() { depth = 1000; }
  void on_step() {
    g().view_x += kScrollSpeed;
    view().x = g().view_x;
    view().y = g().view_y;
    // Tilt drives the parallax factors, eased so that a shaky hand does not jitter.
    g().doles_x += (input().tilt_x * kTiltParallax - g().doles_x) / 6;
    g().doles += (input().tilt_y * kTiltParallax - g().doles) / 6;
  }
  void on_draw() {
    const View& v = view();
    const Color top{92, 148, 252}, bottom{188, 228, 252};
    draw().quad({v.x, v.y, top, 1}, {v.x + v.w, v.y, top, 1}, {v.x + v.w, v.y + v.h, bottom, 1},
                {v.x, v.y + v.h, bottom, 1});
  }
};

// Something that scrolls past and comes back on the right once it has left on the left.
struct o_demo_scenery : kind<o_demo_scenery> {
  static constexpr std::string_view kName = "o_demo_scenery";
  PP_FIELDS((Number, wrap, 1400),  // distance it jumps when it wraps
            (Flag, wrapped))  // it wrapped in this frame's end step (derived kinds see it after)
  void on_end_step() {
    wrapped = x < view().x - 300;
    if (wrapped) x += wrap;
  }
};

struct o_demo_cloud final : kind<o_demo_cloud, o_demo_scenery> {
  static constexpr std::string_view kName = "o_demo_cloud";
  PP_FIELDS((Sprite, sprite))
  void on_create() {
    sprite = assets().get(s_cloud_2);
    parallax = true;
    wrap = 1800;
  }
  void on_step() { x += 1.5; }  // drifts against the scroll: looks far away
  void on_draw() { draw().sprite(sprite, 0, x, y, kScale, kScale, 0, kWhite, 0.9); }
};

struct o_demo_pipes final : kind<o_demo_pipes, o_demo_scenery> {
  static constexpr std::string_view kName = "o_demo_pipes";
  PP_FIELDS((Number, gap_y, 300))  // centre of the opening
  void on_create() {
    wrap = kPipeSpacing * 4;
    parallax = true;
  }
  void on_end_step() {
    if (wrapped) gap_y = 200 + rng().random(220);
  }
  void on_draw() {
    const SpriteId body = assets().get(s_pipe), head = assets().get(s_pipe_head);
    if (body == kNoAsset) return;
    const SpriteInfo& b = assets().sprite_info(body);
    const double pipe_w = b.w * kPipeScale;
    // Lower pipe from the gap down to the ground, upper pipe from the top down to the gap.
    draw().sprite_stretched(body, 0, x - pipe_w / 2, gap_y + kGapHalf, pipe_w, kGroundY - gap_y);
    draw().sprite_stretched(body, 0, x - pipe_w / 2, -200, pipe_w, gap_y - kGapHalf + 200);
    if (head == kNoAsset) return;
    // The head's origin is its mouth: as drawn it hangs from the upper pipe; mirrored it sits
    // on the lower one.
    draw().sprite(head, 0, x, gap_y - kGapHalf, kScale, kScale);
    draw().sprite(head, 0, x, gap_y + kGapHalf, kScale, -kScale);
  }
};

struct o_demo_ground final : kind<o_demo_ground> {
  static constexpr std::string_view kName = "o_demo_ground";
  void on_create() { depth = -10; }
  void on_draw() {
    const View& v = view();
    const SpriteId sprite = assets().get(s_ground);
    draw().rect(v.x, kGroundY, v.x + v.w, v.y + v.h, Color{222, 184, 112}, 1);
    if (sprite == kNoAsset) return;
    const double tile = assets().sprite_info(sprite).w * kScale;
    for (double tx = std::floor(v.x / tile) * tile; tx < v.x + v.w; tx += tile)
      draw().sprite(sprite, 0, tx, kGroundY, kScale, kScale);
  }
};

// The bird: bobs at its station, flaps and chirps on a tap.
struct o_demo_bird final : kind<o_demo_bird> {
  static constexpr std::string_view kName = "o_demo_bird";
  PP_FIELDS((Number, time),        // frames since it was made
            (Number, y_speed),     // world pixels per frame, down
            (Number, wing_frame),  // of the flapping strip
            (Count, flaps))        // taps so far
  void on_create() { depth = -5; }
  void on_pointer_pressed() {
    y_speed = -9;
    ++flaps;
    if (const SoundId chirp = assets().get(snd_buttons); chirp != kNoAsset)
      audio().play(chirp, kTapPriority, false);
  }
  void on_step() {
    time += 1;
    x = view().x + 372;
    // Eases back towards a gentle bob around the middle of the sky.
    const double rest = 300 + std::sin(time / 12) * 30;
    y_speed += (rest - y) / 60 - y_speed * 0.08;
    y += y_speed;
    wing_frame += y_speed < 0 ? 0.6 : 0.25;
  }
  void on_draw() {
    const double tilt = std::clamp(-y_speed * 3, -30.0, 30.0);
    draw().sprite(assets().get(s_ruvo_body), 0, x, y, kBirdScale, kBirdScale, tilt);
    draw().sprite(assets().get(s_ruvo_face), 0, x, y, kBirdScale, kBirdScale, tilt);
    draw().sprite(assets().get(s_ruvo_wing), wing_frame, x, y, kBirdScale, kBirdScale, tilt);
  }
};

// The title, and the bird's flaps in the corner.
struct o_demo_title final : kind<o_demo_title> {
  static constexpr std::string_view kName = "o_demo_title";
  PP_FIELDS((Ref<o_demo_bird>, bird))  // whose flaps it counts
  void on_draw_screen() {
    draw().text(assets().get(FONT_text), view().w / 2, view().h - 40,
                "POBBIN PUMMEL - TAP TO FLAP, TILT FOR DEPTH", HAlign::center, VAlign::bottom,
                kWhite, 0.9, 2, 2);
    if (bird)
      draw().text(assets().get(FONT_21), view().w - 24, 16, std::to_string(bird->flaps),
                  HAlign::right, VAlign::top, Color{255, 220, 80}, 1, 3, 3);
  }
};

}  // namespace

void create_demo_room(World& w) {
  w.create<o_demo_camera>();
  for (int i = 0; i < 5; ++i) {
    auto c = w.create<o_demo_cloud>(i * 360.0 + 80, 60 + (i % 3) * 55.0);
    c->depth = 30 + i * 10;
  }
  for (int i = 0; i < 4; ++i) {
    auto p = w.create<o_demo_pipes>(700 + i * kPipeSpacing, 0);
    p->gap_y = 200 + w.ctx().rng->random(220);
  }
  w.create<o_demo_ground>();
  auto bird = w.create<o_demo_bird>(372, 300);
  w.create<o_demo_title>()->bird = bird;
}

}  // namespace pp

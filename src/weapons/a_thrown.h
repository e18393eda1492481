#pragma once
// a_thrown: the base of the thrown weapons, the rock and the tomato. Made at the touch point,
// it waits there on screen. A swipe upward throws it from the belt toward the bird with a
// little aim assistance (close enough, it homes); any other swipe, or lifting the finger
// first, drops it behind the belt. When it has flown as far as the bird is from its start, its
// kind's reached() makes the hit test, once. Every thrown weapon ends 100 pixels below the view.
// a_thrown_hud: their belt items. Tapped, one makes its weapon under the finger, to leave from
// just above the item; in the block world it bobs over its shadow.
#include <span>
#include <string_view>

#include "platform/engine/assets.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"
#include "weapons/tuning.h"

namespace pp {

struct a_thrown : kind<a_thrown> {
  static constexpr std::string_view kName = "a_thrown";
  PP_FIELDS((Number, screen_x),  // the touch point in view pixels at creation
            (Number, screen_y),
            (Number, s_y),  // launch height: just above the item on the belt
            (Number, start_x),
            (Number, start_y),
            (Flag, loves),    // launched ("loves": shot)
            (Flag, zuhan),    // dropped ("zuhan": falls)
            (Flag, tulment),  // past the bird's distance, hit test made ("tulment": went past)
            (Flag, pontos),   // precise shot: homes on the bird ("pontos": precise)
            (Number, spd),
            (Number, dir),  // degrees, counter-clockwise, 0 = right
            (Number, x_speed),
            (Number, y_speed),
            (Number, radius),  // from the flight's start to the bird
            (Number, depth_speed),
            (Number, depth_cel),  // depth a dropped one eases to ("cel": target)
            (Number, angle_speed),
            (Number, rot),
            (Number, scale, 1),
            (Number, mouse_prev_x))  // the finger's world x a frame ago

  void on_create();
  void on_step();
  void on_pointer_released();

  bool waiting() const { return !loves && !zuhan; }
  // Opacity by depth: fainter the farther it has flown.
  double alpha() const;

  // Pixels per frame squared of a dropped one; the tutorials' lighter throws fall slower.
  double drop_gravity = tuning::kThrownDropGravity;

 private:
  // The kind's first-use event; the throw's whoosh is the base's.
  virtual void launched() {}
  // Flown as far as the bird: the hit test.
  virtual void reached() {}

  void launch_or_drop();
  void launch(double swipe_dir);
  void drop();
  void fly();
  void refresh_radius();
};

struct a_thrown_hud : kind<a_thrown_hud, a_hud> {
  static constexpr std::string_view kName = "a_thrown_hud";
  PP_FIELDS((Number, time_sin))  // bobbing clock of the block-world look

  void on_create();
  void on_step();
  void on_pointer_pressed();
  void on_draw();

 private:
  // Its weapon, made at the finger.
  virtual Handle<a_thrown> make_weapon(Vec2 at) = 0;
  // Its picture on the belt, in this level's look.
  virtual SpriteId picture() const = 0;
};

// Degrees from (x1, y1) to (x2, y2), counter-clockwise from the right, in [0, 360).
double point_direction(double x1, double y1, double x2, double y2);
// The launch direction after aim assistance, and whether it homes on the bird. Plain
// differences of the two angles, without wrapping.
struct ThrowAim {
  double dir;
  bool precise;
};
ThrowAim assist_aim(double swipe_dir, double bird_dir);

// Plays one of the sounds, picked at random by the entity's generator.
void play_one_of(Entity& e, std::span<const SoundName> names, int priority);

}  // namespace pp

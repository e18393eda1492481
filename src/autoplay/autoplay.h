#pragma once
// The game's own player (--autoplay): an attract mode a person can watch, and the measure of
// whether every level can be won in time. It only reads the game; it acts through pointer
// events in window pixels, the way a finger does, one gesture at a time: press, move, release.
//
// Each weapon has its own small strategy in autoplay.cpp, the place its finger goes
// (bomb_goal, throw_goal, tnt_goal, abird_goal, blade_stroke, plant_aim); use_level picks the
// item.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/types.h"

namespace pp {

struct Ctx;
class Entity;
class View;

namespace autoplay {

// ---- Aim helpers (screen or world pixels alike) ----

// Where a bomb let go now must be: the bird is judged after it has flown `frames` more frames.
Vec2 bomb_lead(Vec2 bird, Vec2 bird_speed, double frames);
// The end of a swipe from start that throws a rock or a tomato at target: in its direction,
// long enough (more than min_length) and rising enough (more than min_rise) to count as a
// throw, at most max_length. None when the target is not far enough above the start.
std::optional<Vec2> swipe_end(
    Vec2 start, Vec2 target, double min_length, double min_rise, double max_length);
// Where the finger goes to aim the plant shooter at target (world): the aim moves three times
// the finger's offset from the grab point the other way, and the finger stays within reach.
// aim_origin is the point the plant aims at with the finger on the grab point.
Vec2 plant_finger(Vec2 grab, Vec2 aim_origin, Vec2 target, double reach);
// World pixels to window pixels, the inverse of View::window_to_world.
Vec2 world_to_window(const View& v, double wx, double wy);
Vec2 screen_to_window(const View& v, double sx, double sy);

// What the player's finger is doing: nothing, a tap (a button, a pickup, an item that acts at
// once), or holding a weapon (a rock and a tomato are thrown alike).
enum class Tool { none, tap, bomb, throw_item, tnt, abird, blade, plant };

// What the player sees of the game in one frame (autoplay.cpp).
struct Scene;

class Player {
 public:
  // level: the --level given, played again and again; otherwise the map's next level.
  explicit Player(std::optional<int64_t> level) : level_(level) {}
  // Adds this frame's pointer events, reading the world as the last frame left it.
  void frame(Ctx& ctx, std::vector<PointerEvent>& out);

  Tool tool() const { return tool_; }

 private:
  struct Finger;
  void press(Tool tool, Vec2 at, std::vector<PointerEvent>& out);
  void hold(const Scene& s, std::vector<PointerEvent>& out);
  Finger hold_finger(const Scene& s) const;
  bool use_menus(const Scene& s, std::vector<PointerEvent>& out);
  bool use_map(const Scene& s, std::vector<PointerEvent>& out);
  bool use_machine(const Scene& s, std::vector<PointerEvent>& out);
  void use_level(const Scene& s, std::vector<PointerEvent>& out);
  bool use_tutorial_card(const Scene& s, std::vector<PointerEvent>& out);

  std::optional<int64_t> level_;
  Tool tool_ = Tool::none;
  int64_t held_ = 0;              // frames the finger has been down
  Vec2 from_{}, at_{};            // window pixels: where it went down, where it is
  Vec2 stroke_{};                 // the blade's step, screen pixels per frame,
  double stroke_run_ = 0;         // and how far it runs
  int64_t rest_ = 0;              // frames to wait before the next gesture
  bool bursting_ = false;         // the saved-up bombs and rocks are being thrown
  int64_t title_frames_ = 0;      // frames the title has stood waiting
  int64_t map_frames_ = 0;        // frames the map has stood still
  std::map<int64_t, int> tries_;  // levels started from the map or the lose menu, in this run
};

}  // namespace autoplay
}  // namespace pp

#pragma once
// a_tutorial: the base of every tutorial controller. A tutorial runs while one exists: the
// level clock and the belt wait, and the main menu holds the level back. What every tutorial
// shares lives here: clearing and saving its flag at the start, the bonus weapon it awards when
// it goes, the card and shade overlay, putting its items on the belt, their highlight and the
// demonstration clock.
#include <string>
#include <string_view>

#include "platform/engine/assets.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "shell/analytics_events.h"
#include "shell/save_keys.h"

namespace pp {

struct GameState;
struct o_slot;

struct a_tutorial : kind<a_tutorial> {
  static constexpr std::string_view kName = "a_tutorial";

  // Awards the bonus weapon named by award, if any: "waiting" becomes "menu", saved with a
  // fresh digest.
  void on_destroy();

  // The start: the start event, the flag cleared in memory and in the file at once, so a
  // tutorial left half-way does not come back.
  // also: a second flag written 0 in the same access.
  void begin(EventName start_event,
             bool GameState::*flag,
             const SaveKey& key,
             const SaveKey* also = nullptr);

  // The game-state field of the bonus weapon this tutorial awards when it goes; none for the
  // fly and tomato tutorials.
  std::string GameState::*award = nullptr;
};

// ---- Cards and shades (world pixels, drawn in the tutorial's own depth) ----
enum class CardPlace { top, bottom, low };
// A card at scale 5, centred, below the heart bar at the top (as far as the bar has slid in)
// or above the clock at the bottom, sliding 35 pixels into place as its opacity a (clamped at 0)
// rises; drawn at a times fade.
void draw_card(Entity& e, SpriteName card, double a, CardPlace place, double fade = 1);
// The dark shade over the full width of the view, against the top or the bottom edge.
void draw_shade(Entity& e, SpriteName shade, double alpha, bool bottom = false);
// The bird once more, over the shade.
void draw_bird_again(Entity& e);
// The bird and every explosion once more, so that they stand out of the shade.
void draw_over_shade(Entity& e);

// ---- Items on the belt ----
// The slot nearest to the point 100 pixels beyond the view's right edge at ground height, and
// its item made 76 pixels right of it and 20 above.
template <class Item>
Handle<Item> put_tutorial_item(World& w);
Vec2 tutorial_item_place(World& w);

// The pulse of a tutorial item: m eases toward 1 while the tutorial wants the item used.
struct Highlight {
  double m = 0;
  void step(bool wanted);
  // The glow's opacity now; 0 when the A/B group has no pulse.
  double alpha(const GameState& g) const;
};
// Draws the glow under an item at (x, y) when its highlight shows.
void draw_highlight(Entity& e, const Highlight& h, double x, double y);

// ---- The demonstration clock ----
// Runs from 0 to its length and waits there; restart() begins a new cycle only when the last
// one is over.
struct DemoClock {
  double length;
  double t;
  int cycles = 0;  // cycles begun
  explicit DemoClock(double len) : length(len), t(len) {}
  void step() {
    if (t < length) t += 1;
  }
  bool over() const { return t >= length; }
  void restart() {
    if (!over()) return;
    t = 0;
    cycles += 1;
  }
  // Rising over the first fade_in frames, falling from fade_out to the end.
  double alpha(double fade_in, double fade_out) const;
  // Straight-line steps from a to b between frames from and to.
  double along(double a, double b, double from, double to) const;
};
// One of the items of kind Item passes the trigger point, 120 pixels right of the view's centre.
template <class Item>
bool item_at_trigger(World& w);
bool at_trigger(const World& w, double item_x);
// The demonstration's base height: the hand's tip on the belt's resting line at the centre.
double demo_base_y(World& w);
// The flick of the rock and the tomato tutorials: the hand s_tutorial_stone at the clock's frame
// with its origin at (x, y), and the load (a rock or a tomato) on its tip, flying off it.
void draw_flick(
    Entity& e, const DemoClock& demo, SpriteName load, double x, double y, double alpha);
// How far the load has risen off the tip at the flick's frame, in pixels.
double flick_load_rise(double frame);

// ---- Target markers ----
// A target with four arrows that close in on it while nothing is about, and open out and fade
// while the thing to be put there comes near.
struct TargetMarker {
  double alpha = 0;
  double spread = 0;  // 0 arrows closed, 1 opened out
  int64_t t = 0;      // frames, for the arrows' pulse
  // none: nothing of the kind exists; near: one is within reach.
  void step(bool none, bool near);
  void draw(Entity& e, SpriteName marker, double x, double y, double angle) const;
};

// ---- Shared helpers of the kinds ----
// The bird's distance from (x, y); far when there is none.
double bird_distance(const GameState& g, double x, double y);

}  // namespace pp

#include "tutorials/a_tutorial_impl.h"

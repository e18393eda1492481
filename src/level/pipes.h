#pragma once
// Pipes: the obstacles of the course and a weapon against the bird. An upper pipe hangs from
// above, a lower one rises from the ground; a hit cuts a pipe at the point, and the cut-off
// piece falls, tumbles, hurts the bird and breaks other pipes. Ruins lie in the background.
//
// Who hits a pipe, and where the test runs: the bird at the beginning of each frame (its next
// position); a bomb in its explosion frame, in the pipe's step; the fruit blade on a timer that
// fires every frame; a TNT blast, a plant shot and a falling upper piece through the break
// operations below. Every hit cuts at a point with a minimum length, makes debris and shakes
// the camera.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

class World;
struct o_pipe_piece;

// What upper and lower pipes share.
struct o_pipe : kind<o_pipe> {
  static constexpr std::string_view kName = "o_pipe";

  PP_FIELDS((Text, type, "normal"),  // "normal" or "steel"
            (Number, h, 450),        // remaining length, pixels
            (Number, w, 84),         // width, pixels; 100 in classic mode
            (Sprite, image),         // body
            (Sprite, img_head),      // head; a broken head after the first cut
            (Count, im_head1),       // frame of the head
            (Count, im_rand),        // random frame of the body
            (Number, s_y),           // how much of the body sprite is cut away, sprite pixels x 2
            (Flag, timer))           // 1 during the 15 frames after a fruit cut

  void on_create();
  void on_timer(int n);
  void on_step();

  bool steel() const { return type == "steel"; }
  virtual bool upper() const = 0;
  // The top edge: y - h for an upper pipe, y for a lower one.
  double top() const { return upper() ? y - h : y; }
  // The point lies strictly inside the pipe grown by `grow` on every side.
  bool holds(double px, double py, double grow = 0) const;
  // Lower pipes are cut only above the ground line (GROUND_Y + 10); upper ones anywhere.
  bool cuttable_at(double py) const;
  // Shortens the pipe at the point, at least by min_cut, and drops the cut-off piece. A pipe
  // with no length left goes. Returns the piece.
  virtual Handle<o_pipe_piece> cut(double px, double py, double min_cut) = 0;

  // What each source does to the pipe once its own test has passed.
  void hit_by_bird(double px, double py);
  void hit_by_bomb(double px, double py);
  void hit_by_slingshot_bird(double px, double py);  // a pipe that is not steel
  void hit_by_blade(double px, double py);
  // The body of both break operations.
  void break_at(double px, double py, bool large);
  // The slingshot bird's test: lower pipes reach 25 pixels higher and end at the ground line.
  bool touched_by_slingshot_bird(double px, double py) const;

 protected:
  // The bird's next position inside the pipe (grown in classic mode) cuts it.
  void test_bird();
  // The bombs in their explosion frame within reach cut a pipe that is not steel.
  void test_bombs();
  void make_debris(double px, double py);
  // The head becomes the broken head, frame 0 or 1.
  void crack_head();
  SpriteId broken_head() const;
  // Fills a new piece with what it takes from the pipe; the caller adds the motion.
  void fill_piece(o_pipe_piece& piece, double px, double t) const;
  // The shade strip, and a broken head darkened near the top of the screen.
  void draw_shade();

  bool cracked = false;  // the head is a broken head
};

// Upper pipe: x is its left edge, y its mouth; it reaches from y - h up to y.
struct o_pipe_down final : kind<o_pipe_down, o_pipe> {
  static constexpr std::string_view kName = "o_pipe_down";

  PP_FIELDS((Number, tnt_x),  // the TNT aiming hint: point, opacity, spread, arrow distance,
            (Number, tnt_y),  // frame counter, marker angle
            (Number, tnt_alp),
            (Number, tnt_plusztav),
            (Number, tnt_tav),
            (Count, tnt_t),
            (Number, tnt_dir))

  void on_create();
  void on_begin_step();
  void on_step();
  void on_draw();

  bool upper() const override { return true; }
  Handle<o_pipe_piece> cut(double px, double py, double min_cut) override;

 private:
  void update_tnt_hint();
  void draw_tnt_hint();
};

// Lower pipe: x is its left edge, y its top; it reaches from y down to y + h.
struct o_pipe_up final : kind<o_pipe_up, o_pipe> {
  static constexpr std::string_view kName = "o_pipe_up";

  PP_FIELDS((Number, create_x),  // rest position and bobbing phases on the ocean level
            (Number, create_y),
            (Number, sin_x_time),
            (Number, sin_y_time))

  void on_create();
  void on_begin_step();
  void on_draw();

  bool upper() const override { return false; }
  Handle<o_pipe_piece> cut(double px, double py, double min_cut) override;
};

// A pipe whose type is "steel" takes the steel body and head (run as every new pipe, and by
// pipe_string on the steel ones).
void pipe_type(o_pipe& pipe);

// What the falling pieces share: x, y is the piece's centre.
struct o_pipe_piece : kind<o_pipe_piece> {
  static constexpr std::string_view kName = "o_pipe_piece";

  PP_FIELDS((Number, h),
            (Number, w),
            (Number, x_speed),
            (Number, y_speed, 0),
            (Number, direction),  // angle, degrees
            (Number, dir_t),      // its change per frame
            (Number, depth_cel),
            (Sprite, img_head1),  // the pipe's head as it was, at the piece's old end
            (Count, im_head1),
            (Sprite, img_head2),  // a broken head at the cut end
            (Count, im_head2),
            (Text, type, "normal"),
            (Flag,
             rezgethet,
             true),            // until it first sinks below the ground ("rezgethet": may shake)
            (Sprite, image),   // the body it shows a slice of,
            (Count, im_rand),  // in this frame,
            (Number, s_y),     // from this row x 2,
            (Number, s_h))     // this many rows x 2

  void on_create();
  void on_draw();

 protected:
  // The first time the piece sinks below the ground: shake, thud, haptic.
  void land();
  // A splash or a dust cloud every `every` frames while near the ground.
  void raise_dust(int every);
  // Lower pieces show their slice and heads the other way up.
  virtual bool from_lower_pipe() const = 0;
};

// A piece of an upper pipe: can land on the bird and breaks what it sweeps through.
struct o_pipe_down2 final : kind<o_pipe_down2, o_pipe_piece> {
  static constexpr std::string_view kName = "o_pipe_down2";

  PP_FIELDS((Flag, torhet, true),  // can still hurt the bird ("torhet": may break)
            (Count, wait, 2))      // frames before it can hurt the bird

  void on_create();
  void on_step();

  // Points along the piece's axis at which it hurts and breaks: L = max(0, h - 20), n =
  // floor(L / 70) + 1, the i-th at s = i / n x L - L / 2 + 20 along direction + 90.
  std::vector<Vec2> samples() const;

 private:
  bool from_lower_pipe() const override { return false; }
  void hurt_bird(const std::vector<Vec2>& points);
  void break_pipes(const std::vector<Vec2>& points);
};

// A piece of a lower pipe: tips over the stump and falls away.
struct o_pipe_up2 final : kind<o_pipe_up2, o_pipe_piece> {
  static constexpr std::string_view kName = "o_pipe_up2";

  PP_FIELDS((Number, create_x),  // the stump's top centre, where the piece's foot rests
            (Number, create_y))

  void on_create();
  void on_step();

 private:
  bool from_lower_pipe() const override { return true; }
};

// Pipe debris, thrown by every hit.
struct o_particle final : kind<o_particle> {
  static constexpr std::string_view kName = "o_particle";

  PP_FIELDS((Number, x_speed),
            (Number, y_speed),
            (Count, im),             // random frame
            (Text, type, "normal"),  // "steel" takes the steel debris
            (Number, depth_cel),
            (Number, angle_speed),
            (Number, image_angle))

  void on_create();
  void on_step();
  void on_draw();
};

// A broken pipe in the background, drifting slower than the world.
struct o_pipe_ruins final : kind<o_pipe_ruins> {
  static constexpr std::string_view kName = "o_pipe_ruins";

  PP_FIELDS((Count, im),  // which ruin picture
            (Number, scale, 1),
            (Number, last_view_x))

  void on_create();
  void on_step();
  void on_draw();

 private:
  void pick_picture();
};

// The break operations, run as the pipe with a point: a TNT blast, a plant shot or a falling
// upper piece cuts a lower pipe (pipe_tori_masik_pipe) or an upper one (..._pipe2) there when
// the point lies on it. large picks the large explosion picture. ("tori": breaks, "masik":
// the other.)
void pipe_tori_masik_pipe(o_pipe_up& pipe, double px, double py, bool large);
void pipe_tori_masik_pipe2(o_pipe_down& pipe, double px, double py, bool large);

// Where the fruit blade, three points forming two segments, cuts a pipe's rectangle: each
// segment is sampled every 40 pixels from its start; the first sample inside is the hit.
// The cut point lies 20 pixels from the pipe's centre line, toward the segment's start.
std::optional<Vec2> blade_cut_point(
    const std::array<Vec2, 3>& blade, double x, double top, double w, double h);

}  // namespace pp

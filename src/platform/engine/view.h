#pragma once
// The view: which part of the world is shown, turned by an angle, and how the drawing frame
// (a render target of view size / res_div) is fitted into the window.
//
// The camera is turned by `angle` degrees counter-clockwise about the view's centre, so the
// world appears turned clockwise by `angle` on screen: with angle 180 the world is upside down.
// Screen space ("view pixels") is the unturned view rectangle with (0, 0) at its top-left.
#include "platform/engine/types.h"

namespace pp {

struct Letterbox {
  int x = 0, y = 0, w = 1, h = 1;  // where the frame lands in the window, in window pixels
};

class View {
 public:
  double x = 0, y = 0;         // top-left of the view in world pixels
  double w = 1136, h = 640;    // size in world pixels
  double angle = 0;            // degrees, counter-clockwise
  int res_div = 1;             // 1, 2 or 3: the frame is drawn at view size / res_div
  // The drawing frame's size where the screen fixes it (a desktop draws at its window's
  // size); 0 means view size / res_div.
  int frame_w_set = 0, frame_h_set = 0;
  int window_w = 1136, window_h = 640;

  // The set frame size, else view size / res_div, rounded up.
  int frame_w() const;
  int frame_h() const;
  // Frame pixels per view pixel: 1 / res_div (a res_div below 1 counts as 1), or the set
  // frame's width over the view's. Sizes (sprite scales, line widths) use the horizontal one.
  double frame_scale() const;
  double frame_scale_y() const;
  // World pixels to drawing-frame pixels (turn and scale included).
  Vec2 world_to_frame(double wx, double wy) const;
  // Angle of a world-space rotation as seen in the frame.
  double frame_angle(double world_angle) const { return world_angle - angle; }
  Vec2 screen_to_frame(double sx, double sy) const;
  // Window pixels to view pixels and to world pixels (the inverse of the presentation).
  Vec2 window_to_screen(double px, double py) const;
  Vec2 window_to_world(double px, double py) const;
  Vec2 screen_to_world(double sx, double sy) const;
  // The frame scaled to fit the window with its aspect kept (nearest-neighbour, bars around).
  Letterbox letterbox() const;
};

}  // namespace pp

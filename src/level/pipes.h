#pragma once
// Pipes: the obstacles of the course and a weapon against the bird. An upper pipe hangs from
// above, a lower one rises from the ground; a hit cuts a pipe at the point, and the cut-off
// piece falls, tumbles, hurts the bird and breaks other pipes. Ruins lie in the background.
#include <string>
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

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
};

// Lower pipe: x is its left edge, y its top; it reaches from y down to y + h.
struct o_pipe_up final : kind<o_pipe_up, o_pipe> {
  static constexpr std::string_view kName = "o_pipe_up";

  PP_FIELDS((Number, create_x),  // rest position and bobbing phases on the ocean level
            (Number, create_y),
            (Number, sin_x_time),
            (Number, sin_y_time))
};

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
             true),           // until it first sinks below the ground ("rezgethet": may shake)
            (Sprite, image),  // the body slice it shows
            (Number, s_y),
            (Number, s_h))
};

// A piece of an upper pipe: can land on the bird and breaks what it sweeps through.
struct o_pipe_down2 final : kind<o_pipe_down2, o_pipe_piece> {
  static constexpr std::string_view kName = "o_pipe_down2";

  PP_FIELDS((Flag, torhet, true),  // can still hurt the bird ("torhet": may break)
            (Count, wait, 2))      // frames before it can hurt the bird
};

// A piece of a lower pipe: tips over the stump and falls away.
struct o_pipe_up2 final : kind<o_pipe_up2, o_pipe_piece> {
  static constexpr std::string_view kName = "o_pipe_up2";

  PP_FIELDS((Number, create_x),  // the stump's top centre, where the piece's foot rests
            (Number, create_y))
};

struct o_pipe_ruins final : kind<o_pipe_ruins> {
  static constexpr std::string_view kName = "o_pipe_ruins";

  PP_FIELDS((Count, im),  // which ruin picture
            (Number, scale, 1),
            (Number, last_view_x))
};

// The break operations, run as the pipe with a point: a TNT blast, a plant shot or a falling
// upper piece cuts a lower pipe (pipe_tori_masik_pipe) or an upper one (..._pipe2) there when
// the point lies on it. large picks the large explosion picture. ("tori": breaks, "masik":
// the other.)
void pipe_tori_masik_pipe(o_pipe_up& pipe, double px, double py, bool large);
void pipe_tori_masik_pipe2(o_pipe_down& pipe, double px, double py, bool large);

}  // namespace pp

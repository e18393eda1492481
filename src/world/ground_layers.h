#pragma once
// The ground layers: a front ground before the pipes and three layers behind them, each an
// endless strip sliding left at its own speed and taking its images from the level's theme.
// The level controller makes them at level start. On the block-world level the front, middle
// and back layers draw the dungeon's tiles instead (world/dungeon.h).
#include <string_view>

#include "level/level_parts.h"
#include "platform/engine/context.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "world/dungeon.h"

namespace pp {

// Front to far: the row of a layer in the speed and image tables.
enum class GroundLayer { front, middle, back, far };

// What the four layers share: the scroll, the panorama counter and the wave.
struct a_ground : kind<a_ground> {
  static constexpr std::string_view kName = "a_ground";
  PP_FIELDS((Count, pc),         // tile counter: the panorama frame of the first tile
            (Number, hullam_t),  // wave phase, radians ("hullam": wave)
            (Number, hullam_y))  // wave height, pixels

  GroundLayer layer = GroundLayer::front;

  void on_create();
  void become(GroundLayer l);  // sets the layer and its depth; each kind's creation calls it
  void on_step();

  double speed() const;       // pixels per frame
  double tile_width() const;  // pixels; x, the scroll offset, stays below it
  void draw_strip();
};

struct o_ground final : kind<o_ground, a_ground> {
  static constexpr std::string_view kName = "o_ground";
  PP_FIELDS((Number, hullam_t2),  // far water's wave phase, radians
            (Number, hullam_y2),  // far water's wave height, pixels
            (Number, xx),         // far water's scroll offset, 0 to its tile
            (Number, xx_sand),    // Egypt sand's scroll offset, 0 to its tile
            (Count, xx_sand_num1),
            (Count, xx_sand_num2),
            (Count, xx_sand_num3),
            (Count, xx_sand_num4),
            (Count, xx_sand_num5),  // sand frame of each tile
            (Number, sand_time),    // drives the sand's density
            (Number, sand_alp),     // sand opacity, 0.3 to 1
            // Block world: six tiles of 588 pixels, their states and images.
            (Mine, mine_state),
            (Mine, mine_state2),
            (Mine, mine_state3),
            (Mine, mine_state4),
            (Mine, mine_state5),
            (Mine, mine_state6),
            (Sprite, mine_img),
            (Sprite, mine_img2),
            (Sprite, mine_img3),
            (Sprite, mine_img4),
            (Sprite, mine_img5),
            (Sprite, mine_img6))

  void on_create();
  void on_step();
  void on_draw();
  void draw_far_water();  // the far layer draws it, behind the pipes

 private:
  int64_t& sand_frame(int k);
  void draw_sand();
  void draw_shade();
};

struct o_ground_hatso final : kind<o_ground_hatso, a_ground> {  // "hatso": rear
  static constexpr std::string_view kName = "o_ground_hatso";
  // Block world: the master of the dungeon's states, four tiles of 1012 pixels.
  PP_FIELDS((Mine, mine_state),
            (Mine, mine_state2),
            (Mine, mine_state3),
            (Mine, mine_state4),
            (Sprite, mine_img),
            (Sprite, mine_img2),
            (Sprite, mine_img3),
            (Sprite, mine_img4),
            (Mine, mine_state_eltolt),  // the states of 30 frames ago ("eltolt": delayed)
            (Mine, mine_state_eltolt2),
            (Mine, mine_state_eltolt3),
            (Mine, mine_state_eltolt4),
            (Mine, m_mine_dungeon_state_gate))  // the state the next gate's columns follow
  void on_create() { become(GroundLayer::middle); }
  void on_draw() { draw_strip(); }
};

struct o_ground_hatso2 final : kind<o_ground_hatso2, a_ground> {
  static constexpr std::string_view kName = "o_ground_hatso2";
  void on_create() { become(GroundLayer::back); }
  void on_draw() { draw_strip(); }
};

struct o_ground_hatso3 final : kind<o_ground_hatso3, a_ground> {
  static constexpr std::string_view kName = "o_ground_hatso3";
  void on_create() { become(GroundLayer::far); }
  void on_draw();  // on the ocean level: the front ground's far water
};

// create_ground_layers, which the level controller calls, is declared in level/level_parts.h.

}  // namespace pp

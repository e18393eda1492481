#pragma once
// The block world's own entities around the ground: the map, which sets the darkening up and
// places trees, pigs and creepers; the dungeon ceiling, which closes overhead while the
// middle ground is inside; and the wall hitboxes, one per middle tile, that thrown rocks and
// eggs break on.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "world/dungeon.h"

namespace pp {

struct o_minecraft_map final : kind<o_minecraft_map> {
  static constexpr std::string_view kName = "o_minecraft_map";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, time))  // frames run while no main menu exists

  void on_create();
  void on_step();

 private:
  void place_trees();
};

struct o_minecraft_dungeoun_ceil final : kind<o_minecraft_dungeoun_ceil> {
  static constexpr std::string_view kName = "o_minecraft_dungeoun_ceil";
  // x is the scroll offset, 0 to a tile; seven tiles of 416 pixels.
  PP_FIELDS((Mine, mine_state),
            (Mine, mine_state2),
            (Mine, mine_state3),
            (Mine, mine_state4),
            (Mine, mine_state5),
            (Mine, mine_state6),
            (Mine, mine_state7),
            (Sprite, mine_img),
            (Sprite, mine_img2),
            (Sprite, mine_img3),
            (Sprite, mine_img4),
            (Sprite, mine_img5),
            (Sprite, mine_img6),
            (Sprite, mine_img7),
            (Count, im),  // the inside image's frame of each tile
            (Count, im2),
            (Count, im3),
            (Count, im4),
            (Count, im5),
            (Count, im6),
            (Count, im7))

  void on_create();
  void on_step();
  void on_draw();
};

struct o_minecraft_dungeon_wall_hitbox final : kind<o_minecraft_dungeon_wall_hitbox> {
  static constexpr std::string_view kName = "o_minecraft_dungeon_wall_hitbox";
  // x, y: its middle tile's left top.
  PP_FIELDS((Wall, state))

  void on_step();
  // The point lies inside this tile's wall: between the hitbox's top and the ground line,
  // and by the state, the whole tile, or beside and below the entry's or exit's ramp.
  bool holds(double px, double py) const;
};

}  // namespace pp

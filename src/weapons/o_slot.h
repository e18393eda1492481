#pragma once
// The belt's slots and what rides on them.
//
// o_slot: one belt position. It rides left with slot_speed, bows up toward the screen edges,
// is offered one item from the level's slot string when it first nears the right edge, and is
// recycled 17 pitches further right once it is well past the left edge.
// o_slot_ocean_back: the ocean slot's back piece at a depth of its own (quality 0 and below).
// o_slot_overlay: the shadow strip under the belt, one per level.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"

namespace pp {

struct GameState;

struct o_slot final : kind<o_slot> {
  static constexpr std::string_view kName = "o_slot";

  PP_FIELDS((Number, create_y),       // resting y, fixed at creation
            (Flag, item_created),     // offered its item (made or not)
            (Number, plant_eltolas),  // downward shift while the plant shooter is up
            (Flag, plant),            // its plant item was tapped: it slides away down
            (Number, csuszas, 1),     // slide factor of a plant slot, 1 to 0 ("csuszas": slide)
            (Number, dont_y),         // gap between back and front pieces: the look of thickness
            (Number, alp),            // opacity of the pick flash
            (Number, minecraft_shade_y),  // y without the plant slide: the block-world shadow's
            (Count, in_dungeon),          // block world: 0 outside, 1 entry, 2 inside, 3 exit
            (Flag, ocean_has_back))       // its back piece is an o_slot_ocean_back

  void on_create();
  void on_step();
  void on_draw();

 private:
  void hand_out_item();
};

struct o_slot_ocean_back final : kind<o_slot_ocean_back> {
  static constexpr std::string_view kName = "o_slot_ocean_back";
  PP_FIELDS((Ref<o_slot>, owner))
  void on_step();
  void on_draw();
};

struct o_slot_overlay final : kind<o_slot_overlay> {
  static constexpr std::string_view kName = "o_slot_overlay";
  PP_FIELDS((Sprite, image))  // the strip; none in the castle and the garden
  void on_create();
  void on_draw();
  // Top of the strip in world pixels, and whether it is drawn at all.
  double top() const;
  bool shown() const;
};

// The slot string of a level: the bonus string while it is not empty, else the level's own.
std::string_view slot_string(const GameState& g);
// The item code of the next item (cycling through the slot string), advancing str_offset.
char slot(GameState& g);

}  // namespace pp

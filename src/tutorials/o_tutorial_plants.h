#pragma once
// The plants tutorial, on level 4: plant items on the belt while no plant shooter stands; a
// first card asks for the plant, a second, once it stands, shows how to aim with its leaf. It
// succeeds when a plant shot bursts near the bird. Gone, it awards the bonus weapon "plant".
// o_tut_plants_hud: its belt item, taken once; the plant it raises never times out.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "tutorials/a_tutorial.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "tutorials/tuning.h"

namespace pp {

struct o_tutorial_plants final : kind<o_tutorial_plants, a_tutorial> {
  static constexpr std::string_view kName = "o_tutorial_plants";
  static constexpr Single kSingle = Single::refuse;
  PP_FIELDS((Count, ido),
            (Flag, text_on, true),                            // 1 until success
            (Number, alp),                                    // the whole tutorial's opacity
            (Number, zombies_alp),                            // the first card's
            (Number, leaf_alp, tuning::kPlantsTutLeafStart),  // the second card's
            (Number, cel_y),                                  // the bird's target height
            (Count, since_plant))  // frames since a plant shooter last stood

  void on_create();
  void on_step();
  void on_draw();
};

struct o_tut_plants_hud final : kind<o_tut_plants_hud, a_tut_item> {
  static constexpr std::string_view kName = "o_tut_plants_hud";
  PP_FIELDS((Flag, mehet, true),  // not yet taken ("mehet": may go)
            (Number, im))         // picture frame
  void on_create();
  void on_step();
  void on_end_step();
  void on_pointer_pressed();
  void on_draw();
};

}  // namespace pp

#pragma once
// The block-world dungeon of level 9. The middle ground layer is the master of the dungeon's
// tile states: now and then its newest tile dives into a dungeon, and the front ground and
// the ceiling follow its third tile. How far the view is inside sets dungeon_percent, which
// darkens the scene; the gates build columns of blocks by the state where they are laid.
//
// The ground layers call the hooks below on level 9 instead of drawing their strips; the
// level controller makes the map (o_minecraft_map), which makes the ceiling and the ground's
// decorations.
#include <string>
#include <string_view>

#include "level/level_parts.h"
#include "platform/engine/context.h"
#include "platform/engine/fields.h"

namespace pp {

struct a_ground;
struct o_gate;
class World;

// A ground tile's state; the ceiling alone uses dungeon_plus ("dungeon+": the last inside
// tile before the exit).
enum class MineState : uint8_t { ground, dungeon_in, dungeon, dungeon_out, dungeon_plus };

// The state's own text ("ground", "dungeon_in", "dungeon", "dungeon_out", "dungeon+"); a wall
// hitbox calls the ground "none".
std::string_view mine_state_name(MineState s);
std::string_view wall_state_name(MineState s);

namespace field {
// A tile state, shown by its text.
struct Mine {
  using type = MineState;
  static void show(FieldVisitor& v, std::string_view n, MineState s) {
    v.text(n, std::string(mine_state_name(s)), false);
  }
};
struct Wall {
  using type = MineState;
  static void show(FieldVisitor& v, std::string_view n, MineState s) {
    v.text(n, std::string(wall_state_name(s)), false);
  }
};
}  // namespace field

// ---- The tile rules ----
// chance(p) is true with probability p; each rule draws only where it has a choice.
template <class Chance>
MineState next_middle_tile(MineState old, bool menu, Chance&& chance) {
  if (menu) return MineState::ground;  // a level always starts outside
  MineState s = old;
  // In this order: an exit falls to the ground, and that ground may at once dive again.
  if (s == MineState::dungeon_out) s = MineState::ground;
  if (s == MineState::dungeon) {
    if (chance(0.8)) s = MineState::dungeon_out;
  } else if (s == MineState::dungeon_in) {
    s = chance(0.3) ? MineState::dungeon_out : MineState::dungeon;
  }
  if (s == MineState::ground && chance(0.25)) s = MineState::dungeon_in;
  return s;
}
// The front ground's and the ceiling's newest tile, from their old newest tile and the
// middle ground's third tile.
MineState next_front_tile(MineState old, MineState middle3, bool menu);
MineState next_ceiling_tile(MineState old, MineState middle3, bool menu);

// How far inside the dungeon a view over a tile of that state lies, with the middle ground
// `offset` pixels into it: rising over an entry tile, falling over an exit.
double dungeon_percent_of(MineState s, double offset);

// ---- The ground layers' hooks on level 9 ----
double dungeon_tile_width(const a_ground& layer);
// After the layer scrolled: shifts its tiles once per wrap and, for the middle ground, sets
// dungeon_percent, dungeon_percent4 and m_mine_dungeon_state_gate.
void step_dungeon_tiles(a_ground& layer, int wraps);
void draw_dungeon_strip(a_ground& layer);

// create_minecraft_map, the map entity of level 9, is declared in level/level_parts.h.

// 1 when the point lies inside the dungeon wall of any wall hitbox; 0 on other levels.
bool minecraft_dunegon_wall(World& world, double x, double y);

// A block-world belt slot made now lies inside the dungeon (by the middle ground's third tile).
bool new_slot_in_dungeon(const World& world);

// The state the gate builder lays its next column by: m_mine_dungeon_state_gate of the first
// middle ground, "ground" without one.
MineState gate_dungeon_state(const World& world);

// build_block_columns, which a block-world gate calls, is declared in level/level_parts.h.

// The bomb's blast at its position, on the block-world level only: its 20 puffs, and every
// block whose square grown by a block on each side holds the point is smashed.
void minecraft_bomb_blast(Entity& bomb);

// A block-world rock that misses inside the dungeon wall shatters there into its snow pieces;
// true when it did. throw_snowball_pieces throws the same pieces where a rock hit.
bool snowball_breaks_on_wall(Entity& rock);
void throw_snowball_pieces(Entity& at);

// Debris of a thrown weapon from where `from` is, darkened like the scene: each piece shows
// `frame` or the next; it flies up at 8 to 16 pixels per frame and, forward, 2 to 14 to the
// right, else -6 to 6.
void throw_block_pieces(Entity& from, int count, int frame, bool forward);

}  // namespace pp

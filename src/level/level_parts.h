#pragma once
// The parts of a level that its own kinds make but other folders own: the level controller's
// start makes the belt and the scenery, a block-world gate its block columns. Declared here so
// that the level needs none of their headers; each is defined by the folder that owns the
// part (src/weapons, src/world).
#include <functional>
#include <optional>

#include "platform/engine/context.h"

namespace pp {

class World;
struct o_gate;
struct o_pipe;

// ---- The belt (src/weapons/belt.cpp) ----
// Sets the six slot sprite fields from the theme flags.
void slot_sprites(Ctx& ctx);
// One slot of the belt at (x, y).
void create_slot(Ctx& ctx, double x, double y);
// The belt's shadow strip.
void create_slot_overlay(Ctx& ctx);

// ---- The ground and the sky (src/world) ----
// Makes the four layers at GROUND_Y (the far one 8 lower), the back ones raised by half their
// drawing depth.
void create_ground_layers(Ctx& ctx);
// The sky, its top at y.
void create_sky(Ctx& ctx, double y);
// The low cloud band over the ground, at y.
void create_low_clouds(Ctx& ctx, double y);
// The two cloud bands along the top: the upper one at upper_y, the rear one at rear_y.
void create_top_clouds(Ctx& ctx, double upper_y, double rear_y);

// ---- The themes' own scenery (src/world, src/weapons/plant_shooter.cpp) ----
// The castle level's houses and the slingshot level's prop, on their levels.
void create_castle_map(Ctx& ctx);
void create_abird_map(Ctx& ctx);
// The Egypt level's pyramid (it picks its own x within the view) at y, and its breakable box.
void create_pyramid(Ctx& ctx, double x, double y);
void create_egypt_box(Ctx& ctx);
// The easter egg that flies up when the device is held tilted.
void create_easter_dude(Ctx& ctx);
// A cow of the wheat field at (x, y).
void create_cow(Ctx& ctx, double x, double y);
// The map entity of level 9, made by the level controller at level start.
void create_minecraft_map(Ctx& ctx);
// The garden level's plant shooter map.
void create_pvz_map(Ctx& ctx);
// The block columns of a block-world gate, whose y is already on the block grid.
void build_block_columns(o_gate& gate);

// ---- What the pipes make and meet of the weapons (src/weapons) ----
// A pipe break's blast (o_explosion) at (x, y), the bomb's larger picture when large; it
// pushes the bird weakly.
void create_pipe_blast(World& world, double x, double y, bool large);
// The fruit blade's slash mark at (x, y), turned by dir degrees.
void create_fruit_slash(World& world, double x, double y, double dir);
// The puff where the bird struck a pipe (o_smoke_explosion).
void create_strike_puff(World& world, double x, double y);
// A falling piece's ground dust (o_smoke_1), or its splash on the ocean level (o_csobban).
void create_piece_dust(World& world, double x, double y, bool ocean);
// The smack where a falling piece struck the bird (o_slap_anim).
void create_slap(World& world, double x, double y);
// Calls f(x, y) for each bomb (o_bomb) whose robbanhat is 1, oldest first.
void each_live_bomb(World& world, const std::function<void(double x, double y)>& f);
// Each slingshot bird (o_abird_ruvo) whose test point lies on the pipe, in turn; the bird
// decides what the touch does. A pipe cut away to nothing is touched no more.
void test_slingshot_birds(o_pipe& pipe);
// The TNT (o_tnt) nearest to (x, y): where it is and whether it is still in the hand.
struct TntSeen {
  double x = 0, y = 0;
  bool held = false;
};
std::optional<TntSeen> nearest_tnt(const World& world, double x, double y);

// ---- What the pipes ask of the world (src/world) ----
// The slingshot range (o_abird_map) is up: its pipes wear their own pictures.
bool slingshot_range_up(const World& world);

}  // namespace pp

/*
 * Draws what surrounds the level-select map and carries a chosen page into its level. The
 * background, overlay and scenery entities keep no copy of the map's state: at draw time they look
 * the map up in the world and read its play line and fade values, and take scroll position and
 * tilt from the shared game state. Scenery is worked out page by page and handed to
 * draw_page_scenery. A play button's call to start_level_from_map creates the fade-out entity,
 * which follows its page while darkening the screen, then stores the level and its clock in the
 * game state and restarts the room.
 */
#include "menus/lvl_select_companions.h"

#include <algorithm>
#include <cmath>

#include "menus/lvl_select_scenery.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"

namespace pp {

namespace {

using namespace tuning;

constexpr SpriteName s_lvl_select_far_hills{"s_lvl_select_far_hills"};
constexpr SpriteName s_cloud_2{"s_cloud_2"};
constexpr SpriteName s_cloud_top_bg{"s_cloud_top_bg"};
constexpr SpriteName s_lvl_select_fade_edge{"s_lvl_select_fade_edge"};
constexpr SoundName snd_theme_menu_intro{"snd_theme_menu_intro"};
constexpr SoundName snd_theme_menu{"snd_theme_menu"};

constexpr const char* kSkyTop = "#3e799d";
constexpr const char* kSkyBottom = "#9fd8ef";
constexpr const char* kHillsFoot = "#5d275d";
constexpr const char* kHaze = "#94b0c2";
constexpr const char* kSoil = "#4a2c18";

struct BackLayer {
  const SpriteName* image;
  double scale;
  // Spacing of the copies on screen, after scaling: 480 at scale 3 is 160 pixels of art, and
  // narrower art would leave gaps.
  double tile;
  double scroll;  // share of the pages' speed
  double offset;  // pixels added before the modulo
  double drift;   // pixels per frame
  // Pixels the layer shifts against each unit of doles (up) and doles_x (left).
  double tilt_depth;
  double at;  // share of the play line ...
  double up;  // ... minus pixels
  // The copies must span the view plus up to one tile of shift, the left margin and the tilt: 4
  // tiles of 480 give 1920 pixels.
  int tiles_portrait, tiles_landscape;
};

const BackLayer kHills{
    &s_lvl_select_far_hills, 3, 480, 4.0 / 12, 9600, 0.75, 152, kMapHillsY, 0, 4, 6};
const BackLayer kMidClouds{&s_cloud_2,      3, 480, 7.0 / 12, 4800, -1, 100, kMapMidCloudsY,
                           kMapMidCloudsUp, 3, 6};
const BackLayer kHighClouds{&s_cloud_top_bg, 4, 640, 9.0 / 12, 6400, 0, 30,
                            kMapHighCloudsY, 0, 3,   5};

// Can be null, so callers check before reading from it.
o_menu_lvl_select* the_map(World& w) {
  return w.first<o_menu_lvl_select>();
}

}  // namespace

// ---- Background ----

void o_menu_lvl_select_back::on_create() {
  depth = kMapBackDepth;
}

void o_menu_lvl_select_back::on_step() {
  hills_drift += kHills.drift;
  clouds_drift += kMidClouds.drift;
}

void o_menu_lvl_select_back::on_draw() {
  const GameState& s = g();
  const View& v = view();
  const o_menu_lvl_select* map = the_map(world());
  // Without a map the play line is worked out from the view, so the background can still be drawn.
  const double play_line = map != nullptr ? map->slot_create_y : map_slot_create_y(v.y, v.h);
  const Color sky_top = make_color_hex(kSkyTop), sky_bottom = make_color_hex(kSkyBottom);
  draw().quad({v.x, v.y, sky_top}, {v.x + v.w, v.y, sky_top}, {v.x + v.w, v.y + v.h, sky_bottom},
              {v.x, v.y + v.h, sky_bottom});

  // Draws one layer from left to right and returns its bottom edge, which the hills need for the
  // land below them.
  auto row = [&](const BackLayer& layer, double drift) {
    // At view 3 a scroll of 4/12 moves the hills by one page width. The offsets are whole numbers
    // of tiles, so they do not move the picture.
    const double scrolled = s.lvl_select_view * layer.scroll * kMapPageWidth + layer.offset + drift;
    // fmod keeps the sign of its input, and the clouds' drift runs negative; adding a tile and
    // taking the remainder again keeps the shift from 0 up to one tile. With a tile of 480, -100
    // becomes 380.
    const double shift = std::fmod(std::fmod(scrolled, layer.tile) + layer.tile, layer.tile);
    const double top = layer.at * play_line - layer.up - layer.tilt_depth * s.doles;
    const double x0 = v.x - kMapLayerLeft - shift - layer.tilt_depth * s.doles_x;
    const int tiles = s.landscape ? layer.tiles_landscape : layer.tiles_portrait;
    const SpriteId image = assets().get(*layer.image);
    for (int i = 0; i < tiles; ++i)
      draw().sprite(image, 0, x0 + i * layer.tile, top, layer.scale, layer.scale);
    return top + assets().sprite_info(image).h * layer.scale;
  };
  // Below the hills the land fades into the haze of the horizon; below the pages' ground
  // the soil goes on to the bottom of the view, under the belt.
  const double hills_foot = row(kHills, hills_drift) - 1;
  const double horizon = kMapHazeLine * play_line;
  const Color foot = make_color_hex(kHillsFoot), haze = make_color_hex(kHaze);
  draw().quad({v.x, hills_foot, foot}, {v.x + v.w, hills_foot, foot}, {v.x + v.w, horizon, haze},
              {v.x, horizon, haze});
  draw().rect(v.x, horizon, v.x + v.w, v.y + v.h, make_color_hex(kSoil), 1);
  if (!s.no_shade) row(kMidClouds, clouds_drift);
  row(kHighClouds, 0);
}

// ---- Overlay ----

void o_menu_lvl_select_foreground::on_create() {
  depth = kMapOverlayDepth;
}

void o_menu_lvl_select_foreground::on_draw_screen() {
  const o_menu_lvl_select* map = the_map(world());
  if (map == nullptr) return;
  const View& v = view();
  if (map->fade_in_alpha > kMapOverlayMinAlpha)
    draw().rect(0, 0, v.w, v.h, map->fade_in_color, std::min(1.0, map->fade_in_alpha));
  if (map->fade_out_alp_back_to_menu > kMapOverlayMinAlpha)
    draw().rect(0, 0, v.w, v.h, kBlack, std::min(1.0, map->fade_out_alp_back_to_menu));
}

// ---- The pages' scenery ----

void o_menu_lvl_select_scenery::on_create() {
  depth = kMapSceneryDepth;
}

void o_menu_lvl_select_scenery::on_draw() {
  const GameState& s = g();
  const o_menu_lvl_select* map = the_map(world());
  if (map == nullptr) return;
  // Half the view in pages, rounded up, plus one page to spare: a view 2.5 pages wide gives 2 + 1
  // = 3 pages to either side.
  const double reach = std::ceil(view().w / kMapPageWidth / 2) + 1;
  world().each<o_menu_lvl_select_level>([&](const o_menu_lvl_select_level& page) {
    const double level = static_cast<double>(page.level);
    if (std::abs(level - s.lvl_select_view) > reach) return;
    PagePlace at;
    at.x = page.x;
    at.play_line = map->slot_create_y;
    at.tilt_x = page_tilt_x(s, page.level);
    at.doles = s.doles;
    at.lock_depth = page.lock_depth;
    // A page that is being unlocked no longer counts as waiting, which moves its main piece to the
    // ordinary line.
    at.locked_waiting = page.locked && !page.unlocking && page.level > 0;
    at.bonus_page = page.level == 0;
    // Fetched anew at each draw because some pages' pieces are placed by the current lock depth.
    draw_page_scenery(ctx(), get_lvl_select_images(page.level, page.lock_depth), at);
  });
}

// ---- Play transition ----

void start_level_from_map(Ctx& ctx, o_menu_lvl_select_level& panel) {
  // Creation may yield nothing, and the request is then dropped. Panel and level are filled in
  // after create returns, so on_create must not use them.
  if (auto fade = ctx.world->create<o_menu_lvl_select_fade_out>(panel.x, 0)) {
    fade->panel = panel.handle();
    fade->level = panel.level;
  }
}

void o_menu_lvl_select_fade_out::on_create() {
  depth = kMapOverlayDepth + 1;  // over the map, under its own overlays
  const double edge = assets().sprite_info(assets().get(s_lvl_select_fade_edge)).w;
  // Rounded to a multiple of 4, so half the width is a whole number of pixels: 401 / 4 rounds to
  // 100 and gives 400.
  width = std::round((kMapPageWidth - kMapFadeOutEdgeScale * edge) / 4) * 4;
}

void o_menu_lvl_select_fade_out::on_step() {
  // Follows the page while the map moves; if the page is gone, the last x stays.
  if (o_menu_lvl_select_level* p = panel.get()) x = p->x;
  alp = std::min(1.0, alp + kMapFadeOutStep);
  // Repeated adding of a fraction can end a hair below 1, so the test leaves a small tolerance.
  if (alp < 1 - 1e-9) return;
  GameState& s = g();
  s.splash_time = 1;
  // This entity is destroyed below, so the chosen level and its clock have to be in the game state
  // before the room restarts.
  s.level = level;
  s.timeleft = get_timeleft(level - 1);
  s.timeleft_max = s.timeleft;
  s.menu_autostart = kMenuAutostart;
  if (level == 0) bonus_level_add_star(ctx(), false);  // starting the bonus level uses it up
  audio().set_gain(assets().get(snd_theme_menu_intro), 0, kMapMusicFadeMs);
  audio().set_gain(assets().get(snd_theme_menu), 0, kMapMusicFadeMs);
  world().restart_room();
  destroy();
}

void o_menu_lvl_select_fade_out::on_draw_screen() {
  const View& v = view();
  const SpriteId edge = assets().get(s_lvl_select_fade_edge);
  const SpriteInfo& info = assets().sprite_info(edge);
  const double edge_w = info.w * kMapFadeOutEdgeScale;
  // From room to screen coordinates, which on_draw_screen uses.
  const double mid = x - v.x;
  const double left_inner = mid - width / 2, right_inner = mid + width / 2;
  const double half = alp / 2;
  // The soft edges face the page; everything outside them darkens at half the opacity.
  const double sx = kMapFadeOutEdgeScale, sy = v.h / info.h;
  // The negative x scale mirrors the same art, so it reaches left from the inner edge to where the
  // dark rectangle ends.
  draw().sprite(edge, 0, left_inner, 0, -sx, sy, 0, kWhite, half);
  draw().sprite(edge, 0, right_inner, 0, sx, sy, 0, kWhite, half);
  draw().rect(0, 0, left_inner - edge_w, v.h, kBlack, half);
  draw().rect(right_inner + edge_w, 0, v.w, v.h, kBlack, half);
  // Covers the page too, and makes the frame darker outside: at alp 0.5 the page is half dark, the
  // outside 1 - 0.75 * 0.5 = 0.625. At alp 1 all is black, which hides the room change.
  draw().rect(0, 0, v.w, v.h, kBlack, alp);
}

}  // namespace pp

/*
 * Turns newly earned bonus weapons into a stack of banners on the map, with one shared shade
 * behind them. achievements() moves the saved states on and gives every new banner a slot; the
 * banner's clock, time, then drives its rise, stay, sinking and removal. on_end_step() works out
 * xx and yy, which both the hit test and the drawing use, so they agree on where the banner is.
 * The shade watches the banners' clocks and fades once none is still in its stay.
 */
#include "menus/o_achievement_lvl_select.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "menus/o_menu_lvl_select.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screens.h"
#include "shell/sounds.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_achievement_bomb{"s_achievement_bomb"};
constexpr SpriteName s_achievement_abird{"s_achievement_abird"};
constexpr SpriteName s_achievement_tnt{"s_achievement_tnt"};
constexpr SpriteName s_achievement_fruit{"s_achievement_fruit"};
constexpr SpriteName s_achievement_plant{"s_achievement_plant"};
constexpr SpriteName s_achievements_shade{"s_achievements_shade"};
constexpr SoundName snd_lvlselect_notif_up{"snd_lvlselect_notif_up"};
constexpr SoundName snd_lvlselect_notif_down{"snd_lvlselect_notif_down"};

// Skips a sound that is already playing, so several banners created together share one sound
// instead of restarting it.
void play_once(Entity& e, const SoundName& name) {
  const SoundId s = e.assets().get(name);
  if (sound_on(e.g()) && !e.audio().is_playing(s))
    play_sound(e.ctx(), s, kAchievementSoundPriority);
}

}  // namespace

// ---- The announcement ----

void achievements(Ctx& ctx) {
  SaveAccess file(ctx);  // the states read, checked and written back: one access
  bonus_weapons_read(ctx);
  GameState& g = *ctx.g;
  const std::array<std::pair<std::string*, const SpriteName*>, 5> weapons = {{
      {&g.bonus_bomb, &s_achievement_bomb},
      {&g.bonus_abird, &s_achievement_abird},
      {&g.bonus_tnt, &s_achievement_tnt},
      {&g.bonus_fruit, &s_achievement_fruit},
      {&g.bonus_plant, &s_achievement_plant},
  }};
  double slot = 1;
  bool announced = false;
  for (const auto& [state, art] : weapons) {
    if (*state != kBonusWeaponEarned) continue;
    *state = kBonusWeaponAnnounced;
    // Current and target slot start equal, so a banner rises straight into its place without
    // sliding between slots. With bomb and fruit earned, bomb takes slot 1 and fruit slot 2;
    // weapons in other states leave no gap.
    if (auto banner = ctx.world->create<o_achievement_lvl_select>()) {
      banner->img = ctx.assets->get(*art);
      banner->y = banner->cel_y = slot;
    }
    slot += 1;
    announced = true;
  }
  if (announced) bonus_weapons_write(ctx);  // nothing changed otherwise
}

// ---- The banner ----

void o_achievement_lvl_select::on_create() {
  depth = kAchievementDepth;
  // The first banner brings the shade and later ones find it there, so shades do not stack and
  // darken the view.
  if (!world().exists<o_achievements_lvl_select_shade>())
    world().create<o_achievements_lvl_select_shade>();
  play_once(*this, snd_lvlselect_notif_up);
}

void o_achievement_lvl_select::on_end_step() {
  y = ease(y, cel_y, kAchievementSlotEase);
  plus_sinus_y = kAchievementBob * std::sin(static_cast<double>(time) / kAchievementStayFrames *
                                            kAchievementBobs * 2 * std::numbers::pi);
  if (time <= kAchievementStayFrames) {
    plus_y = ease(plus_y, 0, kAchievementRiseEase);
    // It waits for an advertisement to end before it leaves.
    if (ad_overlay_up(world()) && time == kAchievementStayFrames) time = 1;
  } else {
    // The threshold limits the sound to the early part of the sinking; without it the sound could
    // start again each time it ended.
    if (plus_y < kAchievementDownSoundBelow) play_once(*this, snd_lvlselect_notif_down);
    plus_y = ease(plus_y, 1, kAchievementSinkEase);
  }
  const SpriteInfo* art = img == kNoAsset ? nullptr : &assets().sprite_info(img);
  const double h = (art ? art->h : 0) + kAchievementGap;
  // yy is the banner's top edge. Each slot lies one h higher, h being the art's height plus the
  // gap, while plus_y pushes the banner down by up to h times the hidden depth.
  yy = view().h - kAchievementAboveBottom - h * y + plus_y * h * kAchievementHiddenDepth +
       plus_sinus_y;
  xx = view().w / 2;
  time += 1;
  if (time > kAchievementLifeFrames) destroy();
}

bool o_achievement_lvl_select::hit() const {
  if (img == kNoAsset) return false;
  const SpriteInfo& art = assets().sprite_info(img);
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  // The banner is three frames wide and centred on xx: with frames 100 wide it reaches from xx -
  // 150 to xx + 150, the same span on_draw_screen() fills.
  return rect_contains_point(xx - 1.5 * art.w, yy, 3.0 * art.w, art.h, p.x, p.y);
}

void o_achievement_lvl_select::on_pointer_pressed() {
  if (hit()) btn = true;
}

// A release elsewhere leaves the mark: the banner may still be tapped.
void o_achievement_lvl_select::on_pointer_released() {
  if (!hit()) return;
  const bool marked = btn;
  btn = false;
  if (marked) after(kAchievementTapDelay, [this] { tapped(); });
}

void o_achievement_lvl_select::tapped() {
  if (o_menu_lvl_select* map = world().first<o_menu_lvl_select>()) map->aim_at(0);
  // Jumps to the last frame of the stay, so the sinking starts on the following end step unless an
  // advertisement is up then.
  time = kAchievementStayFrames;
  const double slot = cel_y;
  // Only the targets move here; on_end_step() eases the banners down. With slots 1, 2 and 3
  // filled, tapping 2 sends 3 to 2 and leaves 1 alone, and the strict comparison keeps the tapped
  // banner in its own slot.
  world().each<o_achievement_lvl_select>([slot](o_achievement_lvl_select& b) {
    if (b.cel_y > slot) b.cel_y -= 1;
  });
  play_once(*this, snd_lvlselect_notif_down);
}

void o_achievement_lvl_select::on_draw_screen() {
  if (img == kNoAsset) return;
  const double w = assets().sprite_info(img).w;
  Draw& d = draw();
  for (int i = 0; i < 3; ++i) d.sprite(img, static_cast<double>(im + i), xx + (i - 1.5) * w, yy);
}

// ---- The shade ----

void o_achievements_lvl_select_shade::on_create() {
  depth = kAchievementShadeDepth;
}

void o_achievements_lvl_select_shade::on_step() {
  bool fresh_banner = false;
  world().each<o_achievement_lvl_select>(
      [&](const o_achievement_lvl_select& b) { fresh_banner |= b.time <= kAchievementStayFrames; });
  // Once no banner is within its stay, the remaining time is dropped so that the shade fades along
  // with the sinking banners. Otherwise it fades when ttl runs out.
  if (!fresh_banner) ttl = 0;
  if (ttl > 0) {
    ttl -= 1;
    alpha = ease(alpha, 1, kAchievementShadeEase);
    return;
  }
  alpha = ease(alpha, 0, kAchievementShadeEase);
  if (alpha < kAchievementShadeGone) destroy();
}

void o_achievements_lvl_select_shade::on_draw_screen() {
  const SpriteId art = assets().get(s_achievements_shade);
  if (art == kNoAsset) return;
  // The art keeps its scaled height, is stretched across the whole view width and rests on the
  // bottom edge.
  const double h = assets().sprite_info(art).h * kAchievementShadeScale;
  draw().sprite_stretched(art, 0, 0, view().h - h, view().w, h, kWhite,
                          alpha * kAchievementShadeAlpha);
}

}  // namespace pp

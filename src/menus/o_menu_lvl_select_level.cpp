/*
 * Runs one page of the level-select map: its lock or bonus display, its star board, its play
 * button and the steps that follow a won level. A page loads its stars and lock state a frame
 * after creation, and the won level's page then presents the new stars; the end of that starts the
 * unlock sequence or gives the map a new target. Pages steer the map through their owner by
 * writing its hold, target and counter, while the map hands them the play line and the position.
 * Unlocking runs on page timers, one page after another from the lowest level up, and the map
 * stays held until the last is done.
 */
#include "menus/o_menu_lvl_select_level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

#include "menus/lvl_select_companions.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/audio.h"
#include "platform/engine/clock.h"
#include "platform/engine/draw.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/handovers.h"
#include "shell/level_tables.h"
#include "shell/math_helpers.h"
#include "shell/save_file.h"
#include "shell/screens.h"
#include "shell/sounds.h"
#include "shell/pixel_strip.h"

namespace pp {

using namespace tuning;

namespace {

constexpr SpriteName s_lvl_select_title{"s_lvl_select_title"};
constexpr SpriteName s_lvl_select_play{"s_lvl_select_play"};
constexpr SpriteName s_lvl_select_play_gold{"s_lvl_select_play_gold"};
constexpr SpriteName s_lvl_select_play_first{"s_lvl_select_play_first"};
constexpr SpriteName s_lvl_select_unlock{"s_lvl_select_unlock"};
constexpr SpriteName s_lvl_select_starboard{"s_lvl_select_starboard"};
constexpr SpriteName s_lvl_select_starboard_shade{"s_lvl_select_starboard_shade"};
constexpr SpriteName s_lvl_select_star_outline{"s_lvl_select_star_outline"};
constexpr SpriteName s_lvl_select_more_time{"s_lvl_select_more_time"};
constexpr SpriteName s_lvl_select_check_back{"s_lvl_select_check_back"};
constexpr SpriteName s_lvl_select_defeat_this_level{"s_lvl_select_defeat_this_level"};
constexpr SpriteName s_lvl_select_lock{"s_lvl_select_lock"};
constexpr SpriteName s_lvl_select_slash{"s_lvl_select_slash"};
constexpr SpriteName s_lvl_select_lock_timer{"s_lvl_select_lock_timer"};
constexpr SpriteName s_lvl_select_number_btn{"s_lvl_select_number_btn"};
constexpr SpriteName s_lvl_select_line{"s_lvl_select_line"};
constexpr SpriteName s_lvl_select_star_down{"s_lvl_select_star_down"};
constexpr SpriteName s_lvl_select_bonus_shade{"s_lvl_select_bonus_shade"};
constexpr SpriteName s_lvl_select_gold_ruvo{"s_lvl_select_gold_ruvo"};
constexpr SpriteName s_win_star{"s_win_star"};
constexpr SpriteName s_win_star_white{"s_win_star_white"};
constexpr FontName FONT_lvl_select{"FONT_lvl_select"};
constexpr FontName FONT_lvl_select_small{"FONT_lvl_select_small"};
constexpr FontName FONT_medium{"FONT_medium"};
constexpr FontName FONT_large{"FONT_large"};
constexpr FontName FONT_bonus_level{"FONT_bonus_level"};
constexpr SoundName snd_stars{"snd_stars"};
constexpr SoundName snd_lvlselect_starsdown{"snd_lvlselect_starsdown"};
constexpr SoundName snd_lvlselect_starsup{"snd_lvlselect_starsup"};
constexpr SoundName snd_lvlselect_unlocking{"snd_lvlselect_unlocking"};
constexpr SoundName snd_lvlselect_locked{"snd_lvlselect_locked"};
constexpr SoundName snd_startbutton{"snd_startbutton"};
constexpr SoundName snd_theme_menu{"snd_theme_menu"};
constexpr SoundName snd_theme_menu_intro{"snd_theme_menu_intro"};

// The page's timers: the unlock sequence's steps.
constexpr int kBurstTimer = 1;
constexpr int kOpenTimer = 2;
constexpr int kAdTimer = 3;
constexpr int kAdWaitTimer = 4;

constexpr double kDegToRad = std::numbers::pi / 180;
constexpr Color kTitleShadow{0xce, 0x60, 0x77};
constexpr Color kMissingStars{0xff, 0xc4, 0x2b};

// Pads to at least two digits and cuts nothing: 5 gives 05 and 120 stays 120. The longest 64-bit
// number takes 20 characters and the end mark, which fits the buffer.
std::string two_digits(int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(n));
  return buf;
}

// Text over a black copy offset down and right.
void shadowed_text(Draw& d,
                   FontId font,
                   double x,
                   double y,
                   const std::string& text,
                   HAlign h,
                   double shadow_alpha,
                   Color c = kWhite) {
  constexpr double kOffset = 4;
  d.text(font, x + kOffset, y + kOffset, text, h, VAlign::top, kBlack, shadow_alpha);
  d.text(font, x, y, text, h, VAlign::top, c);
}

void fade_menu_music(Ctx& ctx) {
  // A track that has no asset is passed over.
  for (const SoundName* track : {&snd_theme_menu_intro, &snd_theme_menu})
    if (const SoundId s = ctx.assets->get(*track); s != kNoAsset)
      ctx.audio->set_gain(s, 0, kMenuMusicFadeMs);
}

bool bonus_open(const o_menu_lvl_select* map) {
  return map != nullptr && map->bonus_enable;
}

// The map's weakest level (level 1 without a map): where the map goes to earn more stars.
int64_t weakest_open_level(Ctx& ctx, const o_menu_lvl_select* map) {
  return map ? weakest_level(ctx, map->starcount) : 1;
}

}  // namespace

// ---- Creation and loading ----

void o_menu_lvl_select_level::on_create() {
  depth = kPanelDepth;
  bonus_rot = rng().random(360);
  star_yy = rng().random(100);
  // The map fills in level, owner and play_y after create() returns, so loading has to wait a
  // frame.
  after(1, [this] { load(); });
  after(2, [this] { prepare_presentation(); });
}

void o_menu_lvl_select_level::load() {
  if (level == 0) depth += 1;  // just behind the other pages
  if (map_level()) {
    stars = old_stars = level_record_read(ctx(), level);
    // Stars already held show fully at once; prepare_presentation() hides them again on the page
    // of a level just won.
    for (int i = 0; i < 3; ++i) *star(i).alp_in = i < stars ? 1 : 0;
  }
  if (!map_level()) return;

  const o_menu_lvl_select* map = owner.get();
  // The lock is judged by the total before the win and the unlocking by the total after it. With a
  // need of 6, a win that takes the total from 5 to 7 loads the page as locked and unlocking; a
  // total of 7 from the start loads it open.
  const int64_t prev = map ? map->prev_stars : 0, now = map ? map->starcount : 0;
  const int64_t need = need_stars(level);
  locked = prev < need;
  unlocking = locked && map && map->from_win && now >= need;
  if (level == g().level && owner) {
    // Holds back the stars just won: from 5 to 7 the counter first shows 5, and present_stars()
    // gives one back for each new star that lands. With equal totals this adds 0.
    owner->starcount_anim_minus += now - prev;  // the counter climbs as the stars land
    starboard_shade_alpha = kGlowAfterWin;
  } else {
    starboard_shade_alpha = 0;
  }
  play_first_alp = level_play_number(ctx(), level) == 0 && level != 1 ? 1 : 0;

  lock_depth = locked && !unlocking ? kLockedLockDepth : kOpenLockDepth;
  if (unlocking) {
    // The board waits kUnlockBoardDrop lower and rises once the lock has burst.
    unlock_starboard_y = 1;
    lock_shine = world().create<o_menu_lvl_select_shine>(x, kPageLockLine * play_y);
  }
}

// ---- Each frame ----

void o_menu_lvl_select_level::on_step() {
  const GameState& s = g();
  const double per_page = s.landscape ? kTiltPerPageLandscape : kTiltPerPagePortrait;
  doles_x = s.doles_x - (s.lvl_select_view - static_cast<double>(level)) * per_page;
  doles_y = s.doles;

  stars_table_num = ease(stars_table_num, stars_table_cel_num, kBoardEase);
  // The glow fades once the board is told to sink and grows while it is told to stay up.
  starboard_shade_alpha = stars_table_cel_num == 1 ? ease(starboard_shade_alpha, 0, kGlowOutEase)
                                                   : ease(starboard_shade_alpha, 1, kGlowInEase);
  stars_table_up = view().y + kBoardRaisedShare * view().h;
  stars_table_down = play_y + kBoardBelowPlay;
  // A stars_table_num of 0 puts the board on its raised line, 1 on its resting line under the play
  // button and 0.5 halfway between.
  stars_table_y = stars_table_up + (stars_table_down - stars_table_up) * stars_table_num;

  star_outline_im = std::max(0.0, star_outline_im - 1);
  // star_outline_im counts down, and the outline lights in that part of each period where the
  // remainder reaches kHintBlinkOn. With a period of 30 and a threshold of 15, a count of 75
  // leaves 15 and is lit, while 74 leaves 14 and is dark.
  const bool blink_on = std::fmod(star_outline_im, kHintBlinkPeriod) >= kHintBlinkOn;
  star_outline_alp = ease(star_outline_alp, blink_on ? 1 : 0, 3);

  if (stars_move) present_stars();
  // The shine is an entity of its own, so it has to be moved along by hand.
  if (lock_shine) lock_shine->y = kPageLockLine * play_y;  // the play line follows the view

  if (level > 0) {
    if (!locked) {
      lock_depth = std::max(kOpenLockDepth, lock_depth - kLockDepthStep);
    } else if (unlock_do) {
      // This branch runs in each frame after the burst, so the flag keeps the sound to a single
      // start.
      if (!starsup_played_) {
        starsup_played_ = true;
        const SoundId up = assets().get(snd_lvlselect_starsup);
        if (!audio().is_playing(up)) play_sound(ctx(), up, kUnlockPriority);
      }
      unlock_starboard_y = ease(unlock_starboard_y, 0, kUnlockBoardEase);
      // This count drives the flip from the unlock button to the play button in draw_button().
      unlock_button_frame += 1;
    }
  } else if (level == 0) {
    const double target = bonus_open(owner.get()) ? kBonusOpenLockDepth : kLockedLockDepth;
    lock_depth = ease(lock_depth, target, kBonusLockDepthEase);
    bonus_rot += kBonusRaysTurn;
    star_yy += kBonusStarsFall;
  }

  const bool never_played = map_level() && level_play_number(ctx(), level) == 0;
  // The badge sits on the play button, which on_draw_screen() leaves out while an open level's
  // board is up, so it fades in once the board lies below the play line.
  const bool badge = never_played && board_line() > play_y && level > 1;
  play_first_alp = ease(play_first_alp, badge ? 1 : 0, kBadgeEase);

  if (get_more_stars_anim && owner) {
    const auto target = static_cast<double>(owner->lvl_select_view_cel);
    // The hint waits until the map is less than a page from its target, where the blinking can be
    // seen. With the target on the bonus page, which has no star board, the request stays pending.
    if (std::abs(s.lvl_select_view - target) < 1 && owner->lvl_select_view_cel != 0) {
      get_more_stars_anim = false;
      star_outline_im = kHintFrames;
      play_sound(ctx(), assets().get(snd_lvlselect_locked), kLockedPriority);
    }
  }
}

// Adds the drop of a waiting or rising board: an unlock_starboard_y of 1 adds all of
// kUnlockBoardDrop and 0 adds nothing.
double o_menu_lvl_select_level::board_line() const {
  return stars_table_y + unlock_starboard_y * kUnlockBoardDrop;
}

// A short view (a desktop window, 21:9) would rest the board across its bottom edge: there it
// is drawn higher, as far as it must and never up to the play button. Drawing only: the press
// rules and the inspector keep the board's own lines.
double o_menu_lvl_select_level::board_draw_line() const {
  const double lowest = view().y + view().h - kBoardHalfHeight - kBoardBottomMargin;
  const double most = kBoardBelowPlay - kBoardClearOfPlay;
  const double lift = std::clamp(stars_table_down - lowest, 0.0, most);
  // The lift grows with the sinking. If the resting board must be 40 pixels higher, it gets all 40
  // at rest, 20 halfway and none while raised, so the raised board of a presentation keeps its
  // place.
  return board_line() - lift * std::clamp(stars_table_num, 0.0, 1.0);
}

// ---- The win presentation ----

o_menu_lvl_select_level::Star o_menu_lvl_select_level::star(int i) {
  // Gives pointers into the page's own fields, so the loops treat the three stars alike and write
  // straight to the page. They are good for as long as the page lives. An index other than 0 or 1
  // gives the third star.
  switch (i) {
    case 0:
      return {&star_1_alp_in, &star_1_z, &star_1_speed, &star_1_rot, &star_1_vibrated};
    case 1:
      return {&star_2_alp_in, &star_2_z, &star_2_speed, &star_2_rot, &star_2_vibrated};
    default:
      return {&star_3_alp_in, &star_3_z, &star_3_speed, &star_3_rot, &star_3_vibrated};
  }
}

// Two frames after creation, once every page has loaded: the won level's page raises its
// board and lifts its stars; the others show what they hold.
void o_menu_lvl_select_level::prepare_presentation() {
  const o_menu_lvl_select* map = owner.get();
  if (map == nullptr || !map->from_win || background || level != g().level) {
    // Equal counts make draw_board_stars() treat each star as earned before, so it is drawn still
    // and in its slot.
    old_stars = stars;
    return;
  }
  old_stars = map->old_stars;
  stars_table_num = stars_table_cel_num = 0;
  stars_move = true;
  for (int i = 0; i < 3; ++i) {
    // Undoes what load() showed: each star starts invisible, at height 1 and tilted to a side
    // picked by chance.
    Star st = star(i);
    *st.alp_in = 0;
    *st.z = 1;
    const double sign = rng().random(1) < 0.5 ? -1 : 1;
    *st.rot = sign * (kStarTiltMin + rng().random(kStarTiltSpread));
  }
}

// Called once per frame while stars_move is set, with time as its frame count. Star i gets its
// turn after kStarSpacing * i frames, fades in, falls and lands; after the last one the board
// sinks, and once that has come to rest the presentation ends.
void o_menu_lvl_select_level::present_stars() {
  o_menu_lvl_select* map = owner.get();
  const bool effects = sound_on(g()) && level != 0;
  for (int i = 0; i < 3; ++i) {
    Star st = star(i);
    if (time > kStarSpacing * i && stars >= i + 1) {
      // An opacity of exactly 0 marks the star's first frame, so its sound plays once.
      const bool first = *st.alp_in == 0;
      *st.alp_in = ease(*st.alp_in, 1, kStarFadeInEase);
      if (first && effects) play_sound(ctx(), assets().get(snd_stars), kStarsPriority);
    }
    // The fall begins when the star is nearly opaque. Stars that were not won keep opacity 0 and
    // stop here too. The speed grows in each frame: from rest with a gravity of 0.1 the height
    // goes 1, 0.9, 0.7, 0.4.
    if (*st.alp_in <= 0.9) continue;
    *st.speed += kStarGravity;
    *st.z -= *st.speed;
    *st.rot = ease(*st.rot, 0, kStarTiltEase);
    // Height 0 is the slot. A star that has gone below it is set back to 0 and upright, so it ends
    // exactly in place.
    if (*st.z >= 0) continue;
    *st.z = 0;
    *st.rot = 0;
    // The speed goes on growing after the landing, so the star passes through here in each later
    // frame; this flag makes the landing count once.
    if (*st.vibrated) continue;
    *st.vibrated = true;
    // Stars held before the win land without effect. With 1 star before and 3 now, the second and
    // third each shake the map, the third a little harder, and each gives one star back to the
    // counter.
    if (i + 1 > old_stars && map) {
      map->vibrate_radius = kStarShake + i + 1;
      map->starcount_anim_minus -= 1;
    }
  }

  // The board sinks once the last star has had its turn; with no star (a record that failed
  // its check) it sinks as after one.
  if (time > kStarSpacing * static_cast<double>(std::max<int64_t>(1, stars)))
    stars_table_cel_num = 1;
  // Limited to the first fifth of the way down, so the sound belongs to the start of the sinking.
  if (stars_table_cel_num == 1 && stars_table_num < 0.2 && effects) {
    const SoundId down = assets().get(snd_lvlselect_starsdown);
    if (!audio().is_playing(down)) play_sound(ctx(), down, kStarsDownPriority);
  }

  // A level's page holds the map until its board has come to rest. Page 0 has no board and holds
  // it while time is still 0, which is one frame. The hold is set anew in each of those frames, so
  // a release from elsewhere does not last.
  const bool running = level == 0 ? time <= 0 : stars_table_num <= kBoardRestedAt;
  if (running && map) {
    map->lvl_select_lock = true;
    map->lvl_select_locked_view = static_cast<double>(level);
  }
  time += 1;
  const bool ended = level == 0 ? time > 0 : stars_table_num > kBoardRestedAt;
  if (ended) end_presentation();
}

void o_menu_lvl_select_level::end_presentation() {
  stars_move = false;
  o_menu_lvl_select* map = owner.get();
  if (map == nullptr) return;
  map->menu_music_playing = true;
  bool any_unlocking = false;
  world().each<o_menu_lvl_select_level>(
      [&](const o_menu_lvl_select_level& p) { any_unlocking |= p.unlocking; });
  // With a level to unlock the map stays held; finish_unlock() later makes the announcement and
  // lets go. The delayed call takes the context and not this page, as it looks for its page
  // itself.
  if (any_unlocking) {
    Ctx* c = &ctx();
    after(1, [c] { unlock_next_level(*c); });
    return;
  }
  SaveAccess file(ctx());  // the announcement and the weakest level: one access
  announce_achievements(ctx());
  show_level_end_ad(ctx());
  // After a win with fewer than three stars the map stays on the same level. An open bonus level
  // comes first, and three stars lead one page on, from 4 to 5. From the bonus page the map goes
  // to the weakest level.
  int64_t target = level;
  if (level == 0)
    target = weakest_open_level(ctx(), map);
  else if (map->bonus_enable)
    target = 0;
  else if (stars == 3)
    target = level + 1;
  map->lvl_select_view_cel = target;
  map->max_roll_speed = 0;
  map->lvl_select_lock = false;
}

// ---- The unlock sequence ----

void unlock_next_level(Ctx& ctx) {
  // Picks the lowest page that is due to unlock and whose lock has not burst yet. If levels 5 and
  // 6 were both earned, 5 goes first, and finish_unlock() comes back here for 6. With none left
  // nothing happens.
  o_menu_lvl_select_level* next = nullptr;
  ctx.world->each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (p.unlocking && !p.unlock_do && (next == nullptr || p.level < next->level)) next = &p;
  });
  if (next == nullptr) return;
  // The hold stops the player from dragging the map away, yet it still travels, because the held
  // position glides to the target too.
  if (o_menu_lvl_select* map = next->owner.get()) {
    map->lvl_select_lock = true;
    map->lvl_select_view_cel = next->level;
    map->max_roll_speed = 0;
  }
  // The lock bursts after this wait, which leaves the map time to reach the page.
  next->set_timer(kBurstTimer, ctx.g->level == 0 ? kUnlockWaitAfterBonus : kUnlockWait);
}

void o_menu_lvl_select_level::on_timer(int n) {
  switch (n) {
    case kBurstTimer:
      burst_lock();
      break;
    case kOpenTimer:
      finish_unlock();
      break;
    case kAdTimer:
      if (show_level_end_ad(ctx())) set_timer(kAdWaitTimer, 10);
      break;
    case kAdWaitTimer:
      if (ad_overlay_up(world())) set_timer(kAdWaitTimer, 10);
      break;
    default:
      break;
  }
}

void o_menu_lvl_select_level::burst_lock() {
  // This hides the lock in draw_lock() and starts the board's rise in on_step(); the pieces
  // created below take the lock's place.
  unlock_do = true;
  set_timer(kOpenTimer, kUnlockOpenAfter);
  play_sound(ctx(), assets().get(snd_lvlselect_unlocking), kUnlockPriority);
  const double lock_y = kPageLockLine * play_y;
  for (int i = 0; i < 4; ++i) {
    auto piece = world().create<o_menu_lvl_select_lock_particle>(x, lock_y);
    piece->piece = i;
    // The four pieces start from the diagonals 45, 135, 225 and 315 degrees, and the random part
    // turns each by another -1 to 19.
    piece->direction = i * 90 + 45 + rng().random(20) - 1;
    piece->speed_target = kLockPieceSpeed;
    // Doubling the range and taking off half lets a piece spin either way, up to kLockPieceSpin.
    piece->spin_target = rng().random(2 * kLockPieceSpin) - kLockPieceSpin;
    piece->parallax_depth = lock_depth;
    // A lower depth is drawn further in front, so the pieces fly over the page and the star below,
    // at depth - 2, over the pieces.
    piece->depth = depth - 1;
  }
  world().create<o_menu_lvl_select_lock_star>(x, lock_y)->depth = depth - 2;
  if (lock_shine) lock_shine->fading = true;
}

void o_menu_lvl_select_level::finish_unlock() {
  // Cleared before the walk below, which would otherwise find this page itself and never see the
  // sequence as finished.
  unlocking = false;
  locked = false;
  bool more = false;
  world().each<o_menu_lvl_select_level>(
      [&](const o_menu_lvl_select_level& p) { more |= p.unlocking; });
  // While another page waits, the map stays held and the announcement and the ad are left to the
  // last one.
  if (more) {
    Ctx* c = &ctx();
    after(1, [c] { unlock_next_level(*c); });
    return;
  }
  o_menu_lvl_select* map = owner.get();
  SaveAccess file(ctx());  // the announcement and the weakest level: one access
  announce_achievements(ctx());
  if (map) {
    map->lvl_select_lock = false;
    map->lvl_select_view_cel = map->bonus_enable ? 0 : weakest_open_level(ctx(), map);
    map->max_roll_speed = 0;
  }
  // The ad comes after a pause, during which the map is already free to move.
  set_timer(kAdTimer, kAdAfterUnlock);
}

// ---- Buttons ----

double o_menu_lvl_select_level::button_shift() const {
  if (g().landscape) return 0;
  // In portrait the button moves further out than its page while the map scrolls. Half a page
  // right of the centre it is shifted right by half of kPortraitButtonShift, and from a full page
  // on by all of it.
  const double pages = static_cast<double>(level) - g().lvl_select_view;
  return std::clamp(pages * kPortraitButtonShift, -kPortraitButtonShift, kPortraitButtonShift);
}

// An open level's play button, or the wider unlock (or bonus) button.
double o_menu_lvl_select_level::press_width() const {
  return level > 0 && !locked ? kPlayButtonW : kLockButtonW;
}

bool o_menu_lvl_select_level::press_allowed() const {
  const o_menu_lvl_select* map = owner.get();
  if (background || map == nullptr || options_panel_open(world())) return false;
  if (ad_overlay_up(world()) || achievement_banner_up(world())) return false;
  const double d = std::abs(static_cast<double>(level) - g().lvl_select_view);
  // The term falls below 0.5 when the page is more than about 0.95 pages from the centre, so in
  // portrait a page that is nearly gone does not answer.
  if (!g().landscape && 10 - 10 * d < 0.5) return false;
  if (level > map->first_unlock_level) return false;  // only the first locked level answers
  if (level == 0 && !map->bonus_enable) return false;
  // The same comparison decides in on_draw_screen() whether the button is drawn, so a button that
  // cannot be seen cannot be pressed.
  if (level > 0 && !locked && board_line() <= play_y) return false;  // the board is up
  return true;
}

void o_menu_lvl_select_level::on_pointer_pressed() {
  if (!press_allowed()) return;
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  const double w = press_width(), h = kPlayButtonH;
  // The pointer is in screen coordinates, so the page's place in the world is taken relative to
  // the view's corner. The shift is included because the button is drawn with it.
  const double cx = x - view().x + button_shift(), cy = play_y - view().y;
  if (rect_contains_point(cx - w / 2, cy - h / 2, w, h, p.x, p.y)) play_btn = true;
}

// The release area does not follow the portrait shift.
void o_menu_lvl_select_level::on_pointer_released() {
  const bool was_pressed = play_btn;
  // Cleared before any return, because the map does not scroll while a page has this flag set.
  play_btn = false;
  if (!was_pressed) return;
  const Vec2 p = view().window_to_screen(input().window_x, input().window_y);
  const double cx = x - view().x, cy = play_y - view().y;
  auto inside = [&](double w) {
    return rect_contains_point(cx - w / 2, cy - kPlayButtonH / 2, w, kPlayButtonH, p.x, p.y);
  };
  if ((level == 0 || !locked) && inside(kPlayButtonW)) {
    fade_menu_music(ctx());
    play_sound(ctx(), assets().get(snd_startbutton), kStartButtonPriority);
    start_level_from_map(ctx(), *this);
    return;
  }
  // The unlock button does not start the level. It sends the map to the open bonus level or else
  // to the weakest one, where stars can be earned. The hint goes to the weakest level's page in
  // both cases.
  if (level > 0 && locked && inside(kLockButtonW)) {
    o_menu_lvl_select* map = owner.get();
    const int64_t weakest = weakest_open_level(ctx(), map);
    if (map) {
      map->lvl_select_view_cel = map->bonus_enable ? 0 : weakest;
      map->max_roll_speed = 0;
    }
    if (o_menu_lvl_select_level* page = level_panel(world(), weakest))
      page->start_more_stars_hint();
  }
}

// ---- Shared functions ----

o_menu_lvl_select_level* level_panel(World& world, int64_t level) {
  // Returns the first page that matches and passes over background pages. The result is null when
  // there is none, so callers must test it.
  o_menu_lvl_select_level* found = nullptr;
  world.each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    if (found == nullptr && p.level == level && !p.background) found = &p;
  });
  return found;
}

// ---- Drawing: the lock and the bonus page, in the world, over the map's scenery ----

void o_menu_lvl_select_level::on_draw() {
  // Half the view's width in pages, rounded up, plus a margin. A view of 1400 with pages 700 wide
  // gives 1 + 1.5, so pages up to 2.5 away are drawn.
  const double reach = std::ceil(view().w / kPageWidth / 2) + 1.5;  // the lock may fly wide
  if (std::abs(static_cast<double>(level) - g().lvl_select_view) > reach) return;
  if (level == 0) {
    draw_bonus_back();
    draw_bonus_front();
  }
  draw_lock();
  draw().sprite(assets().get(s_lvl_select_line), 0, x - width / 2, view().y, kPanelArtScale,
                kPanelArtScale);
}

void o_menu_lvl_select_level::draw_lock() {
  if (level <= 0 || background || !locked || unlock_do) return;
  Draw& d = draw();
  const double k = kPanelArtScale;
  // The lock moves against the tilt, further the greater lock_depth is, so it seems to float in
  // front of the page.
  const double lx = x - lock_depth * doles_x, ly = kPageLockLine * play_y - lock_depth * doles_y;
  d.sprite(assets().get(s_lvl_select_lock), unlocking ? 2 : 0, lx, ly, k, k);
  d.sprite(assets().get(s_win_star), 0, lx, ly, k, k);
  // A page about to unlock shows its lock without the star count, since the need is already met.
  if (unlocking || !owner) return;

  const int64_t total = owner->starcount, need = need_stars(level);
  const double plate_y = ly + 150;
  // "stars you have / stars it takes", centred on a plate wide enough for it; the slash is a
  // sprite in the font's look, which holds digits alone.
  const std::string have = std::to_string(total), takes = std::to_string(need);
  // The length counts the slash: 5/9 has 3 characters and takes frame 0, 9/12 has 4 and takes
  // frame 1, and 12/15 has 5 and takes frame 2.
  const size_t length = have.size() + takes.size() + 1;
  const int frame = length <= 3 ? 0 : length == 4 ? 1 : 2;
  d.sprite(assets().get(s_lvl_select_number_btn), frame, lx, plate_y, k, k);
  const FontId font = assets().get(FONT_large);
  const double text_y = plate_y - kLockPlateTextUp;
  // Numbers of unequal length push the slash off the middle so that the whole text stays centred.
  // For 9/12 the shift is (1 - 2) / 2, half a glyph to the left.
  const double shift = (static_cast<double>(have.size()) - static_cast<double>(takes.size())) / 2 *
                       kLockPlateGlyph;
  const double slash_x = lx + shift;
  d.sprite(assets().get(s_lvl_select_slash), 0, slash_x + 4, text_y + 4, 1, 1, 0, kBlack, 0.2);
  d.sprite(assets().get(s_lvl_select_slash), 0, slash_x, text_y);
  shadowed_text(d, font, slash_x - kLockPlateGlyph / 2, text_y, have, HAlign::right, 0.2);
  shadowed_text(d, font, slash_x + kLockPlateGlyph / 2, text_y, takes, HAlign::left, 0.2);
}

void o_menu_lvl_select_level::draw_bonus_back() {
  Draw& d = draw();
  const SpriteId falling = assets().get(s_lvl_select_star_down);
  if (falling != kNoAsset) {
    const double h = assets().sprite_info(falling).h * kPanelArtScale;
    // Three copies one height apart wrap around after three heights, which makes an endless fall.
    // With a height of 100 and star_yy at 250 the offsets are 250, 50 and 150, less 100: the copy
    // at -50 is just entering from above.
    for (int k = 0; k < 3; ++k)
      d.sprite(falling, 0, x, view().y + 120 + std::fmod(star_yy + k * h, 3 * h) - h,
               kPanelArtScale, kPanelArtScale);
  }
  d.sprite(assets().get(s_lvl_select_bonus_shade), 0, x, view().y, kPanelArtScale, kPanelArtScale);
}

void o_menu_lvl_select_level::draw_bonus_front() {
  Draw& d = draw();
  const double cy = kBonusPageLine * play_y;
  draw_pixel_rays(d, view(), x, cy, 0.5, bonus_rot, 0.5);
  const o_menu_lvl_select* map = owner.get();
  const double a = map ? map->bonus_open_anim : 0;
  // While the level opens, the gold art reaches full opacity after a third of the animation, and
  // the lock, its timer at zero, drops away by up to 1000 pixels. Once the animation is done the
  // lock is no longer drawn.
  if (bonus_open(map)) {
    d.sprite(assets().get(s_lvl_select_gold_ruvo), 0, x, cy, kPanelArtScale, kPanelArtScale, 0,
             kWhite, a < 1 ? std::min(1.0, 3 * a) : 1);
    if (a < 1) draw_lock_timer(ctx(), 0, x, cy + a * 1000);
    return;
  }
  const double seconds = datetime::seconds_span(ctx().clock->now(), g().bonus_time);
  draw_lock_timer(ctx(), seconds, x, cy + (map ? map->lock_plus_y : 0) * 600);
}

void draw_lock_timer(Ctx& ctx, double seconds, double x, double y) {
  Draw& d = *ctx.draw;
  // A moment that has already passed would give a negative span; it is shown as 00:00:00.
  const auto total = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
  d.sprite(ctx.assets->get(s_lvl_select_lock), 1, x, y, kPanelArtScale, kPanelArtScale);
  d.sprite(ctx.assets->get(s_lvl_select_lock_timer), 0, x, y + 12, kPanelArtScale, kPanelArtScale);
  // 3725 seconds give 01:02:05. Hours are not turned into days, so they can go past 24.
  const std::string text =
      two_digits(total / 3600) + ":" + two_digits(total / 60 % 60) + ":" + two_digits(total % 60);
  d.text(ctx.assets->get(FONT_bonus_level), x, y - 8, text, HAlign::center);
}

// ---- Drawing: the interface, over the map ----

void o_menu_lvl_select_level::on_draw_screen() {
  if (background) return;
  const double d = std::abs(static_cast<double>(level) - g().lvl_select_view);
  if (d > std::ceil(view().w / kPageWidth / 2) + 0.5) return;
  // The interface is drawn in screen coordinates, so the view's corner is taken off each world
  // position.
  const double px = x - view().x, top = -view().y;
  draw_title(px, top + kTitleLine * play_y);
  // In portrait the button is fully opaque up to 0.95 pages from the centre, half at 0.975 and
  // gone at 1. press_allowed() stops at the same 0.95, so a fading button no longer answers.
  const double button_alpha = g().landscape ? 1 : std::clamp(20 - 20 * d, 0.0, 1.0);
  const double py = play_y - view().y;
  if (level == 0) {
    draw_bonus_interface(px + button_shift(), py);
    return;
  }
  double board_shift = 0;
  if (!g().landscape) {
    // In portrait the board also runs ahead of its page, by at most this much on either side.
    const double most = view().w >= 700 ? kPortraitBoardShiftWide : kPortraitBoardShift;
    board_shift =
        std::clamp((static_cast<double>(level) - g().lvl_select_view) * most, -most, most);
  }
  const double line = board_draw_line() - view().y;
  if (!locked) {
    if (board_line() > play_y) draw_button(px + button_shift(), py, button_alpha);
    draw_board(px + board_shift, line);
    return;
  }
  // During the unlock the stars are in hand, so the sign draws nothing and the button and board
  // stand alone. Otherwise only the first locked level gets an unlock button, while those beyond
  // it show how many stars they lack.
  draw_locked_sign(px + board_shift, line);
  if (unlock_do) {
    draw_button(px + button_shift(), py, button_alpha);
    draw_board(px + board_shift, line);
  } else if (owner && level == owner->first_unlock_level) {
    draw().sprite(assets().get(s_lvl_select_unlock), play_btn ? 1 : 0, px + button_shift(), py,
                  kPanelArtScale, kPanelArtScale, 0, kWhite, button_alpha);
  }
}

void o_menu_lvl_select_level::draw_title(double px, double plate_y) const {
  Draw& d = draw();
  int frame = 0;
  if (level == 0)
    frame = 1;
  else if (level == 1)
    frame = 2;
  else if (level == kLastMapLevel)
    frame = 3;
  d.sprite(assets().get(s_lvl_select_title), frame, px - width / 2, plate_y, kPanelArtScale,
           kPanelArtScale);
  if (level == 0) return;
  const FontId font = assets().get(FONT_lvl_select);
  const std::string number = two_digits(level);
  d.text(font, px, plate_y + 24, number, HAlign::center, VAlign::top, kTitleShadow);
  d.text(font, px, plate_y + 20, number, HAlign::center);
}

// The play button, or during an unlock the unlock button flipping into it.
void o_menu_lvl_select_level::draw_button(double px, double py, double alpha) const {
  Draw& d = draw();
  const double k = kPanelArtScale, f = unlock_button_frame;
  double squash = 1;
  SpriteId art = assets().get(s_lvl_select_play);
  // The flip is a change of height: the unlock art closes from 1 to 0, then the play art opens
  // from 0 to 1. With a kUnlockFlipFrames of 10, frame 5 shows the unlock art at cos 45 degrees,
  // about 0.71, frame 10 shows nothing and frame 15 shows the play art at 0.71.
  if (locked && unlock_do) {
    if (f <= 0) {
      art = assets().get(s_lvl_select_unlock);
    } else if (f < kUnlockFlipFrames) {
      art = assets().get(s_lvl_select_unlock);
      squash = std::cos(f / kUnlockFlipFrames * 90 * kDegToRad);
    } else if (f < 2 * kUnlockFlipFrames) {
      // The cosine of 90 degrees comes out slightly above 0 in floating point; the plain 0 lets
      // the test below skip the drawing at the turn.
      squash = f <= kUnlockFlipFrames
                   ? 0
                   : std::cos((2 * kUnlockFlipFrames - f) / kUnlockFlipFrames * 90 * kDegToRad);
    }
  }
  if (squash <= 0) return;
  d.sprite(art, play_btn ? 1 : 0, px, py, k, k * squash, 0, kWhite, alpha);
  const bool play_art = art == assets().get(s_lvl_select_play);
  // The badge belongs to the play art, so it waits for the second half of the flip and is squashed
  // along with the button.
  if (play_art && play_first_alp > 0.05)
    d.sprite(assets().get(s_lvl_select_play_first), 0, px + kBadgeX, py + kBadgeY * squash, k,
             k * squash, 0, kWhite, play_first_alp * alpha);
}

void o_menu_lvl_select_level::draw_board(double px, double line) const {
  Draw& d = draw();
  const double k = kPanelArtScale;
  if (starboard_shade_alpha > 0.05)
    d.sprite(assets().get(s_lvl_select_starboard_shade), 0, px, line, k * starboard_shade_scale,
             k * starboard_shade_scale, 0, kWhite, starboard_shade_alpha);
  d.sprite(assets().get(s_lvl_select_starboard), 0, px, line, k, k);

  const FontId font = assets().get(FONT_medium);
  auto clock = [&](double slot_x, double text_y, double seconds) {
    // Whole seconds, not below 0: 65 becomes 1:05.
    const auto s = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
    const std::string text = std::to_string(s / 60) + ":" + two_digits(s % 60);
    shadowed_text(d, font, slot_x, text_y, text, HAlign::center, 0.4);
  };
  // The times sit inside the board, under their stars.
  clock(px - 132, line + kBoardSideTimeY, 0);
  // Each text is the level's full time less the table's value for that star: 90 and 30 would read
  // 1:00. The tables count from 0, so level 1 uses entry 0.
  clock(px, line + kBoardMiddleTimeY, get_timeleft(level - 1) - get_2star(level - 1));
  clock(px + 132, line + kBoardSideTimeY, get_timeleft(level - 1) - get_3stars(level - 1));
  draw_board_stars(px, line);
}

void o_menu_lvl_select_level::draw_board_stars(double px, double line) const {
  Draw& d = draw();
  const double slot_x[3] = {px - 132, px, px + 132};
  const double slot_y[3] = {line - 24, line - 48, line - 24};
  const SpriteId full = assets().get(s_win_star), white = assets().get(s_win_star_white);
  // star() is not const because it hands out pointers for writing; here they are only read.
  auto* self = const_cast<o_menu_lvl_select_level*>(this);
  for (int i = 0; i < 3; ++i) {
    const Star st = self->star(i);
    const bool earned_before = i + 1 <= old_stars;
    // Every star still to win shows its empty socket, so an empty board reads as a record
    // board; the socket lights up while the stars are presented.
    if (!earned_before)
      d.sprite(assets().get(s_lvl_select_star_outline), 0, slot_x[i], slot_y[i], kPanelArtScale,
               kPanelArtScale, 0, kWhite, std::max(kEmptySocketAlpha, star_outline_alp));
    // Beyond the higher of the two counts there is no star to draw, just the socket.
    if (i + 1 > std::max(stars, old_stars)) continue;
    const double z = *st.z, alp = *st.alp_in;
    double star_y = slot_y[i], scale = kPanelArtScale, rot = 0, alpha = 1;
    // Only newly won stars take part in the fall: height 1 lifts and enlarges them, height 0 puts
    // them in the slot. A star held before is drawn in place at full opacity, whatever its fall
    // fields hold.
    if (!earned_before) {
      star_y -= z * kStarLift;
      scale *= 1 + kStarLiftGrowth * z;
      rot = *st.rot;
      alpha = alp;
    }
    if (alpha > 0) d.sprite(full, 0, slot_x[i], star_y, scale, scale, rot, kWhite, alpha);
    // The white copy lies over the star and fades with the height, so a falling star comes down
    // white and lands in its own colours.
    if (z > 0.05) d.sprite(white, 0, slot_x[i], star_y, scale, scale, rot, kWhite, z * alp);
  }
}

void o_menu_lvl_select_level::draw_locked_sign(double px, double line) const {
  Draw& d = draw();
  // Without a map the total counts as 0, and the sign shows the level's whole need.
  const int64_t total = owner ? owner->starcount : 0;
  const int64_t missing = std::max<int64_t>(0, need_stars(level) - total);
  // With the stars in hand the page waits for its unlock button: no "0 more stars".
  if (missing == 0) return;
  // From 10 up the number has two digits and takes the second frame.
  d.sprite(assets().get(s_lvl_select_more_time), missing >= 10 ? 1 : 0, px, line, kPanelArtScale,
           kPanelArtScale);
  shadowed_text(d, assets().get(FONT_lvl_select_small), px, line - kMoreStarsCountUp,
                std::to_string(missing), HAlign::center, 0.2, kMissingStars);
}

void o_menu_lvl_select_level::draw_bonus_interface(double px, double py) const {
  Draw& d = draw();
  const o_menu_lvl_select* map = owner.get();
  const double k = kPanelArtScale;
  const SpriteId sign = assets().get(s_lvl_select_check_back);
  // bonus_open() is false without a map, so this branch can use the pointer. In the first half of
  // the opening the sign grows and fades out; in the second the gold button grows in its place. At
  // 0.25 the sign has opacity 0.5, and at 0.75 the button has scale 3.5 and opacity 0.5.
  if (bonus_open(map)) {
    const double a = map->bonus_open_anim;
    const SpriteId gold = assets().get(s_lvl_select_play_gold);
    if (a >= 1) {
      d.sprite(gold, play_btn ? 1 : 0, px, py, k, k);
    } else if (a < 0.5) {
      d.sprite(sign, 0, px, py, k + a, k + a, 0, kWhite, 1 - 2 * a);
    } else {
      d.sprite(gold, 0, px, py, 3 + (2 * a - 1), 3 + (2 * a - 1), 0, kWhite, 2 * a - 1);
    }
  } else {
    d.sprite(sign, 0, px, py, k, k);
  }
  d.sprite(assets().get(s_lvl_select_defeat_this_level), 0, px, stars_table_down - view().y, 2, 2);
}

}  // namespace pp

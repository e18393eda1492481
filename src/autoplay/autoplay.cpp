#include "autoplay/autoplay.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include "level/defeat.h"
#include "level/o_ruvo.h"
#include "level/pipes.h"
#include "level/tuning.h"
#include "menus/o_bonus_level.h"
#include "menus/o_bonus_win_animation.h"
#include "menus/o_loose_retry.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_lvl_select_level.h"
#include "menus/tuning.h"
#include "platform/engine/context.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/tuning.h"
#include "tutorials/o_tut_stone_bomb_items.h"
#include "tutorials/o_tutorial_abird.h"
#include "tutorials/o_tutorial_fly.h"
#include "tutorials/o_tutorial_fruit.h"
#include "tutorials/o_tutorial_plants.h"
#include "tutorials/o_tutorial_tomato.h"
#include "tutorials/o_tutorial_stone_bomb.h"
#include "weapons/belt_speed.h"
#include "weapons/o_abird.h"
#include "weapons/o_bomb.h"
#include "weapons/o_fruit_foreground.h"
#include "weapons/o_fruit_fruit.h"
#include "weapons/o_ninja_hud.h"
#include "weapons/o_plant.h"
#include "weapons/o_plant_hud.h"
#include "weapons/o_rock.h"
#include "weapons/o_time_plus.h"
#include "weapons/o_tnt.h"
#include "weapons/o_tomato.h"
#include "weapons/o_vase.h"
#include "weapons/tuning.h"

namespace pp::autoplay {

namespace {

using namespace tuning;

Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
Vec2 operator*(Vec2 a, double k) {
  return {a.x * k, a.y * k};
}
double length(Vec2 a) {
  return std::hypot(a.x, a.y);
}

Vec2 frame_to_window(const View& v, Vec2 f) {
  const Letterbox lb = v.letterbox();
  return {lb.x + f.x * lb.w / v.frame_w(), lb.y + f.y * lb.h / v.frame_h()};
}

// The belt items and the weapons' pieces the player looks for, by kind name (one walk over
// the world keeps them in creation order across kinds).
enum class Sight {
  bomb_item,
  rock_item,
  tomato_item,
  speed_up_item,
  slow_down_item,
  time_item,
  tnt_item,
  abird_item,
  ninja_item,
  plant_item,
  vase,
  fruit_phase,
  fruit,
  plant,
  tut_rock_item,
  tut_bomb_item,
  tut_tomato_item,
  tut_abird_item,
  tut_plants_item,
  tut_ninja_item
};
constexpr std::pair<std::string_view, Sight> kSights[] = {
    {o_bomb_hud::kName, Sight::bomb_item},
    {o_rock_hud::kName, Sight::rock_item},
    {o_tomato_hud::kName, Sight::tomato_item},
    {o_slot_speed_up::kName, Sight::speed_up_item},
    {o_slot_speed_down::kName, Sight::slow_down_item},
    {o_time_plus_hud::kName, Sight::time_item},
    {o_tnt_hud::kName, Sight::tnt_item},
    {o_abird_hud::kName, Sight::abird_item},
    {o_ninja_hud::kName, Sight::ninja_item},
    {o_plant_hud::kName, Sight::plant_item},
    {o_vase::kName, Sight::vase},
    {o_fruit_foreground::kName, Sight::fruit_phase},
    {o_fruit_fruit::kName, Sight::fruit},
    {o_plant::kName, Sight::plant},
    {o_tut_rock_hud::kName, Sight::tut_rock_item},
    {o_tut_bomb_hud::kName, Sight::tut_bomb_item},
    {o_tut_tomato_hud::kName, Sight::tut_tomato_item},
    {o_tut_abird_hud::kName, Sight::tut_abird_item},
    {o_tut_plants_hud::kName, Sight::tut_plants_item},
    {o_tut_ninja_hud::kName, Sight::tut_ninja_item},
};

struct Seen {
  const Entity* e;
  Sight sight;
};

}  // namespace

// ---- Aim helpers ----

Vec2 bomb_lead(Vec2 bird, Vec2 bird_speed, double frames) {
  return bird + bird_speed * frames;
}

std::optional<Vec2> swipe_end(
    Vec2 start, Vec2 target, double min_length, double min_rise, double max_length) {
  const Vec2 d = target - start;
  const double len = length(d);
  if (len <= 0 || d.y >= 0) return std::nullopt;
  const Vec2 unit = d * (1 / len);
  const double need = std::max(min_length, min_rise / -unit.y);
  if (need > max_length) return std::nullopt;
  return start + unit * need;
}

Vec2 plant_finger(Vec2 grab, Vec2 aim_origin, Vec2 target, double reach) {
  Vec2 off = (aim_origin - target) * (1 / kPlantAimLever);
  const double len = length(off);
  if (len > reach) off = off * (reach / len);
  return grab + off;
}

Vec2 world_to_window(const View& v, double wx, double wy) {
  return frame_to_window(v, v.world_to_frame(wx, wy));
}

Vec2 screen_to_window(const View& v, double sx, double sy) {
  return frame_to_window(v, v.screen_to_frame(sx, sy));
}

// ---- What the player sees this frame ----

struct Scene {
  Ctx& ctx;
  World& world;
  const View& view;
  GameState& g;
  const o_ruvo* bird = nullptr;
  std::vector<Seen> seen;  // oldest first

  explicit Scene(Ctx& c) : ctx(c), world(*c.world), view(*c.view), g(*c.g) {
    bird = g.RUVO.get();
    world.each_entity([&](const Entity& e) {
      if (e.frozen()) return;
      const std::string& name = e.kind_name();
      for (const auto& [kind, sight] : kSights)
        if (name == kind) seen.push_back({&e, sight});
    });
  }
  const Entity* first(Sight s) const {
    for (const Seen& x : seen)
      if (x.sight == s) return x.e;
    return nullptr;
  }
  // The plant shooter while it is up (seen by its exact kind name, so the cast holds).
  const o_plant* plant() const { return static_cast<const o_plant*>(first(Sight::plant)); }
  Vec2 bird_at() const { return {bird->x, bird->y}; }
  Vec2 bird_speed() const { return {bird->x_speed, bird->y_speed}; }
  Vec2 window(Vec2 world_point) const {
    return world_to_window(view, world_point.x, world_point.y);
  }
  Vec2 screen(Vec2 world_point) const { return {world_point.x - view.x, world_point.y - view.y}; }
  // An item's place as drawn, with the tilt parallax.
  Vec2 item_at(const Entity& e) const {
    return {e.x - g.doles_x * e.depth, e.y - g.doles * e.depth};
  }
  // The level runs and the player's weapons work: a tutorial in the intro counts.
  bool level_in_play() const {
    return bird != nullptr && (!main_menu_up(world) || tutorial_running(world)) &&
           !world.exists<o_ruvo_rotate>() && !loss_menu_up(world) && g.timeleft > 0;
  }
};

// What the finger does this frame while it is down.
struct Player::Finger {
  bool release = false;
  Vec2 at{};  // window pixels
};

// ---- Each weapon's strategy ----

namespace {

// The window point a carried weapon moves to on frame `held` of a drag to goal.
Vec2 carried(Vec2 from, Vec2 goal, int64_t held) {
  const double t = std::min(1.0, static_cast<double>(held) / kAutoDragFrames);
  return from + (goal - from) * t;
}

// The fly tutorial's fly in sight, which its bombs are for; none otherwise.
const o_tut_fly* tutorial_fly(const Scene& s) {
  if (!s.world.exists<o_tutorial_fly>()) return nullptr;
  const o_tut_fly* in_sight = nullptr;
  s.world.each<o_tut_fly>([&](const o_tut_fly& f) {
    if (f.x < s.view.x + s.view.w && (in_sight == nullptr || f.x < in_sight->x)) in_sight = &f;
  });
  return in_sight;
}

// The bomb: carried onto the bird and let go where the bird will be when the blast judges it;
// in the fly tutorial onto the fly, which flies left with the view.
Vec2 bomb_goal(const Scene& s) {
  if (const o_tut_fly* fly = tutorial_fly(s))
    return s.window({fly->x - kTutFlySpeed * kAutoBombLead, fly->y});
  return s.window(bomb_lead(s.bird_at(), s.bird_speed(), kAutoBombLead));
}

// A rock or a tomato: a swipe from where it was picked towards where the bird is heading, as
// the throw's own aim assistance reads it.
std::optional<Vec2> throw_goal(const Scene& s, Vec2 picked_window) {
  const Vec2 start = s.view.window_to_screen(picked_window.x, picked_window.y);
  const Vec2 lead = s.screen(s.bird_at()) + Vec2{kAutoThrowLead * s.bird->x_speed, 0};
  const double min_length =
      std::max(kThrownSwipeMin, inch_to_pixel(s.ctx, kThrownSwipeInches)) + kAutoSwipeSpare;
  const auto end =
      swipe_end(start, lead, min_length, kThrownSwipeUp + kAutoSwipeSpare, kAutoSwipeMax);
  if (!end || end->x < 0 || end->x > s.view.w || end->y < 0) return std::nullopt;
  return screen_to_window(s.view, end->x, end->y);
}

// TNT: onto the mouth of the upper pipe of the first gate far enough ahead of the bird (the
// chain breaks it into pieces that fall on the bird's way), else of its lower pipe.
std::optional<Vec2> tnt_goal(const Scene& s) {
  const o_gate* gate = nullptr;
  s.world.each<o_gate>([&](o_gate& g) {
    const bool ahead = g.x > s.bird->x + kAutoTntAhead && g.x < s.view.x + s.view.w;
    if (ahead && (gate == nullptr || g.x < gate->x)) gate = &g;
  });
  if (gate == nullptr) return std::nullopt;
  const o_pipe_down* upper = s.world.nearest<o_pipe_down>(gate->x, gate->y);
  if (upper != nullptr && !upper->steel() && upper->y < gate->y)
    return s.window({upper->x + upper->w / 2, upper->y - kAutoTntInside});
  const o_pipe_up* lower = s.world.nearest<o_pipe_up>(gate->x, gate->y);
  if (lower != nullptr && !lower->steel() && lower->y > gate->y && lower->y < s.g.GROUND_Y)
    return s.window({lower->x + lower->w / 2, lower->y + kAutoTntInside});
  return std::nullopt;
}

// The slingshot bird: let go high up and ahead of the bird, where it hovers in the pipes' way;
// in its tutorial onto the target marker.
Vec2 abird_goal(const Scene& s) {
  if (const o_tutorial_abird_b* marker = s.world.first<o_tutorial_abird_b>())
    return s.window({marker->x, marker->y});
  return screen_to_window(s.view, s.view.w / 2 + kAutoAbirdX, kAutoAbirdY);
}

// The blade: a straight stroke through a fruit and on through the bird, so that the cut starts
// a combo and the bird makes it count. Returns the start (window) and the step per frame
// (screen), or none when no fruit is up.
struct Stroke {
  Vec2 start, step;
  double run;  // screen pixels
};
std::optional<Stroke> blade_stroke(const Scene& s) {
  const Vec2 bird = s.screen(s.bird_at());
  const Entity* best = nullptr;
  double best_d = 0;
  for (const Seen& x : s.seen) {
    if (x.sight != Sight::fruit || x.e->y > s.g.GROUND_Y) continue;
    const double d = length(s.screen({x.e->x, x.e->y}) - bird);
    if (best == nullptr || d < best_d) best = x.e, best_d = d;
  }
  if (best == nullptr || best_d < 1) return std::nullopt;
  // Where the fruit will be when the blade reaches it (it flies on; the view scrolls 12).
  const double frames = kAutoBladeRunUp / kAutoBladeStep;
  const auto& flying = static_cast<const o_fruit_fruit&>(*best);
  const Vec2 fruit =
      s.screen({flying.x, flying.y}) + Vec2{flying.x_speed - kScrollSpeed, flying.y_speed} * frames;
  const Vec2 d = bird - fruit;
  const Vec2 unit = d * (1 / std::max(1.0, length(d)));
  const Vec2 start = fruit - unit * kAutoBladeRunUp;
  return Stroke{screen_to_window(s.view, start.x, start.y), unit * kAutoBladeStep,
                kAutoBladeRunUp + length(d) + kAutoBladeOver};
}

// The plant shooter: the finger on the grab point, moved the other way from where the aim
// should go (the aim is inverted and three times the finger's offset).
Vec2 plant_grab(const Scene& s, const o_plant& plant) {
  if (plant.press_mouse_x >= 0 && plant.press_mouse_y >= 0)
    return screen_to_window(s.view, plant.press_mouse_x, plant.press_mouse_y);
  const Vec2 head = s.screen({plant.xx, plant.yy});
  return screen_to_window(s.view, head.x, head.y + kAutoPlantGrabBelow);
}
Vec2 plant_aim(const Scene& s, const o_plant& plant) {
  const Vec2 grab_window = plant_grab(s, plant);
  const Vec2 grab = s.view.window_to_screen(grab_window.x, grab_window.y);
  // Where the plant aims with the finger on the grab point, by its own rule.
  const Vec2 origin{s.view.w / 2, s.g.GROUND_Y / 2 - kPlantAimAboveMiddle};
  const Vec2 lead = s.bird_speed() - Vec2{kScrollSpeed, 0};  // the ball rides with the view
  const Vec2 target = s.screen(s.bird_at()) + lead * kAutoPlantLead;
  const Vec2 f = plant_finger(grab, origin, target, kAutoPlantReach);
  return screen_to_window(s.view, f.x, f.y);
}
bool plant_serving(const o_plant& plant) {
  return plant.bejon_y < kAutoPlantRisen && plant.ttl > 0;
}

// A tutorial item (seen by its exact kind name, so the cast holds) its tutorial asks for.
bool tutorial_wants(const Entity& item) {
  return static_cast<const a_tut_item&>(item).wanted();
}

}  // namespace

// ---- The player ----

void Player::press(Tool tool, Vec2 at, std::vector<PointerEvent>& out) {
  tool_ = tool;
  held_ = 0;
  from_ = at_ = at;
  out.push_back({PointerEvent::Type::down, at.x, at.y});
}

Player::Finger Player::hold_finger(const Scene& s) const {
  const bool in_play = s.level_in_play();
  switch (tool_) {
    case Tool::none:
    case Tool::tap:
      return {held_ >= kAutoTapFrames, at_};
    case Tool::bomb:
      if (!in_play) return {true, at_};
      return {held_ > kAutoDragFrames, carried(from_, bomb_goal(s), held_)};
    case Tool::throw_item: {
      if (held_ > 1 || !in_play) return {true, at_};
      const auto goal = throw_goal(s, from_);
      return {!goal, goal ? *goal : from_};
    }
    case Tool::tnt: {
      const auto goal = in_play ? tnt_goal(s) : std::nullopt;
      if (!goal) return {true, at_};
      return {held_ > kAutoDragFrames, carried(from_, *goal, held_)};
    }
    case Tool::abird:
      return {held_ > kAutoDragFrames || !in_play, carried(from_, abird_goal(s), held_)};
    case Tool::blade: {
      const Vec2 at =
          s.view.window_to_screen(from_.x, from_.y) + stroke_ * static_cast<double>(held_);
      const bool done = !in_play || length(stroke_) * static_cast<double>(held_) > stroke_run_;
      return {done, screen_to_window(s.view, at.x, at.y)};
    }
    case Tool::plant: {
      const o_plant* plant = s.plant();
      if (plant == nullptr || !in_play || !plant_serving(*plant)) return {true, at_};
      return {false, plant_aim(s, *plant)};
    }
  }
  return {true, at_};
}

void Player::hold(const Scene& s, std::vector<PointerEvent>& out) {
  ++held_;
  Finger f = hold_finger(s);
  if (held_ > kAutoHoldLimit) f.release = true;
  at_ = f.at;
  if (!f.release) {
    out.push_back({PointerEvent::Type::move, at_.x, at_.y});
    return;
  }
  out.push_back({PointerEvent::Type::up, at_.x, at_.y});
  rest_ = tool_ == Tool::tap && !s.level_in_play() ? kAutoMenuRestFrames : kAutoRestFrames;
  tool_ = Tool::none;
}

// The title's start, and the lose menu's retry.
bool Player::use_menus(const Scene& s, std::vector<PointerEvent>& out) {
  const o_menu* menu = s.world.first<o_menu>();
  const bool title = menu != nullptr && s.g.menu_autostart == 0 && !menu->from_lvl_select &&
                     menu->eltolas_y == 0 && !menu->leaving() && !splash_showing(s.world);
  title_frames_ = title ? title_frames_ + 1 : 0;
  if (title_frames_ > kAutoTitleWait) {
    title_frames_ = 0;
    press(Tool::tap,
          screen_to_window(s.view, s.view.w / 2, s.g.GROUND_Y + kStartButtonBelowGround - s.view.y),
          out);
    return true;
  }
  const o_menu_loose* lose = s.world.first<o_menu_loose>();
  if (lose != nullptr && lose->ido > kAutoLoseMenuWait && lose->fade_out_alp == 0 &&
      !s.world.exists<o_loose_retry>()) {
    // Again, unless the map has other levels to try first.
    const bool again = level_ || tries_[s.g.level] < kAutoGiveUp;
    if (again) tries_[s.g.level] += 1;
    const LooseArea a = again ? loose_retry_area(s.view.w, lose->yyretry)
                              : loose_back_press_area(s.view.w, lose->yy4);
    press(Tool::tap, screen_to_window(s.view, a.x + a.w / 2, a.y + a.h / 2), out);
    return true;
  }
  return false;
}

// The map: the --level again while it is open; else the first open level not won yet, unless
// it was tried again and again; else the open levels short of three stars in turn (stars open
// the locked ones).
bool Player::use_map(const Scene& s, std::vector<PointerEvent>& out) {
  const o_menu_lvl_select* map = s.world.first<o_menu_lvl_select>();
  if (map == nullptr) return false;
  // The pages take no press while a weapon's banner or an advertisement is up.
  bool busy = map->lvl_select_lock || achievement_banner_up(s.world) || ad_overlay_up(s.world);
  const o_menu_lvl_select_level* page = nullptr;
  std::tuple<int, int, int64_t> best{};  // the order of choice: smallest first
  busy |= s.world.exists<o_bonus_win_animation>();
  // The bonus level comes first once its lock has opened all the way (not while a --level
  // is played): starting it locks it again for hours.
  const bool bonus = !level_ && map->bonus_enable && map->bonus_open_anim >= 1;
  s.world.each<o_menu_lvl_select_level>([&](o_menu_lvl_select_level& p) {
    busy |= p.stars_move || p.unlocking;
    const bool bonus_page = bonus && p.level == 0 && !p.background;
    if (!bonus_page && (!p.map_level() || p.locked)) return;
    const int tried = tries_[p.level];
    const int rank = bonus_page                            ? -2
                     : level_ && p.level == *level_        ? -1
                     : p.stars == 0 && tried < kAutoGiveUp ? 0
                     : p.stars < 3                         ? 1
                                                           : 2;
    const std::tuple<int, int, int64_t> key{rank, tried, p.level};
    if (page == nullptr || key < best) page = &p, best = key;
  });
  map_frames_ = busy ? 0 : map_frames_ + 1;
  if (map_frames_ < kAutoMapWait) return true;
  if (page == nullptr) return true;
  map_frames_ = 0;
  const double here = s.g.lvl_select_view;
  if (std::abs(here - static_cast<double>(page->level)) > kAutoMapArrived) {
    if (map->lvl_select_view_cel == page->level) return true;  // on its way
    const bool right = page->level > map->lvl_select_view_cel;
    const double arrow_x = right ? s.view.w - kAutoArrowInset : kAutoArrowInset;
    press(Tool::tap, screen_to_window(s.view, arrow_x, s.view.h / 2), out);
    return true;
  }
  tries_[page->level] += 1;
  press(Tool::tap, screen_to_window(s.view, page->x - s.view.x, page->play_y - s.view.y), out);
  return true;
}

// The slot machine of the bonus level: STOP once it has come to rest in the middle.
bool Player::use_machine(const Scene& s, std::vector<PointerEvent>& out) {
  const o_bonus_level* machine = s.world.first<o_bonus_level>();
  if (machine == nullptr) return false;
  const bool ready = machine->stopped == 0 && machine->stop_cel_arany == kStopShownShare &&
                     std::abs(machine->stop_arany - kStopShownShare) < kAutoStopSettled;
  if (ready)
    press(Tool::tap, screen_to_window(s.view, machine->stop_arany * s.view.w, machine->stop_y),
          out);
  return true;
}

// A tutorial's card that waits for a tap gets one, in the sky clear of the belt.
bool Player::use_tutorial_card(const Scene& s, std::vector<PointerEvent>& out) {
  const o_tutorial_stone_bomb* rock = s.world.first<o_tutorial_stone_bomb>();
  if (rock == nullptr || !rock->wants_tap()) return false;
  press(Tool::tap, screen_to_window(s.view, s.view.w / 2, s.view.h * kAutoCardTapHeight), out);
  return true;
}

// In a level: a fruit stroke or the plant while they are up, else the belt item nearest to
// leaving the screen that its strategy can use now.
void Player::use_level(const Scene& s, std::vector<PointerEvent>& out) {
  if (!s.level_in_play()) return;
  if (use_tutorial_card(s, out)) return;
  if (s.first(Sight::fruit_phase) != nullptr) {
    if (const auto stroke = blade_stroke(s)) {
      stroke_ = stroke->step;
      stroke_run_ = stroke->run;
      press(Tool::blade, stroke->start, out);
    }
    return;
  }
  if (const o_plant* plant = s.plant()) {
    if (plant_serving(*plant)) press(Tool::plant, plant_grab(s, *plant), out);
    return;
  }
  if (s.g.plant_active) return;
  const int tried = std::max(0, tries_[s.g.level] - 1);
  const double save_until = kAutoSaveUntil[static_cast<size_t>(tried) % kAutoSaveUntil.size()];
  // Bombs and rocks are saved up until together they hurt enough for a combo (its burst of
  // damage gives more), then thrown one after the other; one about to leave goes at once.
  struct Candidate {
    const Entity* e;
    Tool tool;
    double sx;     // screen x
    double burst;  // hearts it adds to a burst; 0 when it is used at once
  };
  std::vector<Candidate> found;
  double saved = 0;
  bool leaving = false;
  for (const Seen& x : s.seen) {
    const Vec2 at = s.item_at(*x.e);
    const double sx = at.x - s.view.x;
    if (sx < kAutoItemMargin || sx > s.view.w - kAutoItemMargin) continue;
    const Vec2 tap = s.window({at.x, at.y - kAutoItemPressAbove});
    Tool t = Tool::none;
    double burst = 0;
    switch (x.sight) {
      case Sight::bomb_item:
        t = Tool::bomb;
        burst = s.g.damage_explosion;
        // The fly tutorial's bombs wait for a fly and then go at once.
        if (s.world.exists<o_tutorial_fly>()) {
          t = tutorial_fly(s) ? Tool::bomb : Tool::none;
          burst = 0;
        }
        break;
      case Sight::rock_item:
        t = throw_goal(s, tap) ? Tool::throw_item : Tool::none;
        burst = s.g.damage_rock;
        break;
      case Sight::tomato_item:
        t = throw_goal(s, tap) ? Tool::throw_item : Tool::none;
        break;
      // A tutorial's items are used as soon as it asks for them.
      case Sight::tut_rock_item:
        t = tutorial_wants(*x.e) && throw_goal(s, tap) ? Tool::throw_item : Tool::none;
        break;
      case Sight::tut_abird_item:
        t = tutorial_wants(*x.e) ? Tool::abird : Tool::none;
        break;
      case Sight::tut_plants_item:
        t = static_cast<const o_tut_plants_hud&>(*x.e).mehet ? Tool::tap : Tool::none;
        break;
      case Sight::tut_ninja_item:
        t = Tool::tap;
        break;
      case Sight::tut_tomato_item:
        t = throw_goal(s, tap) ? Tool::throw_item : Tool::none;
        break;
      case Sight::tut_bomb_item:
        t = tutorial_wants(*x.e) ? Tool::bomb : Tool::none;
        break;
      case Sight::tnt_item:
        t = tnt_goal(s) ? Tool::tnt : Tool::none;
        break;
      case Sight::abird_item:
        t = Tool::abird;
        break;
      // A faster belt brings more weapons; a slower one fewer, so it is left alone.
      case Sight::speed_up_item:
      case Sight::time_item:
      case Sight::ninja_item:
      case Sight::plant_item:
      case Sight::vase:
        t = Tool::tap;
        break;
      default:
        break;
    }
    if (t == Tool::none) continue;
    found.push_back({x.e, t, sx, burst});
    saved += burst;
    leaving |= burst > 0 && sx < save_until * s.view.w;
  }
  if (saved + 1e-9 >= kComboThreshold || leaving) bursting_ = true;
  if (saved == 0) bursting_ = false;
  const Candidate* pick = nullptr;
  for (const Candidate& c : found)
    if ((c.burst == 0 || bursting_) && (pick == nullptr || c.sx < pick->sx)) pick = &c;
  if (pick == nullptr) return;
  const Vec2 at = s.item_at(*pick->e);
  press(pick->tool, s.window({at.x, at.y - kAutoItemPressAbove}), out);
}

void Player::frame(Ctx& ctx, std::vector<PointerEvent>& out) {
  if (ctx.world == nullptr || ctx.view == nullptr || ctx.g == nullptr) return;
  const Scene s(ctx);
  // Someone opened the options panel: its taps would close it, so the player waits.
  if (options_panel_open(s.world)) return;
  if (tool_ != Tool::none) {
    hold(s, out);
    return;
  }
  if (rest_ > 0) {
    --rest_;
    return;
  }
  if (use_menus(s, out) || use_map(s, out) || use_machine(s, out)) return;
  use_level(s, out);
}

}  // namespace pp::autoplay

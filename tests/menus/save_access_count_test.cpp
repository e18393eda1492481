// One save access for each thing the player does: it reads the file once and writes it back
// once, however many helpers it calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/o_ruvo.h"
#include "level/op.h"
#include "menus/o_menu.h"
#include "menus/o_menu_loose.h"
#include "menus/o_menu_lvl_select.h"
#include "menus/o_menu_lvl_select_level.h"
#include "menus/o_win_menu_fade_in.h"
#include "shell/level_tables.h"
#include "game/o_init.h"
#include "shell/save_file.h"
#include "support/drawn_fixture.h"
#include "support/fakes.h"

namespace pp {
namespace {

// The accesses an action made: the file opened and written back.
struct Accesses {
  int loads = 0, writes = 0;
  bool operator==(const Accesses&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Accesses& a) {
  return out << a.loads << " loads, " << a.writes << " writes";
}

// A fresh game for each action: a play room over a fake context, drawn with the real assets.
class Play : public testing::DrawnFixture {
 public:
  Play() { t.world.set_rooms({{"rm_play", [](World&) {}}}); }
  void TestBody() override {}
  using DrawnFixture::frame;
  using DrawnFixture::frames;
  using DrawnFixture::t;

  Accesses during(const std::function<void()>& action) {
    const int loads = t.store.loads(), writes = t.store.writes();
    action();
    EXPECT_FALSE(t.store.is_open());
    return {t.store.loads() - loads, t.store.writes() - writes};
  }
  // A tap on the main menu's start button (the middle of the view, just below the ground).
  void tap_start() {
    t.input.window_x = 320;
    t.input.window_y = t.g.GROUND_Y + 49;
    FrameInput press;
    press.pointer_pressed = true;
    frame(press);
    FrameInput release;
    release.pointer_released = true;
    frame(release);
  }
  // Until the map's unlock sequence has run and every level it opens is open.
  void unlock() {
    const auto unlocking = [this] {
      bool any = false;
      t.world.each<o_menu_lvl_select_level>([&](const o_menu_lvl_select_level& p) { any |= p.unlocking; });
      return any;
    };
    ASSERT_TRUE(unlocking());
    for (int i = 0; i < 3000 && unlocking(); ++i) frame();
    EXPECT_FALSE(unlocking());
  }
  // Until the fade has awarded the win and opened the map.
  void win(int64_t level) {
    t.g.level = level;
    t.g.time_used_in_level = get_3stars(level - 1);
    t.world.create<o_win_menu_fade_in>();
    while (!t.world.exists<o_menu_lvl_select>()) frame();
  }
};

TEST(SaveAccessCount, EachActionReadsTheFileOnceAndWritesItOnce) {
  struct Case {
    const char* what;
    std::function<void(Play&)> before, action;
    Accesses expected;
  };
  const std::vector<Case> cases = {
      {"the program starts", [](Play&) {},
       [](Play& p) {
         p.t.world.set_rooms({{"rm_init", [](World& w) { w.create<o_init>(); }}});
         p.t.world.start();
       },
       {1, 1}},
      {"the main menu's start button is tapped",
       [](Play& p) {
         p.t.world.start();
         p.t.g.RUVO = p.t.world.create<o_ruvo>(308, 450);
         p.t.world.create<o_menu>();
       },
       [](Play& p) { p.tap_start(); }, {1, 1}},
      {"the map opens", [](Play& p) { p.t.world.start(); },
       [](Play& p) { p.t.world.create<o_menu_lvl_select>(); }, {1, 1}},
      {"a level starts", [](Play& p) { p.t.world.start(); },
       [](Play& p) {
         p.t.g.level = 5;
         p.t.world.create<OP>();
       },
       {1, 1}},
      {"a level is won", [](Play& p) { p.t.world.start(); }, [](Play& p) { p.win(1); }, {1, 1}},
      {"the won level's stars unlock the next two on the map; nothing to write",
       [](Play& p) {
         p.t.world.start();
         bonus_weapons_read(p.t.ctx);  // as start-up does: the weapons' digest is on file
         p.win(1);
         p.frames(3);  // the pages have loaded their records
       },
       [](Play& p) { p.unlock(); }, {1, 0}},
      {"a level is lost", [](Play& p) { p.t.world.start(); },
       [](Play& p) {
         p.t.g.level = 4;
         p.t.world.create<o_menu_loose>();
       },
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play p;
    c.before(p);
    EXPECT_EQ(p.during([&] { c.action(p); }), c.expected);
  }
}

}  // namespace
}  // namespace pp

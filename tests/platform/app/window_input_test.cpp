// A window's touches reach the pointer as on a phone: the first finger plays, and others are
// ignored while it is down; a window hidden (a browser tab put away) pauses the game. Run on
// SDL's offscreen driver, asked for by name, with events pushed into SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/engine/clock.h"
#include "platform/engine/game.h"
#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "support/temp_dir.h"

namespace pp {
namespace {

class EmptyGame final : public Game {
 public:
  std::vector<Room> rooms() override { return {Room{"rm_empty", [](World&) {}}}; }
  GameState* state() override { return nullptr; }
  void reset_state() override {}
  void show_state(FieldVisitor&) const override {}
  const double* parallax_x() const override { return nullptr; }
  const double* parallax_y() const override { return nullptr; }
};

class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Options o;
    o.data_dir = temp_.path() / "data";
    o.assets_dir = POBBIN_TEST_ASSET_DIR;
    o.seed = 1;
    app_ = std::make_unique<App>(o, game_);
    if (!app_->setup()) GTEST_SKIP() << "no window here: " << app_->error();
  }

  // Pushes a finger event at a share of the window, then runs a frame that reads it.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = 1;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    ev.tfinger.pressure = 1;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  void window_event(SDL_WindowEventID what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  const InputState& input() { return *app_->ctx().input; }
  int w() { return app_->ctx().device->window_w(); }

  testing::TempDir temp_;
  EmptyGame game_;
  std::unique_ptr<App> app_;
};

TEST_F(WindowInput, OnlyTheFirstFingerPlaysWhileItIsDown) {
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  app_->frame();
  EXPECT_TRUE(input().pressed);
  EXPECT_TRUE(input().held);
  EXPECT_DOUBLE_EQ(input().window_x, 0.5 * w());

  // A second finger lands, moves and lifts: the pointer stays with the first.
  finger(SDL_FINGERDOWN, 8, 0.1f, 0.9f);
  finger(SDL_FINGERMOTION, 8, 0.2f, 0.9f);
  app_->frame();
  EXPECT_FALSE(input().pressed);
  EXPECT_DOUBLE_EQ(input().window_x, 0.5 * w());
  finger(SDL_FINGERUP, 8, 0.2f, 0.9f);
  app_->frame();
  EXPECT_FALSE(input().released);
  EXPECT_TRUE(input().held);

  finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 7, 0.75f, 0.5f);
  app_->frame();
  EXPECT_TRUE(input().released);
  EXPECT_FALSE(input().held);
  EXPECT_DOUBLE_EQ(input().window_x, 0.75 * w());

  // Once it is up, any finger plays.
  finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f);
  app_->frame();
  EXPECT_TRUE(input().pressed);
  EXPECT_DOUBLE_EQ(input().window_x, 0.25 * w());
}

TEST_F(WindowInput, AHiddenWindowPausesUntilShown) {
  window_event(SDL_WINDOWEVENT_HIDDEN);
  app_->frame();
  EXPECT_TRUE(input().os_paused);
  app_->frame();
  EXPECT_TRUE(input().os_paused);
  window_event(SDL_WINDOWEVENT_SHOWN);
  app_->frame();
  EXPECT_FALSE(input().os_paused);
}

// On the frame clock a window's time is its frame count, however long the frames took: the
// real input it reads is all that may differ from a headless run.
TEST(WindowFrameClock, TimeAdvancesByTheFrameNotTheWall) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempDir temp;
  EmptyGame game;
  Options o;
  o.data_dir = temp.path() / "data";
  o.assets_dir = POBBIN_TEST_ASSET_DIR;
  o.seed = 1;
  o.frame_clock = true;
  o.now = 46379.5;  // 2026-12-23 12:00
  App app(o, game);
  if (!app.setup()) GTEST_SKIP() << "no window here: " << app.error();
  for (int i = 0; i < 3; ++i) {
    app.frame();
    SDL_Delay(60);  // slower than 30 frames a second
  }
  EXPECT_EQ(app.ctx().clock->micros(), 100000);
  EXPECT_NEAR(app.ctx().clock->now(), 46379.5 + 0.1 / 86400, 1e-9);
}

}  // namespace
}  // namespace pp

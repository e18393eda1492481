#pragma once
// Pobbin Pummel as the program sees it: its rooms and its game state.
#include <memory>

#include "autoplay/autoplay.h"
#include "platform/engine/game.h"
#include "shell/game_state.h"

namespace pp {

class PobbinGame final : public Game {
 public:
  std::vector<Room> rooms() override;
  GameState* state() override { return &state_; }
  void reset_state() override {
    state_ = GameState{};
    state_.calm_forced = calm_forced_;
  }
  void show_state(FieldVisitor& v) const override;
  const double* parallax_x() const override { return &state_.doles_x; }
  const double* parallax_y() const override { return &state_.doles; }
  // "level": the level from the end of its intro, with its clock and hearts held.
  std::vector<Room> bench_rooms(const std::string& scene, int64_t level) override;
  void autoplay(Ctx& ctx, std::optional<int64_t> level, std::vector<PointerEvent>& out) override;
  void force_calm() override { calm_forced_ = state_.calm_forced = true; }

 private:
  GameState state_;
  bool calm_forced_ = false;  // --calm, kept over restart_game
  std::unique_ptr<autoplay::Player> player_;  // made at the first autoplayed frame
};

}  // namespace pp

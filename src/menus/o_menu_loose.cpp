#include "menus/o_menu_loose.h"

#include <algorithm>
#include <string_view>

#include "level/op.h"
#include "menus/tuning.h"
#include "platform/engine/assets.h"
#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "shell/game_state.h"

namespace pp {

namespace {

constexpr SpriteName s_gameover_text{"s_gameover_text"};
constexpr std::string_view kGameOver = "game over";
constexpr std::string_view kLetters = "aegmorv";  // the frames of s_gameover_text

}  // namespace

// The level stops where it is and is no longer drawn.
void o_menu_loose::on_create() {
  g().temp_actual_level = g().level;
  world().freeze_all_except({ref()});
  view().x = 0;
  view().y = 0;
}

void o_menu_loose::on_step() {
  ido += tuning::kLooseSecondsPerFrame;
}

// Black for the first second, then the words come up over half a second.
void o_menu_loose::on_draw_screen() {
  appsurface_draw(ctx());
  const View& v = view();
  draw().rect(0, 0, v.w, v.h, kBlack, 1);
  const double alpha =
      std::clamp((ido - tuning::kLooseBlackSeconds) * tuning::kLooseFadeInPerSecond, 0.0, 1.0);
  if (alpha <= 0) return;
  const SpriteId letters = assets().get(s_gameover_text);
  const double step = tuning::kLooseLetterSpacing;
  double letter_x = v.w / 2 - step * (static_cast<double>(kGameOver.size()) - 1) / 2;
  for (const char c : kGameOver) {
    if (const auto frame = kLetters.find(c); frame != std::string_view::npos)
      draw().sprite(letters, static_cast<double>(frame), letter_x, v.h / 2,
                    tuning::kLooseLetterScale, tuning::kLooseLetterScale, 0, kWhite, alpha);
    letter_x += step;
  }
}

}  // namespace pp

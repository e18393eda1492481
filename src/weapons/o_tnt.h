#pragma once
// TNT. o_tnt_hud is its belt item: tapped, it becomes an o_tnt that ticks under the finger.
// Let go at the end of a pipe that is not steel, it is planted: it slides to the pipe's end
// and sets off a chain of o_explosion2 blasts that eats along the pipe, 10 pixels a blast.
// Let go away from a pipe, or on steel, it drops; below the ground line it is thrown away.
// The hint over the upper pipes (o_pipe_down) watches the nearest TNT and tnt_miss.
#include <string_view>

#include "level/pipes.h"
#include "platform/engine/entity.h"
#include "platform/engine/fields.h"
#include "weapons/a_hud.h"
#include "weapons/tuning.h"

namespace pp {

struct o_tnt_hud final : kind<o_tnt_hud, a_hud> {
  static constexpr std::string_view kName = "o_tnt_hud";

  void on_pointer_pressed();
  void on_draw();
};

struct o_tnt final : kind<o_tnt> {
  static constexpr std::string_view kName = "o_tnt";
  PP_FIELDS((Number, scale, 1),
            (Flag, robbanhat),      // planted, blasting ("may explode")
            (Flag, esik),           // dropped or thrown away, falling ("falls")
            (Flag, irany),          // 1: the lower pipe is attacked, 0: the upper ("direction")
            (Count, timer),         // blast pacing
            (Number, yy),           // the next blast's distance from the TNT along the pipe
            (Flag, latszik, true),  // drawn; the first blast hides it ("shows")
            (Number, x_speed),
            (Number, y_speed),
            (Number, depth_cel, tuning::kTntFallDepth),  // falling, eases to it ("cel": target)
            (Number, rot),                               // tilt while held, degrees
            (Number, im),                                // animation frame
            (Number, mouse_prev_x))                      // the finger's world x a frame ago

  void on_create();
  void on_destroy();
  void on_step();
  void on_pointer_released();
  void on_draw();

  bool held() const { return !robbanhat && !esik; }
  // Let go where it stands, above the ground line, without a finger (the weapons benchmark).
  void let_go() {
    plant_or_drop();
    stop_tick();
  }

 private:
  // Planting, a miss or steel, decided by the pipes over whose column the finger left.
  void plant_or_drop();
  // One step of the chain along the pipe it was planted on (gone: where it stands); true
  // once the chain has run its length.
  bool chain_step();
  void stop_tick();

  // The pipe it was planted on. Held by handle: once that pipe is eaten up, the nearest pipe
  // is another gate's, which the chain must leave alone.
  Handle<o_pipe> pipe_;
};

}  // namespace pp

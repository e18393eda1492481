#pragma once
// A level run whose frames count from the end of the short splash that follows the level's
// start (--level restarts the room): the script, the dumps and the total all move by it, so the
// numbers stay those of the level's own clock.
#include <string>
#include <vector>

#include "support/level_run.h"
#include "support/run_game.h"

namespace pp::testing {

// The splash after a room restart is gone in its 23rd frame.
inline constexpr int kRestartSplashFrames = 22;

class LevelRunAfterSplash : public LevelRun {
 public:
  LevelRunAfterSplash(int level,
                      int frames,
                      const std::string& script = "",
                      const std::vector<int>& dumps = {},
                      int seed = 1,
                      const std::string& save = "",
                      const std::string& options = "")
      : LevelRun(level, frames + kRestartSplashFrames,
                 shifted_script(script, kRestartSplashFrames), shifted(dumps), seed, save,
                 options) {}

  nlohmann::json dump_at(int frame) const {
    return LevelRun::dump_at(frame + kRestartSplashFrames);
  }

 private:
  static std::vector<int> shifted(std::vector<int> frames) {
    for (int& f : frames) f += kRestartSplashFrames;
    return frames;
  }
};

}  // namespace pp::testing

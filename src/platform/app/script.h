#pragma once
// Input scripts: what the player did, frame by frame, as text. One event per line:
//   FRAME down X Y | FRAME move X Y | FRAME up X Y      pointer, in window pixels
//   FRAME key NAME                                       a key pressed (and held that frame)
//   FRAME hold NAME FRAMES                               pressed, then held FRAMES frames
//   FRAME tilt X Y Z | FRAME resize W H | FRAME pause | FRAME resume
//   FRAME answer VALUE                                   the reply to the next prompt
//   FRAME inspector                                      shows or hides the inspector overlay
//   FRAME ad_interstitial | FRAME ad_video               the advertising stand-in has one loaded
//   FRAME ad_frames N                                    a shown advert stays up N frames
//   FRAME ad_close                                       the advert on screen is closed
//   FRAME ad_reward N                                    N rewards are earned
//   # comment
// Key names: back, space, enter, left, right, up, down, f11, a-z, 0-9.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/types.h"

namespace pp {

struct ScriptEvent {
  enum class Type {
    down,
    move,
    up,
    key,
    hold,
    tilt,
    resize,
    pause,
    resume,
    quit,
    answer,
    inspector,
    ad_interstitial,
    ad_video,
    ad_frames,
    ad_close,
    ad_reward
  };
  int64_t frame = 0;
  Type type = Type::move;
  double a = 0, b = 0, c = 0;  // coordinates, size, tilt, frames of a hold, answer
  Key key = Key::back;
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // in file order, which is frame order
  std::string error;                // "line 3: ..." when the script is bad
};

ScriptParse parse_script(const std::string& text);
ScriptParse load_script(const std::filesystem::path& file);
std::string format_event(const ScriptEvent& e);

// Collects a live run's events and writes them as a script.
class ScriptRecorder {
 public:
  void add(const ScriptEvent& e) { events_.push_back(e); }
  // A hold is written when the key goes up, at the frame it went down.
  void key_down(Key k, int64_t frame);
  void key_up(Key k, int64_t frame);
  // Writes every event (holds still down end now); false when the file cannot be written.
  // False, with the reason in *error, when the file cannot be written.
  bool save(const std::filesystem::path& file, const std::string& header, int64_t now_frame,
            std::string* error = nullptr);

 private:
  std::vector<ScriptEvent> events_;
  std::vector<std::pair<Key, int64_t>> down_;
};

}  // namespace pp

#pragma once
// The one context through which entities reach the game state, the world and every
// platform service. The program (or a test) owns the parts and points the context at them.
#include "platform/engine/entity.h"

namespace pp {

class World;
class Draw;
class Audio;
class Assets;
class View;
class Random;
class Clock;
class Device;
class SaveStore;
class Analytics;
class Messages;
class Notifications;
class Ads;
class Haptics;
class WebLink;
class Trace;
struct InputState;
struct GameState;

struct Loop {
  double target_fps = 30;  // 3000 runs as fast as possible
  bool auto_present = true;  // present the drawing frame to the window after each frame
};

struct Ctx {
  World* world = nullptr;
  GameState* g = nullptr;
  Draw* draw = nullptr;
  Audio* audio = nullptr;
  Assets* assets = nullptr;
  View* view = nullptr;
  Random* rng = nullptr;
  Clock* clock = nullptr;
  Device* device = nullptr;
  const InputState* input = nullptr;
  SaveStore* store = nullptr;
  Analytics* analytics = nullptr;
  Messages* messages = nullptr;
  Notifications* notifications = nullptr;
  Ads* ads = nullptr;
  Haptics* haptics = nullptr;
  WebLink* web = nullptr;
  Trace* trace = nullptr;
  Loop* loop = nullptr;
};

inline World& Entity::world() const { return *ctx_->world; }
inline GameState& Entity::g() const { return *ctx_->g; }
inline Draw& Entity::draw() const { return *ctx_->draw; }
inline Audio& Entity::audio() const { return *ctx_->audio; }
inline Assets& Entity::assets() const { return *ctx_->assets; }
inline View& Entity::view() const { return *ctx_->view; }
inline Random& Entity::rng() const { return *ctx_->rng; }
inline const InputState& Entity::input() const { return *ctx_->input; }

}  // namespace pp

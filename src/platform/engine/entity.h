#pragma once
// Entities, kinds and handles: the building blocks of the game logic.
//
// An entity type is a class that derives from kind<Self> (or kind<Self, Base> for a derived
// kind such as a belt item deriving from a_hud) and declares any of the on_* handlers below
// with exactly the same signature. The framework calls a handler of every type along the
// chain that declares it, base first; a type never calls its base's handler itself.
// docs/ARCHITECTURE.md describes when each handler runs.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/types.h"

namespace pp {

struct Ctx;
class World;
class Entity;
struct GameState;
class Draw;
class Audio;
class Assets;
class View;
class Random;
struct InputState;
class FieldVisitor;

using KindId = uint16_t;
inline constexpr KindId kEntityKind = 0;  // the root kind: every entity
inline constexpr int kTimerCount = 12;

// One bit per handler in a kind's handler mask.
enum HandlerBit : uint32_t {
  kOnCreate = 1u << 0,
  kOnDestroy = 1u << 1,
  kOnBeginStep = 1u << 2,
  kOnTimer = 1u << 3,
  kOnPointerPressed = 1u << 4,
  kOnPointerReleased = 1u << 5,
  kOnPointerHeld = 1u << 6,
  kOnKeyPressed = 1u << 7,
  kOnKeyHeld = 1u << 8,
  kOnStep = 1u << 9,
  kOnEndStep = 1u << 10,
  kOnDraw = 1u << 11,
  kOnDrawScreen = 1u << 12,
  kOnGameStart = 1u << 13,
  kOnNotification = 1u << 14,
};

struct KindInfo {
  std::string name;
  KindId id = kEntityKind;
  KindId parent = kEntityKind;
  std::vector<KindId> lineage;  // this kind, its parent, ..., kEntityKind
  uint32_t handlers = 0;        // handlers declared by this kind or any ancestor
};

// The table of every entity kind, filled on first use of each kind.
class Kinds {
 public:
  static KindId add(std::string_view name, KindId parent, uint32_t handlers);
  static const KindInfo& info(KindId id);
  static size_t size();
  // kEntityKind when unknown; only the root is called "entity".
  static KindId find(std::string_view name);
  static bool is_a(KindId kind, KindId ancestor);
};

// A reference to an entity that reads as "no entity" once it is gone or while it is frozen.
// Safe to keep across frames and room restarts.
class EntityRef {
 public:
  EntityRef() = default;
  Entity* get() const;
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  bool operator==(const EntityRef& o) const { return world_ == o.world_ && slot_ == o.slot_ && gen_ == o.gen_; }

 protected:
  friend class World;
  friend class Entity;
  EntityRef(World* w, uint32_t slot, uint32_t gen) : world_(w), slot_(slot), gen_(gen) {}
  World* world_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

template <class T>
class Handle : public EntityRef {
 public:
  Handle() = default;
  Handle(const EntityRef& r) : EntityRef(r) {}  // NOLINT: a typed view of an untyped ref
  T* get() const { return static_cast<T*>(EntityRef::get()); }
  T* operator->() const { return get(); }
};

class Entity {
 public:
  static constexpr std::string_view kName = "entity";
  static KindId kind_id() { return kEntityKind; }
  static constexpr uint32_t handler_mask() { return 0; }

  Entity() = default;
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // Position in world pixels, used by nearest() and by most drawing.
  double x = 0, y = 0;
  // Higher depth is drawn first, so lower depth lies in front. May change at any time.
  double depth = 0;
  bool visible = true;
  // When set, world drawing is shifted by -depth x the tilt-parallax factors.
  bool parallax = false;

  // Arms timer n to fire in the frames-th following timer phase; frames <= 0 switches it off.
  void set_timer(int n, int frames);
  // Frames left on timer n, or -1 when it is off.
  int timer(int n) const { return timers_[static_cast<size_t>(n)]; }

  void destroy();
  // Unique in the run and growing with creation: the inspector's name for this entity.
  uint64_t id() const { return seq_; }
  KindId kind() const { return kind_; }
  const std::string& kind_name() const { return Kinds::info(kind_).name; }
  EntityRef ref() const;
  bool frozen() const { return frozen_; }

  // The game context and its parts (defined in platform/context.h).
  Ctx& ctx() const { return *ctx_; }
  World& world() const;
  GameState& g() const;
  Draw& draw() const;
  Audio& audio() const;
  Assets& assets() const;
  View& view() const;
  Random& rng() const;
  const InputState& input() const;

  // Handlers: declare any of these in a type to receive it.
  void on_create() {}
  void on_destroy() {}
  void on_begin_step() {}
  void on_timer(int /*n*/) {}
  void on_pointer_pressed() {}
  void on_pointer_released() {}
  void on_pointer_held() {}
  void on_key_pressed(Key) {}
  void on_key_held(Key) {}
  void on_step() {}
  void on_end_step() {}
  void on_draw() {}
  void on_draw_screen() {}
  void on_game_start() {}
  void on_notification(const std::string& /*payload*/) {}
  // The fields a kind shows to the inspector; PP_FIELDS (platform/engine/fields.h) declares it.
  void show_fields(FieldVisitor&) const {}

  // The framework's entry points; kind<> runs the chain behind each.
  virtual void run_create() {}
  virtual void run_destroy() {}
  virtual void run_begin_step() {}
  virtual void run_timer(int) {}
  virtual void run_pointer_pressed() {}
  virtual void run_pointer_released() {}
  virtual void run_pointer_held() {}
  virtual void run_key_pressed(Key) {}
  virtual void run_key_held(Key) {}
  virtual void run_step() {}
  virtual void run_end_step() {}
  virtual void run_draw() {}
  virtual void run_draw_screen() {}
  virtual void run_game_start() {}
  virtual void run_notification(const std::string&) {}
  virtual void run_show_fields(FieldVisitor&) const {}

 private:
  friend class World;
  Ctx* ctx_ = nullptr;
  uint64_t seq_ = 0;  // creation order, for stable draw order
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
  uint32_t handlers_ = 0;
  KindId kind_ = kEntityKind;
  bool dead_ = false;
  bool frozen_ = false;
  uint16_t armed_timers_ = 0;  // bit n: timer n is on
  std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<uint32_t, kTimerCount> armed_in_phase_{};
};

namespace detail {
// True when Self itself declares the handler (not only inherits it).
template <class Self, class Fn>
inline constexpr bool declares = std::is_same_v<Fn, void (Self::*)()>;
template <class Self, class Fn, class Arg>
inline constexpr bool declares1 = std::is_same_v<Fn, void (Self::*)(Arg)>;
}  // namespace detail

// Base of every entity type: `struct o_bomb final : kind<o_bomb> { static constexpr
// std::string_view kName = "o_bomb"; ... }`. Base is another kind for derived kinds.
template <class Self, class Base = Entity>
class kind : public Base {
 public:
  static KindId kind_id() {
    static const KindId id = Kinds::add(Self::kName, Base::kind_id(), handler_mask());
    return id;
  }

  static constexpr uint32_t own_handlers() {
    uint32_t m = 0;
    if constexpr (detail::declares<Self, decltype(&Self::on_create)>) m |= kOnCreate;
    if constexpr (detail::declares<Self, decltype(&Self::on_destroy)>) m |= kOnDestroy;
    if constexpr (detail::declares<Self, decltype(&Self::on_begin_step)>) m |= kOnBeginStep;
    if constexpr (detail::declares1<Self, decltype(&Self::on_timer), int>) m |= kOnTimer;
    if constexpr (detail::declares<Self, decltype(&Self::on_pointer_pressed)>) m |= kOnPointerPressed;
    if constexpr (detail::declares<Self, decltype(&Self::on_pointer_released)>) m |= kOnPointerReleased;
    if constexpr (detail::declares<Self, decltype(&Self::on_pointer_held)>) m |= kOnPointerHeld;
    if constexpr (detail::declares1<Self, decltype(&Self::on_key_pressed), Key>) m |= kOnKeyPressed;
    if constexpr (detail::declares1<Self, decltype(&Self::on_key_held), Key>) m |= kOnKeyHeld;
    if constexpr (detail::declares<Self, decltype(&Self::on_step)>) m |= kOnStep;
    if constexpr (detail::declares<Self, decltype(&Self::on_end_step)>) m |= kOnEndStep;
    if constexpr (detail::declares<Self, decltype(&Self::on_draw)>) m |= kOnDraw;
    if constexpr (detail::declares<Self, decltype(&Self::on_draw_screen)>) m |= kOnDrawScreen;
    if constexpr (detail::declares<Self, decltype(&Self::on_game_start)>) m |= kOnGameStart;
    if constexpr (detail::declares1<Self, decltype(&Self::on_notification), const std::string&>)
      m |= kOnNotification;
    return m;
  }
  static constexpr uint32_t handler_mask() { return Base::handler_mask() | own_handlers(); }

  Handle<Self> handle() const { return Handle<Self>(this->ref()); }

  void run_show_fields(FieldVisitor& v) const override {
    Base::run_show_fields(v);
    if constexpr (std::is_same_v<decltype(&Self::show_fields), void (Self::*)(FieldVisitor&) const>)
      static_cast<const Self*>(this)->show_fields(v);
  }

  void run_create() override {
    Base::run_create();
    if constexpr ((own_handlers() & kOnCreate) != 0) self()->on_create();
  }
  void run_destroy() override {
    Base::run_destroy();
    if constexpr ((own_handlers() & kOnDestroy) != 0) self()->on_destroy();
  }
  void run_begin_step() override {
    Base::run_begin_step();
    if constexpr ((own_handlers() & kOnBeginStep) != 0) self()->on_begin_step();
  }
  void run_timer(int n) override {
    Base::run_timer(n);
    if constexpr ((own_handlers() & kOnTimer) != 0) self()->on_timer(n);
  }
  void run_pointer_pressed() override {
    Base::run_pointer_pressed();
    if constexpr ((own_handlers() & kOnPointerPressed) != 0) self()->on_pointer_pressed();
  }
  void run_pointer_released() override {
    Base::run_pointer_released();
    if constexpr ((own_handlers() & kOnPointerReleased) != 0) self()->on_pointer_released();
  }
  void run_pointer_held() override {
    Base::run_pointer_held();
    if constexpr ((own_handlers() & kOnPointerHeld) != 0) self()->on_pointer_held();
  }
  void run_key_pressed(Key k) override {
    Base::run_key_pressed(k);
    if constexpr ((own_handlers() & kOnKeyPressed) != 0) self()->on_key_pressed(k);
  }
  void run_key_held(Key k) override {
    Base::run_key_held(k);
    if constexpr ((own_handlers() & kOnKeyHeld) != 0) self()->on_key_held(k);
  }
  void run_step() override {
    Base::run_step();
    if constexpr ((own_handlers() & kOnStep) != 0) self()->on_step();
  }
  void run_end_step() override {
    Base::run_end_step();
    if constexpr ((own_handlers() & kOnEndStep) != 0) self()->on_end_step();
  }
  void run_draw() override {
    Base::run_draw();
    if constexpr ((own_handlers() & kOnDraw) != 0) self()->on_draw();
  }
  void run_draw_screen() override {
    Base::run_draw_screen();
    if constexpr ((own_handlers() & kOnDrawScreen) != 0) self()->on_draw_screen();
  }
  void run_game_start() override {
    Base::run_game_start();
    if constexpr ((own_handlers() & kOnGameStart) != 0) self()->on_game_start();
  }
  void run_notification(const std::string& payload) override {
    Base::run_notification(payload);
    if constexpr ((own_handlers() & kOnNotification) != 0) self()->on_notification(payload);
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
};

}  // namespace pp

#pragma once
// Entities, kinds and handles: the building blocks of the game logic.
//
// An entity type is a class that derives from kind<Self> (or kind<Self, Base> for a derived
// kind such as a belt item deriving from a_hud), names itself in kName and declares any of
// the handlers of the table in handlers.h with exactly the table's signature; any other
// declaration of a handler's name fails to compile. The framework calls a handler of every
// type along the chain that declares it, base first; a type never calls its base's handler
// itself. docs/ARCHITECTURE.md describes when each handler runs.
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/handlers.h"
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
template <class T>
class Handle;
template <class Self, class Base>
class kind;

using KindId = uint16_t;
inline constexpr KindId kEntityKind = 0;  // the root kind: every entity
inline constexpr int kTimerCount = 12;

// How many entities of a kind may live at once, frozen ones included (a kind's kSingle).
enum class Single : uint8_t {
  many,    // no limit
  refuse,  // a second creation creates nothing and returns an empty handle
  warn,    // a second creation goes ahead behind a modal debug message
};

// A task armed by after() or every(); none is never armed.
enum class TaskId : uint64_t { none = 0 };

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
  // Claims a kind's name for the type called type_name; a second type claiming a taken name
  // stops the program with both type names. Every kind claims its name at program start.
  static bool declare(std::string_view name, std::string_view type_name);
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
  bool operator==(const EntityRef& o) const {
    return world_ == o.world_ && slot_ == o.slot_ && gen_ == o.gen_;
  }

 protected:
  friend class World;
  friend class Entity;
  template <class T>
  friend Handle<T> handle_cast(const EntityRef& ref);
  EntityRef(World* w, uint32_t slot, uint32_t gen) : world_(w), slot_(slot), gen_(gen) {}
  // The entity while it lives, frozen or not.
  Entity* get_even_frozen() const;
  World* world_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

namespace detail {
template <class>
inline constexpr bool always_false = false;
// The C++ name of T, as the compiler spells it ("pp::o_tnt").
template <class T>
constexpr std::string_view type_name() {
  // "... [with T = pp::o_tnt; ...]" (GCC) or "... [T = pp::o_tnt]" (Clang)
  const std::string_view f = __PRETTY_FUNCTION__;
  const size_t start = f.find("T = ") + 4;
  const size_t end = f.find_first_of(";]", start);
  return f.substr(start, end - start);
}
// Stops a debug build where an empty handle was dereferenced.
[[noreturn]] void empty_handle_used(std::string_view kind);
}  // namespace detail

// A reference to an entity of kind T (or of a kind derived from it). A handle converts
// implicitly only to a handle of a base kind; handle_cast<T>() checks any other conversion.
template <class T>
class Handle : public EntityRef {
 public:
  Handle() = default;
  template <class U>
  Handle(const Handle<U>& other) : EntityRef(other) {  // NOLINT: an upcast, like T* from U*
    static_assert(std::is_base_of_v<T, U>,
                  "Handle<T> made from a Handle<U>: U must be T or a kind derived from T "
                  "(handle_cast<T>(h) is the checked conversion)");
  }
  // Only here to say why a handle is not made from an EntityRef.
  template <std::same_as<EntityRef> R>
  Handle(const R&) {  // NOLINT
    static_assert(
        detail::always_false<R>,
        "Handle<T> made from an EntityRef: use handle_cast<T>(ref), which checks the kind");
  }

  T* get() const { return static_cast<T*>(EntityRef::get()); }
  // In debug builds an empty handle stops the program here, with the kind and a backtrace.
  [[gnu::always_inline]] T* operator->() const { return checked(); }
  [[gnu::always_inline]] T& operator*() const { return *checked(); }

 private:
  friend class World;
  template <class, class>
  friend class kind;
  template <class U>
  friend Handle<U> handle_cast(const EntityRef& ref);
  struct Unchecked {};
  Handle(const EntityRef& r, Unchecked) : EntityRef(r) {}

  [[gnu::always_inline]] T* checked() const {
    T* p = get();
#ifndef NDEBUG
    if (p == nullptr) detail::empty_handle_used(T::kName);
#endif
    return p;
  }
};

class Entity {
 public:
  static constexpr std::string_view kName = "entity";
  static constexpr Single kSingle = Single::many;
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
  int timer(int n) const { return timing_ ? timing_->timers[static_cast<size_t>(n)] : -1; }

  // Runs fn in the frames-th following timer phase (frames < 1 counts as 1), once.
  TaskId after(int frames, std::function<void()> fn);
  // Runs fn every frames timer phases, the first time in the frames-th following one.
  TaskId every(int frames, std::function<void()> fn);
  // Stops a task of this entity; an id that ran out or is not this entity's is ignored.
  void cancel(TaskId id);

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
  // Where the pointer is, in world coordinates.
  Vec2 pointer() const;

  // Handlers: each does nothing until a kind declares its own (the table is in handlers.h).
#define PP_HANDLER_DEFAULT(name, params, args) \
  void name params {                           \
    ignore args;                               \
  }
  PP_HANDLERS(PP_HANDLER_DEFAULT)
#undef PP_HANDLER_DEFAULT
  // The fields a kind shows to the inspector; PP_FIELDS (platform/engine/fields.h) declares it.
  void show_fields(FieldVisitor&) const {}

  // The framework's entry points; kind<> runs the chain behind each.
#define PP_HANDLER_ENTRY(name, params, args) \
  virtual void run_##name params {           \
    ignore args;                             \
  }
  PP_HANDLERS(PP_HANDLER_ENTRY)
#undef PP_HANDLER_ENTRY
  virtual void run_show_fields(FieldVisitor&) const {}

 private:
  friend class World;
  template <class... A>
  static constexpr void ignore(const A&...) {}

  struct Task {
    TaskId id = TaskId::none;  // none once it has run out or was cancelled
    int left = 0;              // timer phases until it runs
    int period = 0;            // 0: once
    uint32_t armed_in_phase = 0;
    std::function<void()> fn;
  };
  // Timers and tasks, made on the first one armed: most entities never arm any, and without
  // them an entity is small enough that a phase over many reads little memory.
  struct Timing {
    std::array<int, kTimerCount> timers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<uint32_t, kTimerCount> armed_in_phase{};
    std::vector<Task> tasks;  // after() and every(), in arming order
  };
  Timing& timing();

  // What the phases and the drawing read of every entity comes first, beside the public
  // position and depth, so that it shares their cache line.
  bool dead_ = false;
  bool frozen_ = false;
  uint32_t handlers_ = 0;
  double drawn_depth_ = 0;  // its depth at the last drawing: the key of its draw-order entry
  KindId kind_ = kEntityKind;
  // Bit n: timer n is on; kHasTasks: the tasks are not empty. The timer phase skips an entity
  // with none of them in one test.
  static constexpr uint16_t kHasTasks = 1u << 15;
  uint16_t waiting_ = 0;
  bool drawn_ = false;   // drawn at the last drawing (the flag of its draw-order entry)
  bool listed_ = false;  // has its entry in the world's draw order
  bool timed_ = false;   // in the world's list of entities with something armed
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
  Ctx* ctx_ = nullptr;
  uint64_t seq_ = 0;  // creation order, for stable draw order
  std::unique_ptr<Timing> timing_;
};

// The handle of ref's entity when that is a T (or of a kind derived from T), else an empty one.
template <class T>
Handle<T> handle_cast(const EntityRef& ref) {
  const Entity* e = ref.get_even_frozen();
  if (e == nullptr || !Kinds::is_a(e->kind(), T::kind_id())) return Handle<T>();
  return Handle<T>(ref, typename Handle<T>::Unchecked{});
}

// Base of every entity type: `struct o_bomb final : kind<o_bomb> { static constexpr
// std::string_view kName = "o_bomb"; ... }`. Base is another kind for derived kinds.
template <class Self, class Base = Entity>
class kind : public Base {
 public:
  static KindId kind_id() {
    static_assert(std::is_base_of_v<Entity, Base>, "the base of a kind is Entity or another kind");
    // Compared by value: a name copied from the base is caught too, and sanitizer builds can
    // evaluate it (they cannot compare the two addresses at compile time).
    static_assert(Self::kName != Base::kName,
                  "every kind declares its own name, not its base's: static constexpr "
                  "std::string_view kName = \"...\";");
    static const KindId id = Kinds::add(Self::kName, Base::kind_id(), handler_mask());
    (void)declared_;  // makes every kind that is used declare its name at program start
    return id;
  }

  static constexpr uint32_t handler_mask() { return Base::handler_mask() | own_handlers(); }

  Handle<Self> handle() const {
    return Handle<Self>(this->ref(), typename Handle<Self>::Unchecked{});
  }

  void run_show_fields(FieldVisitor& v) const override {
    Base::run_show_fields(v);
    if constexpr (std::is_same_v<decltype(&Self::show_fields), void (Self::*)(FieldVisitor&) const>)
      static_cast<const Self*>(this)->show_fields(v);
  }

#define PP_HANDLER_CHAIN(name, params, args)       \
  void run_##name params override {                \
    Base::run_##name args;                         \
    if constexpr (own_##name()) self()->name args; \
  }
  PP_HANDLERS(PP_HANDLER_CHAIN)
#undef PP_HANDLER_CHAIN

 private:
  // True when Self declares the handler itself. A member of a handler's name that is not
  // exactly the table's signature would never be called, so it does not compile; noexcept
  // changes nothing about the call, so it is accepted.
#define PP_HANDLER_OWN(name, params, args)                                                         \
  static constexpr bool own_##name() {                                                             \
    if constexpr (requires {                                                                       \
                    requires std::is_same_v<decltype(&Self::name), decltype(&Base::name)>;         \
                  }) {                                                                             \
      return false;                                                                                \
    } else {                                                                                       \
      constexpr bool exact = requires {                                                            \
        requires std::is_same_v<decltype(&Self::name), void(Self::*) params> ||                    \
                     std::is_same_v<decltype(&Self::name), void(Self::*) params noexcept>;         \
      };                                                                                           \
      static_assert(exact, #name " must be declared exactly as: void " #name #params               \
                                 " (public; not const, static, overloaded or returning a value)"); \
      return exact;                                                                                \
    }                                                                                              \
  }
  PP_HANDLERS(PP_HANDLER_OWN)
#undef PP_HANDLER_OWN

  static constexpr uint32_t own_handlers() {
    uint32_t m = 0;
#define PP_HANDLER_BIT(name, params, args) \
  if (own_##name()) m |= handler_bit(Handler::name);
    PP_HANDLERS(PP_HANDLER_BIT)
#undef PP_HANDLER_BIT
    return m;
  }
  Self* self() {
    return static_cast<Self*>(this);
  }

  // Run before main(), so that a name taken twice stops the program at once, not when a
  // query by name first meets the wrong kind. Ids are still given on first use.
  inline static const bool declared_ = Kinds::declare(Self::kName, detail::type_name<Self>());
};

}  // namespace pp

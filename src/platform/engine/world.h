#pragma once
// The world: every live entity, the rooms, the frame's phases and the queries by kind.
// The frame's order and the rules of creation, destruction and freezing are described in
// docs/ARCHITECTURE.md; World::frame() is the one place that runs them.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/entity.h"

namespace pp {

struct Room {
  std::string name;
  std::function<void(World&)> create;  // creates the room's entities in their fixed order
};

// What the input phase dispatches; filled by the platform before each frame.
struct FrameInput {
  bool pointer_pressed = false;
  bool pointer_released = false;
  bool pointer_held = false;
  std::vector<Key> keys_pressed;
  std::vector<Key> keys_held;
  std::vector<std::string> notifications;  // payloads of local notifications that opened the game
};

class World {
 public:
  explicit World(Ctx& ctx);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Ctx& ctx() const { return ctx_; }

  // ---- Creation and destruction ----
  // Runs T's creation handlers at once; the entity may already be gone when this returns.
  // A single kind (T::kSingle) that already lives is refused (empty handle) or warned about.
  template <class T>
  Handle<T> create(double x = 0, double y = 0) {
    if constexpr (T::kSingle != Single::many)
      if (!admit_single(T::kind_id(), T::kSingle)) return {};
    auto owned = std::make_unique<T>();
    T* e = owned.get();
    e->x = x;
    e->y = y;
    adopt(std::move(owned), T::kind_id());
    e->run_on_create();
    return Handle<T>(e->ref(), typename Handle<T>::Unchecked{});
  }
  void destroy(Entity* e);
  // Destroys every live, unfrozen entity of kind T (derived kinds included).
  template <class T>
  void destroy_all() {
    destroy_all(T::kind_id());
  }
  void destroy_all(KindId kind);

  // ---- Queries: live, unfrozen entities of a kind and of every kind derived from it ----
  template <class T>
  bool exists() const {
    return count(T::kind_id()) > 0;
  }
  template <class T>
  int count() const {
    return count(T::kind_id());
  }
  int count(KindId kind) const { return kind < counts_.size() ? counts_[kind] : 0; }
  // By the kind's name, 0 for a kind no code has used yet. The game never asks by a literal
  // name (the layout check refuses one): a kind a file may not include is asked about through
  // a predicate declared below it and answered above it.
  int count_named(std::string_view kind_name) const {
    const KindId kind = Kinds::find(kind_name);
    return kind == kEntityKind ? 0 : count(kind);
  }
  // The oldest one, or nullptr.
  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::kind_id()));
  }
  Entity* first(KindId kind) const;
  // The one nearest to (px, py); the oldest among equals. nullptr when there is none.
  template <class T>
  T* nearest(double px, double py) const {
    return static_cast<T*>(nearest(T::kind_id(), px, py));
  }
  Entity* nearest(KindId kind, double px, double py) const;
  // Calls f(T&) for each, oldest first. Entities created during the loop are not visited;
  // entities destroyed during it are skipped.
  template <class T, class F>
  void each(F&& f) {
    const KindId kind = T::kind_id();
    if (kind >= members_.size()) return;
    ++iterating_;
    // Indexed afresh each time: creating the first entity of a new kind regrows members_.
    for (size_t i = 0, n = members_[kind].size(); i < n; ++i) {
      Entity* e = members_[kind][i];
      if (!e->dead_ && !e->frozen_) f(*static_cast<T*>(e));
    }
    --iterating_;
  }
  // Calls f(const Entity&) for every live entity, frozen ones included, oldest first (for
  // the inspector).
  template <class F>
  void each_entity(F&& f) const {
    for (const Entity* e : order_)
      if (!e->dead_) f(*e);
  }
  // Live entities per kind name (for --dump-state), kinds with none left out.
  std::vector<std::pair<std::string, int>> census() const;

  // ---- Freezing: a frozen entity runs no handler, is not drawn and is not found ----
  void freeze_all_except(std::initializer_list<EntityRef> keep);
  void unfreeze_all();
  void unfreeze(const EntityRef& ref);
  template <class T>
  void unfreeze_kind() {
    unfreeze_kind(T::kind_id());
  }
  void unfreeze_kind(KindId kind);

  // ---- Rooms: changes take effect at the end of the current frame ----
  void set_rooms(std::vector<Room> rooms);
  // Enters the first room and runs the game-start handlers.
  void start();
  void goto_room(int index);
  void next_room();
  void restart_room();
  // Back to the first room with a fresh game state (on_restart_game resets it).
  void restart_game();
  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }
  int room() const { return room_; }
  const std::string& room_name() const;
  std::function<void()> on_restart_game;
  std::function<void(const std::string& room)> on_room_entered;

  // ---- The frame ----
  // Runs one frame's phases; the caller has filled the input and set the draw target.
  void frame(const FrameInput& input);
  int64_t frame_number() const { return frame_number_; }

  // Tilt-parallax factors read by the drawing phase (the game points these at its state).
  const double* parallax_x = nullptr;
  const double* parallax_y = nullptr;

  // Used by EntityRef and Entity.
  Entity* resolve(uint32_t slot, uint32_t gen) const;
  Entity* resolve_even_frozen(uint32_t slot, uint32_t gen) const;
  void arm_timer(Entity& e, int n, int frames);
  TaskId arm_task(Entity& e, int frames, bool repeat, std::function<void()> fn);

 private:
  struct Slot {
    std::unique_ptr<Entity> entity;
    uint32_t gen = 0;
  };
  enum class Pending { none, goto_room, restart_game };

  void adopt(std::unique_ptr<Entity> e, KindId kind);
  // False when a single kind's creation is refused.
  bool admit_single(KindId kind, Single rule);
  void set_frozen(Entity& e, bool frozen);
  void count_in(const Entity& e, int delta);
  void clear_all();
  void enter_room(int index);
  void collect_garbage();
  void apply_pending();
  template <class F>
  void run_phase(Handler h, F&& call);
  void run_timers();
  void note_timed(Entity& e);  // puts e in timed_ once
  void run_tasks(Entity& e);
  void run_draw();
  void update_draw_order();
  // Who draws is decided once, before any draw handler runs.
  static bool draws_now(const Entity& e);
  void rebuild_draw_order();
  // Refreshes e's bits in order_handlers_ after it died or was frozen or thawed.
  void note_state(const Entity& e);
  void count_handlers(uint32_t handlers, int delta);

  Ctx& ctx_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  // Creation order, dead ones until collected. The phases read the compact arrays beside it
  // and touch an entity only to call it.
  std::vector<Entity*> order_;
  std::vector<uint64_t> order_seq_;       // each one's creation number, for finding its place
  std::vector<uint32_t> order_handlers_;  // its handler bits; 0 while frozen, kDeadMark once dead
  static constexpr uint32_t kDeadMark = 1u << 31;
  // Per handler, how many in order_ have it: a phase nobody has is not walked at all.
  std::array<int, kHandlerCount> handler_counts_{};
  static_assert(kHandlerCount < 32, "the top bit of order_handlers_ marks the dead");
  // Entities with a timer or task armed, creation order once sorted; the timer phase visits
  // only these.
  std::vector<Entity*> timed_;
  bool timed_sorted_ = true;
  std::vector<std::vector<Entity*>> members_;       // per kind, creation order
  std::vector<std::vector<uint64_t>> members_seq_;  // their creation numbers, beside them
  std::vector<int> counts_;                         // per kind: live and unfrozen
  // The drawing order: entities with draw handlers by depth (higher first) then creation.
  // Each drawing walks drawers_ in creation order, the order the entities were allocated in,
  // and compares depth and visibility with what the entity's entry was made from; only the
  // entries of those that changed are found (by their key) and moved, and this frame's list
  // is gathered again only when something changed.
  struct DrawItem {
    double depth;
    uint64_t seq;
    Entity* e;   // nullptr: taken out, to be erased
    bool draws;  // drawn in this frame's list
  };
  // e's entry, by its key; nullptr when it is not there (a depth that compares with nothing).
  DrawItem* find_draw_item(const Entity& e);
  static constexpr uint32_t kDrawHandlers =
      handler_bit(Handler::on_draw) | handler_bit(Handler::on_draw_screen);
  std::vector<Entity*> drawers_;       // creation order
  std::vector<uint64_t> drawers_seq_;  // their creation numbers, beside them
  std::vector<DrawItem> draw_items_;
  std::vector<DrawItem> draw_new_;     // newcomers and movers of this drawing, merged in
  std::vector<DrawItem> draw_merged_;  // where the merge writes, swapped with draw_items_
  bool draw_holes_ = false;            // draw_items_ has entries taken out (e is nullptr)
  std::vector<Entity*> draw_list_;     // this frame's drawing, for the two drawing loops
  bool draw_list_stale_ = false;
  // The garbage collection's own lists, kept to save allocating them each time.
  std::vector<Entity*> dead_;
  std::vector<uint64_t> dead_seq_;
  std::vector<uint8_t> kinds_touched_;
  std::vector<Room> rooms_;
  uint64_t next_seq_ = 1;
  uint32_t timer_phase_ = 0;
  uint64_t last_task_id_ = 0;
  int64_t frame_number_ = 0;
  int iterating_ = 0;
  bool has_dead_ = false;
  int room_ = -1;
  Pending pending_ = Pending::none;
  int pending_room_ = 0;
  bool quit_ = false;
};

}  // namespace pp

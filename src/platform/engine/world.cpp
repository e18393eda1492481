#include "platform/engine/world.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/context.h"
#include "platform/engine/draw.h"
#include "platform/engine/services.h"

namespace pp {

World::World(Ctx& ctx) : ctx_(ctx) {}

World::~World() {
  clear_all();
}

// ---- Creation and destruction ----

void World::adopt(std::unique_ptr<Entity> owned, KindId kind) {
  if (members_.size() < Kinds::size()) {
    members_.resize(Kinds::size());
    members_seq_.resize(Kinds::size());
    counts_.resize(Kinds::size(), 0);
  }
  uint32_t slot;
  if (free_slots_.empty()) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = free_slots_.back();
    free_slots_.pop_back();
  }
  Entity* e = owned.get();
  e->ctx_ = &ctx_;
  e->kind_ = kind;
  e->handlers_ = Kinds::info(kind).handlers;
  e->slot_ = slot;
  e->gen_ = slots_[slot].gen;
  e->seq_ = next_seq_++;
  slots_[slot].entity = std::move(owned);
  order_.push_back(e);
  order_seq_.push_back(e->seq_);
  order_handlers_.push_back(e->handlers_);
  count_handlers(e->handlers_, +1);
  for (KindId k : Kinds::info(kind).lineage) {
    members_[k].push_back(e);
    members_seq_[k].push_back(e->seq_);
  }
  // It takes its place in the draw order at the next drawing.
  if (e->handlers_ & kDrawHandlers) {
    drawers_.push_back(e);
    drawers_seq_.push_back(e->seq_);
  }
  count_in(*e, +1);
}

void World::count_handlers(uint32_t handlers, int delta) {
  for (uint32_t h = 0; h < kHandlerCount; ++h)
    if (handlers & (1u << h)) handler_counts_[h] += delta;
}

void World::note_state(const Entity& e) {
  // order_ is in creation order, so the entity's place is found without reading the others.
  const auto it = std::lower_bound(order_seq_.begin(), order_seq_.end(), e.seq_);
  assert(it != order_seq_.end() && *it == e.seq_);
  const auto i = static_cast<size_t>(it - order_seq_.begin());
  order_handlers_[i] = e.dead_ ? kDeadMark : e.frozen_ ? 0 : e.handlers_;
}

// With one already there, Single::refuse blocks the creation; under another rule a message is
// shown and the creation goes ahead.
bool World::admit_single(KindId kind, Single rule) {
  bool exists = false;
  if (kind < members_.size())
    for (const Entity* e : members_[kind]) exists = exists || !e->dead_;  // frozen ones count
  if (!exists) return true;
  if (rule == Single::refuse) return false;
  if (ctx_.messages)
    ctx_.messages->show("baj van, túl sok " + Kinds::info(kind).name + " van.:(", true);
  return true;
}

// counts_ covers the entities neither dead nor frozen, so each change of those states must pass
// here exactly once. That is why destroy() skips the count for a frozen entity: freezing already
// took it out.
void World::count_in(const Entity& e, int delta) {
  for (KindId k : Kinds::info(e.kind_).lineage) counts_[k] += delta;
}

void World::destroy(Entity* e) {
  if (e == nullptr || e->dead_) return;
  e->dead_ = true;
  ++slots_[e->slot_].gen;  // every handle to it now reads as no entity
  if (!e->frozen_) count_in(*e, -1);
  note_state(*e);
  has_dead_ = true;
  // The object stays allocated until the end of the frame, so the handler that destroyed it
  // (even its own) runs to its end.
  e->run_on_destroy();
  if (e->timing_) e->timing_->tasks.clear();  // they never run; what they hold is let go now
  e->waiting_ &= static_cast<uint16_t>(~Entity::kHasTasks);
}

void World::destroy_all(KindId kind) {
  if (kind >= members_.size()) return;
  // While iterating_ is above zero collect_garbage() does nothing, so the list cannot shrink here.
  // n is fixed beforehand: with three entities listed, a fourth created by a destruction handler
  // survives.
  ++iterating_;
  // Indexed afresh each time: a destruction handler may create the first entity of a new kind.
  for (size_t i = 0, n = members_[kind].size(); i < n; ++i) {
    Entity* e = members_[kind][i];
    if (!e->dead_ && !e->frozen_) destroy(e);
  }
  --iterating_;
}

Entity* World::resolve(uint32_t slot, uint32_t gen) const {
  Entity* e = resolve_even_frozen(slot, gen);
  return (e != nullptr && !e->frozen_) ? e : nullptr;
}

Entity* World::resolve_even_frozen(uint32_t slot, uint32_t gen) const {
  // destroy() raises the slot's generation, so a handle with generation 2 fails against 3 although
  // the object is still allocated until the end of the frame.
  if (slot >= slots_.size() || slots_[slot].gen != gen) return nullptr;
  return slots_[slot].entity.get();
}

// ---- Queries ----

Entity* World::first(KindId kind) const {
  if (kind >= members_.size()) return nullptr;
  for (Entity* e : members_[kind])
    if (!e->dead_ && !e->frozen_) return e;
  return nullptr;
}

// Compares squared distances, which order the same way without a root. On a tie the older entity
// wins: from (0, 0), (3, 4) and (0, 5) both give 25 and the first listed stays.
Entity* World::nearest(KindId kind, double px, double py) const {
  if (kind >= members_.size()) return nullptr;
  Entity* best = nullptr;
  double best_d2 = 0;
  for (Entity* e : members_[kind]) {
    if (e->dead_ || e->frozen_) continue;
    const double dx = e->x - px, dy = e->y - py, d2 = dx * dx + dy * dy;
    if (best == nullptr || d2 < best_d2) {
      best = e;
      best_d2 = d2;
    }
  }
  return best;
}

// Counts from the lists because counts_ includes derived kinds and leaves out frozen entities,
// which are reported here.
std::vector<std::pair<std::string, int>> World::census() const {
  std::vector<std::pair<std::string, int>> out;
  for (size_t k = 1; k < counts_.size(); ++k) {
    int n = 0;
    for (Entity* e : members_[k])
      if (!e->dead_ && e->kind_ == k) ++n;  // count each entity under its own kind only
    if (n > 0) out.emplace_back(Kinds::info(static_cast<KindId>(k)).name, n);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// ---- Freezing ----

void World::set_frozen(Entity& e, bool frozen) {
  if (e.dead_ || e.frozen_ == frozen) return;
  e.frozen_ = frozen;
  count_in(e, frozen ? -1 : +1);
  note_state(e);
}

void World::freeze_all_except(std::initializer_list<EntityRef> keep) {
  for (Entity* e : order_) {
    bool kept = false;
    for (const EntityRef& r : keep)
      if (r.world_ == this && r.slot_ == e->slot_ && r.gen_ == e->gen_) kept = true;
    if (!kept) set_frozen(*e, true);
  }
}

void World::unfreeze_all() {
  for (Entity* e : order_) set_frozen(*e, false);
}

void World::unfreeze(const EntityRef& ref) {
  if (ref.world_ != this) return;
  // resolve() would hide the very entities this is for.
  if (Entity* e = resolve_even_frozen(ref.slot_, ref.gen_)) set_frozen(*e, false);
}

void World::unfreeze_kind(KindId kind) {
  if (kind >= members_.size()) return;
  for (Entity* e : members_[kind]) set_frozen(*e, false);
}

// ---- Timers ----

void World::arm_timer(Entity& e, int n, int frames) {
  assert(n >= 0 && n < kTimerCount);
  const auto i = static_cast<size_t>(n);
  if (frames <= 0) {
    if (e.timing_) e.timing_->timers[i] = -1;
    e.waiting_ &= static_cast<uint16_t>(~(1u << n));
    return;
  }
  Entity::Timing& timing = e.timing();
  timing.timers[i] = frames;
  timing.armed_in_phase[i] = timer_phase_;
  e.waiting_ |= static_cast<uint16_t>(1u << n);
  note_timed(e);
}

void World::note_timed(Entity& e) {
  if (e.timed_) return;
  e.timed_ = true;
  timed_.push_back(&e);
  timed_sorted_ = false;
}

TaskId World::arm_task(Entity& e, int frames, bool repeat, std::function<void()> fn) {
  const int n = std::max(frames, 1);
  const auto id = static_cast<TaskId>(++last_task_id_);
  e.timing().tasks.push_back({.id = id,
                      .left = n,
                      .period = repeat ? n : 0,
                      .armed_in_phase = timer_phase_,
                      .fn = std::move(fn)});
  e.waiting_ |= Entity::kHasTasks;
  note_timed(e);
  return id;
}

void World::run_tasks(Entity& e) {
  // Indexed afresh each time: a task may arm others on its entity, which may move the list.
  std::vector<Entity::Task>& tasks = e.timing_->tasks;
  for (size_t i = 0; i < tasks.size() && !e.dead_ && !e.frozen_; ++i) {
    Entity::Task& t = tasks[i];
    if (t.id == TaskId::none || t.armed_in_phase == timer_phase_ || --t.left > 0) continue;
    const TaskId id = t.id;
    std::function<void()> fn = std::move(t.fn);
    t.fn = nullptr;
    if (t.period > 0) {
      t.left = t.period;
    } else {
      t.id = TaskId::none;
    }
    fn();
    // A repeating task goes on unless fn cancelled it or destroyed its entity.
    if (i < tasks.size() && tasks[i].id == id) tasks[i].fn = std::move(fn);
  }
  std::erase_if(tasks, [](const Entity::Task& t) { return t.id == TaskId::none; });
  if (tasks.empty()) e.waiting_ &= static_cast<uint16_t>(~Entity::kHasTasks);
}

void World::run_timers() {
  ++timer_phase_;
  // Only entities that armed something, in creation order; those armed during the phase are
  // added behind and wait for the next one, as their timers would anyway.
  if (!timed_sorted_) {
    std::sort(timed_.begin(), timed_.end(), [](const Entity* a, const Entity* b) { return a->seq_ < b->seq_; });
    timed_sorted_ = true;
  }
  for (size_t i = 0, n = timed_.size(); i < n; ++i) {
    Entity* e = timed_[i];
    if (e->waiting_ == 0 || e->dead_ || e->frozen_) continue;
    Entity::Timing& timing = *e->timing_;  // made when the first timer or task was armed
    for (int t = 0; t < kTimerCount && !e->dead_ && !e->frozen_; ++t) {
      const auto ti = static_cast<size_t>(t);
      if ((e->waiting_ & (1u << t)) == 0) continue;
      if (timing.armed_in_phase[ti] == timer_phase_) continue;  // armed during this phase
      if (--timing.timers[ti] > 0) continue;
      timing.timers[ti] = -1;
      e->waiting_ &= static_cast<uint16_t>(~(1u << t));
      e->run_on_timer(t);
    }
    if (e->waiting_ & Entity::kHasTasks) run_tasks(*e);
  }
  // Those with nothing left armed leave the list (the dead leave it at collection).
  std::erase_if(timed_, [](Entity* e) {
    if (e->waiting_ != 0 || e->dead_) return false;
    e->timed_ = false;
    return true;
  });
}

// ---- Rooms ----

void World::set_rooms(std::vector<Room> rooms) {
  rooms_ = std::move(rooms);
}

const std::string& World::room_name() const {
  static const std::string none;
  return room_ >= 0 && room_ < static_cast<int>(rooms_.size())
             ? rooms_[static_cast<size_t>(room_)].name
             : none;
}

void World::start() {
  enter_room(0);
  for (size_t i = 0, n = order_.size(); i < n; ++i) {
    Entity* e = order_[i];
    if (!e->dead_ && !e->frozen_ && (e->handlers_ & handler_bit(Handler::on_game_start)))
      e->run_on_game_start();
  }
}

void World::goto_room(int index) {
  // Only noted; frame() acts on it at its end. A later request in the same frame replaces this
  // one.
  pending_ = Pending::goto_room;
  pending_room_ = index;
}
void World::next_room() {
  goto_room(room_ + 1);
}
void World::restart_room() {
  goto_room(room_);
}
void World::restart_game() {
  pending_ = Pending::restart_game;
}

void World::clear_all() {
  // No destruction handlers: leaving a room simply forgets its entities.
  for (Slot& s : slots_) {
    if (s.entity) ++s.gen;
    s.entity.reset();
  }
  free_slots_.clear();
  for (uint32_t i = static_cast<uint32_t>(slots_.size()); i-- > 0;) free_slots_.push_back(i);
  order_.clear();
  order_seq_.clear();
  order_handlers_.clear();
  handler_counts_.fill(0);
  timed_.clear();
  timed_sorted_ = true;
  for (auto& m : members_) m.clear();
  for (auto& m : members_seq_) m.clear();
  drawers_.clear();
  drawers_seq_.clear();
  draw_items_.clear();
  draw_new_.clear();
  draw_list_.clear();
  draw_list_stale_ = false;
  draw_holes_ = false;
  std::fill(counts_.begin(), counts_.end(), 0);
  has_dead_ = false;
}

void World::enter_room(int index) {
  if (index < 0 || index >= static_cast<int>(rooms_.size())) {
    quit_ = true;  // past the last room there is nothing left to run
    return;
  }
  clear_all();
  room_ = index;
  if (on_room_entered) on_room_entered(rooms_[static_cast<size_t>(index)].name);
  rooms_[static_cast<size_t>(index)].create(*this);
}

void World::apply_pending() {
  const Pending p = pending_;
  // Cleared first, so that a room change requested while the new room is being created is kept for
  // the end of the next frame.
  pending_ = Pending::none;
  if (p == Pending::goto_room) {
    enter_room(pending_room_);
  } else if (p == Pending::restart_game) {
    clear_all();
    if (on_restart_game) on_restart_game();
    start();
  }
}

namespace {
// Takes out of a list in creation order (entities and their creation numbers beside them)
// those whose number is in dead, also in creation order. Reads neither the entities nor the
// part of the list before the first of the dead.
void erase_dead(std::vector<Entity*>& list,
                std::vector<uint64_t>& seqs,
                const std::vector<uint64_t>& dead) {
  if (dead.empty()) return;
  const auto first = std::lower_bound(seqs.begin(), seqs.end(), dead.front());
  size_t kept = static_cast<size_t>(first - seqs.begin());
  size_t d = 0;
  for (size_t i = kept, n = seqs.size(); i < n; ++i) {
    while (d < dead.size() && dead[d] < seqs[i]) ++d;
    if (d < dead.size() && dead[d] == seqs[i]) continue;
    list[kept] = list[i];
    seqs[kept++] = seqs[i];
  }
  list.resize(kept);
  seqs.resize(kept);
}
}  // namespace

void World::collect_garbage() {
  if (!has_dead_ || iterating_ > 0) return;
  // The dead are known from the compact marks, so the lists lose them without a live entity
  // being read.
  dead_.clear();
  dead_seq_.clear();
  size_t kept = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (order_handlers_[i] == kDeadMark) {
      dead_.push_back(order_[i]);
      dead_seq_.push_back(order_seq_[i]);
      continue;
    }
    order_[kept] = order_[i];
    order_seq_[kept] = order_seq_[i];
    order_handlers_[kept++] = order_handlers_[i];
  }
  order_.resize(kept);
  order_seq_.resize(kept);
  order_handlers_.resize(kept);

  // Only the kinds that lost someone.
  kinds_touched_.assign(members_.size(), 0);
  for (const Entity* e : dead_)
    for (KindId k : Kinds::info(e->kind_).lineage) kinds_touched_[k] = 1;
  for (size_t k = 0; k < members_.size(); ++k)
    if (kinds_touched_[k]) erase_dead(members_[k], members_seq_[k], dead_seq_);

  // A dead drawer's entry is found by its key and marked; the next drawing leaves it out, and
  // until then this frame's list, which may hold it, is not used.
  bool lost = false;
  bool drawer_died = false;
  for (const Entity* e : dead_) {
    if (!(e->handlers_ & kDrawHandlers)) continue;
    drawer_died = true;
    if (!e->listed_) continue;
    if (DrawItem* item = find_draw_item(*e)) {
      item->e = nullptr;
      draw_holes_ = true;
    } else {
      lost = true;
    }
    draw_list_stale_ = true;
  }
  if (drawer_died) erase_dead(drawers_, drawers_seq_, dead_seq_);
  if (lost) rebuild_draw_order();
  if (draw_list_stale_) draw_list_.clear();

  std::erase_if(timed_, [](const Entity* e) { return e->dead_; });
  for (Entity* e : dead_) {
    count_handlers(e->handlers_, -1);
    free_slots_.push_back(e->slot_);
    slots_[e->slot_].entity.reset();
  }
  dead_.clear();
  has_dead_ = false;
}

// ---- The frame ----

namespace {
// Entities ahead of the one called whose memory is fetched meanwhile; a handler is short, so
// without this each call would wait for its entity to arrive.
constexpr size_t kPrefetchAhead = 8;
}  // namespace

template <class F>
void World::run_phase(Handler h, F&& call) {
  // Entities created during a phase wait for the next phase.
  // The handler bits are read from the compact copy, which also says who is dead or frozen,
  // so entities without this handler are never touched.
  if (handler_counts_[static_cast<size_t>(h)] == 0) return;
  const uint32_t bit = handler_bit(h);
  for (size_t i = 0, n = order_.size(); i < n; ++i) {
    if (order_handlers_[i] & bit) call(*order_[i]);
  }
}

namespace {
// Higher depth first; equal depths in creation order, so the newer one lies in front.
template <class Item>
bool draws_before(const Item& a, const Item& b) {
  return a.depth != b.depth ? a.depth > b.depth : a.seq < b.seq;
}
}  // namespace

bool World::draws_now(const Entity& e) {
  return !e.dead_ && !e.frozen_ && e.visible;
}

World::DrawItem* World::find_draw_item(const Entity& e) {
  const DrawItem key{.depth = e.drawn_depth_, .seq = e.seq_, .e = nullptr, .draws = false};
  const auto it =
      std::lower_bound(draw_items_.begin(), draw_items_.end(), key, draws_before<DrawItem>);
  return it != draw_items_.end() && it->e == &e ? &*it : nullptr;
}

void World::rebuild_draw_order() {
  draw_items_.clear();
  draw_new_.clear();
  draw_holes_ = false;
  for (Entity* e : drawers_) {
    e->listed_ = true;
    e->drawn_depth_ = e->depth;
    e->drawn_ = draws_now(*e);
    draw_items_.push_back({.depth = e->depth, .seq = e->seq_, .e = e, .draws = e->drawn_});
  }
  std::sort(draw_items_.begin(), draw_items_.end(), draws_before<DrawItem>);
  draw_list_stale_ = true;
}

void World::update_draw_order() {
  bool lost = false;  // an entry not found by its key: the order is made afresh
  for (size_t i = 0, n = drawers_.size(); i < n; ++i) {
    Entity* e = drawers_[i];
    const bool draws = draws_now(*e);
    if (!e->listed_) {
      e->listed_ = true;
    } else if (e->depth != e->drawn_depth_) {
      // Its entry leaves and comes back under the new depth.
      DrawItem* item = find_draw_item(*e);
      if (item == nullptr) {
        lost = true;
        break;
      }
      item->e = nullptr;
      draw_holes_ = true;
    } else if (draws != e->drawn_) {
      DrawItem* item = find_draw_item(*e);
      if (item == nullptr) {
        lost = true;
        break;
      }
      item->draws = draws;
      e->drawn_ = draws;
      draw_list_stale_ = true;
      continue;
    } else {
      continue;
    }
    e->drawn_depth_ = e->depth;
    e->drawn_ = draws;
    draw_new_.push_back({.depth = e->depth, .seq = e->seq_, .e = e, .draws = draws});
    draw_list_stale_ = true;
  }
  if (lost) rebuild_draw_order();
  if (!draw_list_stale_) return;  // the same entities as last time, in the same order
  draw_list_.clear();
  if (!draw_holes_ && draw_new_.empty()) {
    for (const DrawItem& item : draw_items_)
      if (item.draws) draw_list_.push_back(item.e);
  } else {
    // One pass leaves out the marked entries, merges the newcomers and movers in and gathers
    // the list.
    std::sort(draw_new_.begin(), draw_new_.end(), draws_before<DrawItem>);
    draw_merged_.clear();
    draw_merged_.reserve(draw_items_.size() + draw_new_.size());
    auto take = [this](const DrawItem& item) {
      draw_merged_.push_back(item);
      if (item.draws) draw_list_.push_back(item.e);
    };
    size_t j = 0;
    for (const DrawItem& item : draw_items_) {
      if (item.e == nullptr) continue;
      while (j < draw_new_.size() && draws_before(draw_new_[j], item)) take(draw_new_[j++]);
      take(item);
    }
    while (j < draw_new_.size()) take(draw_new_[j++]);
    draw_items_.swap(draw_merged_);
    draw_new_.clear();
    draw_holes_ = false;
  }
  draw_list_stale_ = false;
}

void World::run_draw() {
  update_draw_order();
  // Tests may run a world without drawing; the handlers still run.
  Draw* d = ctx_.draw;
  if (d) d->begin_world();
  for (size_t i = 0, n = draw_list_.size(); i < n; ++i) {
    if (i + kPrefetchAhead < n) __builtin_prefetch(draw_list_[i + kPrefetchAhead]);
    Entity* e = draw_list_[i];
    if (!(e->handlers_ & handler_bit(Handler::on_draw)) || e->dead_ || e->frozen_) continue;
    if (d) {
      const bool shifted = e->parallax && parallax_x && parallax_y;
      d->set_offset(shifted ? -e->depth * *parallax_x : 0, shifted ? -e->depth * *parallax_y : 0);
    }
    e->run_on_draw();
  }
  if (d) {
    d->set_offset(0, 0);
    d->begin_screen();
  }
  for (Entity* e : draw_list_)
    if ((e->handlers_ & handler_bit(Handler::on_draw_screen)) && !e->dead_ && !e->frozen_)
      e->run_on_draw_screen();
  if (d) d->end_frame();
}

void World::frame(const FrameInput& in) {
  run_phase(Handler::on_begin_step, [](Entity& e) { e.run_on_begin_step(); });
  run_timers();
  if (in.pointer_pressed)
    run_phase(Handler::on_pointer_pressed, [](Entity& e) { e.run_on_pointer_pressed(); });
  if (in.pointer_held)
    run_phase(Handler::on_pointer_held, [](Entity& e) { e.run_on_pointer_held(); });
  if (in.pointer_released)
    run_phase(Handler::on_pointer_released, [](Entity& e) { e.run_on_pointer_released(); });
  // Each key is a phase of its own: an entity created in answer to the first key already receives
  // the second.
  for (Key k : in.keys_pressed)
    run_phase(Handler::on_key_pressed, [k](Entity& e) { e.run_on_key_pressed(k); });
  for (Key k : in.keys_held)
    run_phase(Handler::on_key_held, [k](Entity& e) { e.run_on_key_held(k); });
  for (const std::string& p : in.notifications)
    run_phase(Handler::on_notification, [&p](Entity& e) { e.run_on_notification(p); });
  run_phase(Handler::on_step, [](Entity& e) { e.run_on_step(); });
  run_phase(Handler::on_end_step, [](Entity& e) { e.run_on_end_step(); });
  run_draw();
  ++frame_number_;
  collect_garbage();
  if (pending_ != Pending::none) apply_pending();
}

}  // namespace pp

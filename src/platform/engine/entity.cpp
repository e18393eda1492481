#include "platform/engine/entity.h"

#ifndef __EMSCRIPTEN__
#include <execinfo.h>
#endif
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>

#include "platform/engine/context.h"
#include "platform/engine/input.h"
#include "platform/engine/view.h"
#include "platform/engine/world.h"

namespace pp {

Vec2 Entity::pointer() const {
  return view().window_to_world(input().window_x, input().window_y);
}

namespace {
// A deque keeps references stable while kinds are added on first use.
std::deque<KindInfo>& kind_table() {
  static std::deque<KindInfo> table = [] {
    std::deque<KindInfo> t;
    KindInfo root;
    root.name = "entity";
    root.lineage = {kEntityKind};
    t.push_back(root);
    return t;
  }();
  return table;
}
}  // namespace

KindId Kinds::add(std::string_view name, KindId parent, uint32_t handlers) {
  auto& t = kind_table();
  KindInfo k;
  k.name = std::string(name);
  k.id = static_cast<KindId>(t.size());
  k.parent = parent;
  k.handlers = handlers;
  k.lineage.push_back(k.id);
  for (KindId a : t[parent].lineage) k.lineage.push_back(a);
  t.push_back(std::move(k));
  return t.back().id;
}

bool Kinds::declare(std::string_view name, std::string_view type_name) {
  // Runs during static initialisation: the table is made on first use like kind_table().
  static std::map<std::string, std::string, std::less<>> owners;
  const auto [it, fresh] = owners.try_emplace(std::string(name), type_name);
  if (!fresh && it->second != type_name) {
    std::fprintf(stderr,
                 "two entity kinds are named \"%s\": %s and %s (each kind needs its own kName)\n",
                 it->first.c_str(), it->second.c_str(), std::string(type_name).c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);  // before main(): nothing has been started that needs ending
  }
  return true;
}

const KindInfo& Kinds::info(KindId id) {
  return kind_table()[id];
}
size_t Kinds::size() {
  return kind_table().size();
}

KindId Kinds::find(std::string_view name) {
  for (const auto& k : kind_table())
    if (k.name == name) return k.id;
  return kEntityKind;
}

bool Kinds::is_a(KindId kind, KindId ancestor) {
  for (KindId a : info(kind).lineage)
    if (a == ancestor) return true;
  return false;
}

Entity* EntityRef::get() const {
  return world_ ? world_->resolve(slot_, gen_) : nullptr;
}
Entity* EntityRef::get_even_frozen() const {
  return world_ ? world_->resolve_even_frozen(slot_, gen_) : nullptr;
}

void detail::empty_handle_used(std::string_view kind) {
  std::fprintf(stderr, "empty Handle<%.*s> used, called from:\n", static_cast<int>(kind.size()),
               kind.data());
  // The first frame is this function; the next is the caller, since the handle's operators
  // are always inlined. addr2line -fiCe PROGRAM +OFFSET names the line.
#ifndef __EMSCRIPTEN__  // a page's console shows the stack of an abort by itself
  void* frames[32];
  const int n = backtrace(frames, 32);
  if (n > 1) backtrace_symbols_fd(frames + 1, n - 1, STDERR_FILENO);
#endif
  std::abort();
}

void Entity::set_timer(int n, int frames) {
  world().arm_timer(*this, n, frames);
}

TaskId Entity::after(int frames, std::function<void()> fn) {
  return world().arm_task(*this, frames, false, std::move(fn));
}

TaskId Entity::every(int frames, std::function<void()> fn) {
  return world().arm_task(*this, frames, true, std::move(fn));
}

void Entity::cancel(TaskId id) {
  if (id == TaskId::none || !timing_) return;
  for (Task& t : timing_->tasks)
    if (t.id == id) {
      // Only marked: the timer phase may be walking this list. It removes the entry.
      t.id = TaskId::none;
      t.fn = nullptr;
    }
}

Entity::Timing& Entity::timing() {
  if (!timing_) timing_ = std::make_unique<Timing>();
  return *timing_;
}

EntityRef Entity::ref() const {
  return EntityRef(&world(), slot_, gen_);
}

void Entity::destroy() {
  world().destroy(this);
}

}  // namespace pp

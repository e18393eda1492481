#include "platform/engine/entity.h"

#include <deque>

#include "platform/engine/context.h"
#include "platform/engine/world.h"

namespace pp {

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

const KindInfo& Kinds::info(KindId id) { return kind_table()[id]; }
size_t Kinds::size() { return kind_table().size(); }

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

Entity* EntityRef::get() const { return world_ ? world_->resolve(slot_, gen_) : nullptr; }

void Entity::set_timer(int n, int frames) { world().arm_timer(*this, n, frames); }

EntityRef Entity::ref() const { return EntityRef(&world(), slot_, gen_); }

void Entity::destroy() { world().destroy(this); }

}  // namespace pp

/*
 * Makes a belt item of the caller's kind at the shared place, and asks whether one of that kind is
 * at the trigger.
 */
#pragma once
// The templates of a_tutorial.h.
#include <cmath>

#include "platform/engine/view.h"
#include "platform/engine/world.h"
#include "tutorials/tuning.h"

namespace pp {

template <class Item>
Handle<Item> put_tutorial_item(World& w) {
  const Vec2 at = tutorial_item_place(w);
  return w.create<Item>(at.x, at.y);
}

template <class Item>
bool item_at_trigger(World& w) {
  bool hit = false;
  w.each<Item>([&](const Item& item) { hit = hit || at_trigger(w, item.x); });
  return hit;
}

}  // namespace pp

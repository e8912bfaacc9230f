// Uses of the menus' weak handles that check the object is still there: a panel that has gone (its
// scene is ending, or code destroyed it) is skipped instead of touched. Labels: SetText
// (engine/ui/label_text.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/object_ref.h"

namespace skirmish::menu {

inline void Show(engine::Object* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
inline void Show(const engine::ObjectRef& o, bool on) { Show(o.Get(), on); }

inline engine::Object* Child(engine::Object* o, std::size_t index) {
  return o != nullptr ? o->GetChild(index) : nullptr;
}
inline engine::Object* Child(const engine::ObjectRef& o, std::size_t index) {
  return Child(o.Get(), index);
}

// A click handler that calls `method` on `target` while its object lives: the handler may outlast
// the behaviour it was wired to (a button kept while the panel's behaviour went).
template <typename T>
std::function<void()> Checked(T& target, void (T::*method)()) {
  return [ref = engine::ComponentRef<T>(target), method] {
    if (T* t = ref.Get()) (t->*method)();
  };
}

}  // namespace skirmish::menu

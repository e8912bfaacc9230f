// Component types by a small number, so a lookup compares numbers instead of asking the run-time
// type information for every component it passes.
//
// Each component records the number of its exact type when it is added. A query for that exact
// type is one comparison; a query for a base (`Collider` on a `CircleCollider`, `Behaviour`) asks
// the run-time type information once per pair of (exact type, queried type) and keeps the answer
// in a table of the queried type, indexed by exact type.
//
// Game-thread only, like the rest of the engine: the tables fill lazily and are not locked.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace engine {

namespace detail {

uint32_t NextComponentTypeId();

// Per queried type: for each exact type number, 0 not asked yet, 1 is one, 2 is not.
template <typename T>
std::vector<uint8_t>& KindTable() {
  static std::vector<uint8_t> table;
  return table;
}

template <typename T>
[[gnu::noinline]] bool AskKind(uint32_t id, const Component& c, std::vector<uint8_t>& table) {
  const bool is = dynamic_cast<const T*>(&c) != nullptr;
  if (id == 0) return is;  // never attached: no type number to answer for
  if (table.size() <= id) table.resize(id + 1, 0);
  table[id] = is ? 1 : 2;
  return is;
}

}  // namespace detail

// The number of a component type: dense, from 1, fixed for the run.
template <typename T>
uint32_t ComponentTypeId() {
  static const uint32_t id = detail::NextComponentTypeId();
  return id;
}

// The test "is a T" (that exact type or one derived from it) for components by the number of
// their exact type, with the type's number and table looked up once for a whole walk.
template <typename T>
class ComponentKind {
 public:
  using U = std::remove_cv_t<T>;
  ComponentKind() : exact_(ComponentTypeId<U>()), table_(&detail::KindTable<U>()) {}
  // `c` is the component whose exact type has number `id`; asked only the first time.
  bool Of(uint32_t id, const Component& c) const {
    if constexpr (std::is_same_v<U, Component>) {
      return true;
    } else {
      if (id == exact_) return true;
      if constexpr (std::is_final_v<U>) return false;
      if (id < table_->size() && (*table_)[id] != 0) [[likely]]
        return (*table_)[id] == 1;
      return detail::AskKind<U>(id, c, *table_);
    }
  }

 private:
  uint32_t exact_;
  std::vector<uint8_t>* table_;
};

template <typename T>
bool IsComponentKind(uint32_t id, const Component& c) {
  return ComponentKind<T>().Of(id, c);
}

template <typename T>
bool IsComponentKind(const Component& c) {
  return IsComponentKind<T>(c.typeId(), c);
}

// The component, known to be a T, as a T.
template <typename T>
T* KnownComponentAs(Component& c) {
  if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>)
    return static_cast<T*>(&c);
  else
    return dynamic_cast<T*>(&c);  // an interface beside Component: rare, answered in full
}

// The component as a T, or null: what dynamic_cast would give, without asking per call.
template <typename T>
T* ComponentAs(Component& c) {
  return IsComponentKind<T>(c) ? KnownComponentAs<T>(c) : nullptr;
}
template <typename T>
const T* ComponentAs(const Component& c) {
  return ComponentAs<const T>(const_cast<Component&>(c));
}

}  // namespace engine

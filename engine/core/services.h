// Per-engine services keyed by their type: the one place where the code above the engine keeps
// what one engine instance needs (its registries, its caches, the state its requests share)
// without a process-wide variable and without the engine knowing the type. Two lifetimes:
//
//   auto& registry = engine.services().Get<EffectRegistry>();  // made on first use, kept for
//                                                              // the engine's life
//   std::shared_ptr<RetryNotice> notice = engine.services().Shared<RetryNotice>();
//                                          // alive while someone holds it; the next call after
//                                          // the last holder let go makes a fresh one
//
// An entry whose type can be made from `Engine&` is made with the engine that owns the slot, any
// other is default-constructed. A type is kept one way only. Entries are dropped when the engine
// goes, after its objects and routines.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Engine;

class Services {
 public:
  explicit Services(Engine& owner) : owner_(owner) {}
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The engine's `T`, made on first use and kept for the engine's life.
  template <typename T>
  T& Get() {
    auto it = kept_.find(Key<T>());
    if (it == kept_.end()) {
      if (shared_.contains(Key<T>())) throw OneWayOnly<T>();
      it = kept_.emplace(Key<T>(), Make<T>()).first;
    }
    return *static_cast<T*>(it->second.get());
  }
  // The engine's kept `T`, or null when nothing made one yet.
  template <typename T>
  T* Find() const {
    const auto it = kept_.find(Key<T>());
    return it != kept_.end() ? static_cast<T*>(it->second.get()) : nullptr;
  }

  // The engine's shared `T`: the one a holder still holds, else a new one. It goes with its last
  // holder, so state that belongs to a stretch of play (a notice shown while requests fail, one
  // login shared by the requests waiting on it) never outlives that stretch.
  template <typename T>
  std::shared_ptr<T> Shared() {
    if (kept_.contains(Key<T>())) throw OneWayOnly<T>();
    std::weak_ptr<void>& slot = shared_[Key<T>()];
    if (std::shared_ptr<void> held = slot.lock()) return std::static_pointer_cast<T>(held);
    std::shared_ptr<T> made = Make<T>();
    slot = made;
    return made;
  }

 private:
  template <typename T>
  static std::type_index Key() {
    return std::type_index(typeid(T));
  }
  template <typename T>
  std::shared_ptr<T> Make() {
    if constexpr (std::is_constructible_v<T, Engine&>)
      return std::make_shared<T>(owner_);
    else
      return std::make_shared<T>();
  }
  template <typename T>
  static std::logic_error OneWayOnly() {
    return std::logic_error(std::string("the service ") + typeid(T).name() +
                            " is asked for both kept and shared");
  }

  Engine& owner_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> kept_;
  std::unordered_map<std::type_index, std::weak_ptr<void>> shared_;
};

}  // namespace engine

// Per-engine services keyed by their type: a slot where the code above the engine keeps what one
// engine instance needs (its registries, its caches) without a process-wide variable and without
// the engine knowing the type. Each type has one instance per engine, made on first use.
//
//   auto& registry = engine.services().Get<EffectRegistry>();
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The engine's `T`, default-constructed on first use.
  template <typename T>
  T& Get() {
    std::shared_ptr<void>& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The engine's `T`, or null when nothing made one yet.
  template <typename T>
  T* Find() const {
    const auto it = slots_.find(std::type_index(typeid(T)));
    return it != slots_.end() ? static_cast<T*>(it->second.get()) : nullptr;
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace engine

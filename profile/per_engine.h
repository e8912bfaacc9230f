// State the server link shares between the exchanges of one engine (one game), alive while an
// exchange holds it: tests run many engines one after another, and none inherits another's.
//
//   std::shared_ptr<SessionRenewal> renewal = SharedPerEngine<SessionRenewal>(engine);
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/engine.h"

namespace skirmish::profile {

template <typename T>
std::shared_ptr<T> SharedPerEngine(engine::Engine& engine) {
  static std::unordered_map<const engine::Engine*, std::weak_ptr<T>> shared;
  std::weak_ptr<T>& slot = shared[&engine];
  if (std::shared_ptr<T> held = slot.lock()) return held;
  std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
  auto made = std::make_shared<T>(engine);
  shared[&engine] = made;
  return made;
}

}  // namespace skirmish::profile

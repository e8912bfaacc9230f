#include "battle/effect_registry.h"

#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
std::string Key(std::string_view behaviourClass, std::string_view startMethod) {
  std::string key;
  key.reserve(behaviourClass.size() + 1 + startMethod.size());
  key.append(behaviourClass).append(".").append(startMethod);
  return key;
}
}  // namespace

EffectRegistry& EffectRegistry::Of(engine::Engine& e) { return e.services().Get<EffectRegistry>(); }

void EffectRegistry::Add(std::string_view behaviourClass, std::string_view startMethod,
                         EffectStarter start) {
  starters_[Key(behaviourClass, startMethod)] = std::move(start);
}

bool EffectRegistry::Has(std::string_view behaviourClass, std::string_view startMethod) const {
  return Find(behaviourClass, startMethod) != nullptr;
}

const EffectStarter* EffectRegistry::Find(std::string_view behaviourClass,
                                          std::string_view startMethod) const {
  const auto it = starters_.find(Key(behaviourClass, startMethod));
  return it != starters_.end() ? &it->second : nullptr;
}

bool EffectRegistry::Start(engine::Object& effect, std::string_view behaviourClass,
                           std::string_view startMethod, const CastContext& cast) const {
  const EffectStarter* start = Find(behaviourClass, startMethod);
  if (start == nullptr) return false;
  (*start)(effect, cast);
  return true;
}

void EffectRegistry::AddPrepare(std::function<void(engine::Engine&)> step) {
  prepares_.push_back(std::move(step));
}

void EffectRegistry::Prepare(engine::Engine& e) const {
  for (const auto& step : prepares_) step(e);
}

}  // namespace skirmish::battle

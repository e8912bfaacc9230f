// Turns a skill id into its effect: creates the effect's object template at the caster and calls
// the effect's start method with the caster's name. Each effect library registers a starter per
// behaviour class; an id whose class has no starter yet creates nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {
class Object;
}

namespace skirmish::battle {

// Calls the start method of the effect on `effect` (created from the class's template).
using EffectStarter = std::function<void(engine::Object& effect, const std::string& caster)>;

// Process-wide: the same class always has the same starter.
void RegisterEffectClass(std::string_view behaviourClass, EffectStarter starter);
bool HasEffectClass(std::string_view behaviourClass);

class SkillsManager : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SkillsManager"; }

  // True when a cast of `ID` by `playerName` would create an effect: the id has a row, its class
  // is built, its template is registered and the caster's object exists.
  bool CanInstantiate(int ID, const std::string& playerName) const;
  // Creates and starts the effect; false (with one line on stderr) when nothing was created.
  bool InstantiateSkill(int ID, const std::string& playerName);
};

}  // namespace skirmish::battle

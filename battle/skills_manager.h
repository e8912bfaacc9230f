// Turns a skill id into its effect: creates the effect's object template at the caster and calls
// the effect's start method, found in the engine's `EffectRegistry` under the class and method
// names of the skill table, with the cast's context. An id whose effect is not registered yet
// creates nothing.
#pragma once

#include <set>
#include <string>

#include "battle/cast_context.h"
#include "engine/core/behaviour.h"

namespace skirmish::battle {

class SkillsManager : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "SkillsManager"; }

  // True when a cast of `ID` by `playerName` would create an effect: the id has a row, its effect
  // is registered, its template is registered and the caster's object exists.
  bool CanInstantiate(int ID, const std::string& playerName) const;
  // Decides who casts (`MakeCastContext`), then creates and starts the effect; false (with one
  // line on stderr) when nothing was created.
  bool InstantiateSkill(int ID, const std::string& playerName);
  // The same for a caster already decided.
  bool InstantiateSkill(int ID, const CastContext& cast);

 private:
  std::set<std::string> told_;  // refusals already logged
};

}  // namespace skirmish::battle

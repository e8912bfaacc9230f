// Turns a skill id into its effect: creates the effect's object template at the caster and calls
// the effect's start method, found in the engine's `EffectRegistry` under the class and method
// names of the skill table, with the cast's context. An id whose effect is not registered yet
// creates nothing.
#pragma once

#include <array>
#include <set>
#include <string>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/skill_table.h"
#include "engine/core/behaviour.h"

namespace skirmish::battle {

class SkillsManager : public engine::Behaviour {
 public:
  // What a cast of one skill id makes: its row and its effect's starter, looked up once per id
  // (rows, starters and templates stay once registered). Empty when the cast makes nothing.
  struct Plan {
    const SkillRow* row = nullptr;
    const EffectStarter* start = nullptr;
    explicit operator bool() const { return start != nullptr; }
  };

  std::string TypeName() const override { return "SkillsManager"; }

  // The plan of a cast of `ID` by `cast`'s caster; empty (with one line on stderr per reason)
  // when the id has no row, its effect or template is not registered, or the caster is gone.
  Plan PlanCast(int ID, const CastContext& cast);
  // Creates the plan's template at the cast's origin and calls its start method with `cast`.
  void Carry(const Plan& plan, const CastContext& cast);

  // True when a cast of `ID` by `playerName` would create an effect; says nothing on stderr.
  bool CanInstantiate(int ID, const std::string& playerName);
  // Decides who casts (`MakeCastContext`), then creates and starts the effect; false (with one
  // line on stderr) when nothing was created.
  bool InstantiateSkill(int ID, const std::string& playerName);
  // The same for a caster already decided.
  bool InstantiateSkill(int ID, const CastContext& cast);

 private:
  // Why `ID` can never be cast here, or "" when it can (its plan then kept).
  std::string Refusal(int ID);

  std::array<Plan, kLastSkillId + 1> plans_{};  // by id, once found
  std::set<std::string> told_;                  // refusals already logged
};

}  // namespace skirmish::battle

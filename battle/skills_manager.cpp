/*
 * Resolves a skill id to a table row and a registered starter, then instantiates the row's
 * template and passes the new object to that starter. Refusal does the checks and fills plans_ on
 * success, so casting and the silent query share one cache. Carry dereferences its plan untested,
 * so it must only get a non-empty one from PlanCast.
 */
#include "battle/skills_manager.h"

#include <iostream>

#include "engine/core/engine.h"

namespace skirmish::battle {

std::string SkillsManager::Refusal(int ID) {
  const bool inTable = ID >= kFirstSkillId && ID <= kLastSkillId;
  if (inTable && plans_[static_cast<size_t>(ID)]) return "";
  const SkillRow* row = inTable ? FindSkill(ID) : nullptr;
  if (row == nullptr) return "skill " + std::to_string(ID) + " has no row in the skill table";
  const EffectStarter* start =
      EffectRegistry::Of(engine()).Find(row->behaviourClass, row->startMethod);
  if (start == nullptr)
    return "skill " + std::to_string(ID) + " (" + std::string(row->behaviourClass) +
           ") is not built yet";
  if (!engine().assets().HasTemplate(row->templatePath))
    return "skill " + std::to_string(ID) + " has no template \"" + std::string(row->templatePath) +
           "\"";
  // Only successes are kept: a refused id is checked again next time and passes once its effect
  // and template are registered.
  plans_[static_cast<size_t>(ID)] = {row, start};
  return "";
}

SkillsManager::Plan SkillsManager::PlanCast(int ID, const CastContext& cast) {
  std::string why = Refusal(ID);
  if (why.empty() && !cast.caster) why = "caster \"" + cast.nameplay + "\" is not in the scene";
  if (!why.empty()) {
    // Once per reason: an opponent picking an unbuilt skill again would flood the log.
    if (told_.insert(why).second) std::cerr << "SkillsManager: nothing cast: " << why << "\n";
    return {};
  }
  // An empty reason means Refusal found or just filled this slot, so ID is within 1..112; slot 0
  // stays empty.
  return plans_[static_cast<size_t>(ID)];
}

void SkillsManager::Carry(const Plan& plan, const CastContext& cast) {
  engine::Object& effect = engine().Instantiate(plan.row->templatePath, cast.origin);
  (*plan.start)(effect, cast);
}

bool SkillsManager::CanInstantiate(int ID, const std::string& playerName) {
  return Refusal(ID).empty() && engine().Find(playerName) != nullptr;
}

bool SkillsManager::InstantiateSkill(int ID, const std::string& playerName) {
  return InstantiateSkill(ID, MakeCastContext(engine(), playerName));
}

bool SkillsManager::InstantiateSkill(int ID, const CastContext& cast) {
  const Plan plan = PlanCast(ID, cast);
  if (!plan) return false;
  Carry(plan, cast);
  return true;
}

}  // namespace skirmish::battle

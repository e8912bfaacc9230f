#include "battle/skills_manager.h"

#include <iostream>

#include "battle/effect_registry.h"
#include "battle/skill_table.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
// Why a cast would create nothing, or "" when it would create its effect.
std::string Refusal(engine::Engine& e, int id, const std::string& caster, bool casterHere) {
  const SkillRow* row = FindSkill(id);
  if (row == nullptr) return "skill " + std::to_string(id) + " has no row in the skill table";
  if (!EffectRegistry::Of(e).Has(row->behaviourClass, row->startMethod))
    return "skill " + std::to_string(id) + " (" + std::string(row->behaviourClass) +
           ") is not built yet";
  if (!e.assets().HasTemplate(row->templatePath))
    return "skill " + std::to_string(id) + " has no template \"" + std::string(row->templatePath) +
           "\"";
  if (!casterHere) return "caster \"" + caster + "\" is not in the scene";
  return "";
}
}  // namespace

bool SkillsManager::CanInstantiate(int ID, const std::string& playerName) const {
  return Refusal(engine(), ID, playerName, engine().Find(playerName) != nullptr).empty();
}

bool SkillsManager::InstantiateSkill(int ID, const std::string& playerName) {
  return InstantiateSkill(ID, MakeCastContext(engine(), playerName));
}

bool SkillsManager::InstantiateSkill(int ID, const CastContext& cast) {
  if (auto why = Refusal(engine(), ID, cast.nameplay, static_cast<bool>(cast.caster));
      !why.empty()) {
    // Once per reason: an opponent picking an unbuilt skill again would flood the log.
    if (told_.insert(why).second) std::cerr << "SkillsManager: nothing cast: " << why << "\n";
    return false;
  }
  const SkillRow& row = *FindSkill(ID);
  engine::Object& effect = engine().Instantiate(row.templatePath, cast.origin);
  EffectRegistry::Of(engine()).Start(effect, row.behaviourClass, row.startMethod, cast);
  return true;
}

}  // namespace skirmish::battle

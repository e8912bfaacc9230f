#include "battle/skills_manager.h"

#include <iostream>
#include <map>
#include <set>

#include "battle/skill_table.h"
#include "engine/core/engine.h"

namespace skirmish::battle {

namespace {
std::map<std::string, EffectStarter, std::less<>>& Starters() {
  static std::map<std::string, EffectStarter, std::less<>> starters;
  return starters;
}

// Why a cast would create nothing, or "" when it would create its effect.
std::string Refusal(engine::Engine& e, int id, const std::string& caster) {
  const SkillRow* row = FindSkill(id);
  if (row == nullptr) return "skill " + std::to_string(id) + " has no row in the skill table";
  if (!HasEffectClass(row->behaviourClass))
    return "skill " + std::to_string(id) + " (" + std::string(row->behaviourClass) +
           ") is not built yet";
  if (!e.assets().HasTemplate(row->templatePath))
    return "skill " + std::to_string(id) + " has no template \"" + std::string(row->templatePath) +
           "\"";
  if (e.Find(caster) == nullptr) return "caster \"" + caster + "\" is not in the scene";
  return "";
}
}  // namespace

void RegisterEffectClass(std::string_view behaviourClass, EffectStarter starter) {
  Starters()[std::string(behaviourClass)] = std::move(starter);
}

bool HasEffectClass(std::string_view behaviourClass) {
  return Starters().find(behaviourClass) != Starters().end();
}

bool SkillsManager::CanInstantiate(int ID, const std::string& playerName) const {
  return Refusal(engine(), ID, playerName).empty();
}

bool SkillsManager::InstantiateSkill(int ID, const std::string& playerName) {
  if (auto why = Refusal(engine(), ID, playerName); !why.empty()) {
    // Once per reason: an opponent picking an unbuilt skill again would flood the log.
    static std::set<std::string> told;
    if (told.insert(why).second) std::cerr << "SkillsManager: nothing cast: " << why << "\n";
    return false;
  }
  const SkillRow& row = *FindSkill(ID);
  const engine::Vec3 at = engine().Find(playerName)->transform().Position();
  engine::Object& effect = engine().Instantiate(row.templatePath, {at.x, at.y, 0});
  Starters().find(row.behaviourClass)->second(effect, playerName);
  return true;
}

}  // namespace skirmish::battle

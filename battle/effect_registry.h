// The skill effects one engine can start, by the names the skill table gives them: the behaviour
// class and its start method. Each effect family registers its members when the game (or a test)
// sets up the engine; the skill table, companions and tests reach an effect only through here.
// A family may also add steps that prepare an effect's art when a battle scene loads, so no first
// cast draws inside a frame: keyed by the effect's template, and run only for the templates of the
// skills in play and what their effects make in turn (a volley its pieces, a companion its shots).
//
//   EffectRegistry& effects = EffectRegistry::Of(engine);
//   effects.Add(&Shot<7>::Start, "FireballOffline", "StartFireball");
//   effects.Start(object, "FireballOffline", "StartFireball", cast);
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/cast_context.h"
#include "engine/core/object.h"

namespace engine {
class Engine;
}

namespace skirmish::battle {

// Calls the start method of the effect on `effect` (made from the effect's template).
using EffectStarter = std::function<void(engine::Object& effect, const CastContext& cast)>;

class EffectRegistry {
 public:
  static EffectRegistry& Of(engine::Engine& e);

  // `start` is reached as `behaviourClass`.`startMethod`; a second registration replaces it.
  void Add(std::string_view behaviourClass, std::string_view startMethod, EffectStarter start);
  // The usual form: the start method of the effect class `Effect` on the created object.
  template <typename Effect>
  void Add(void (Effect::*start)(const CastContext&), std::string_view behaviourClass,
           std::string_view startMethod) {
    Add(behaviourClass, startMethod, [start](engine::Object& effect, const CastContext& cast) {
      if (Effect* e = effect.GetComponent<Effect>()) (e->*start)(cast);
    });
  }

  bool Has(std::string_view behaviourClass, std::string_view startMethod) const;
  // The starter, or null when none is registered under these names.
  const EffectStarter* Find(std::string_view behaviourClass, std::string_view startMethod) const;
  // Calls the starter on `effect`; false when none is registered under these names.
  bool Start(engine::Object& effect, std::string_view behaviourClass, std::string_view startMethod,
             const CastContext& cast) const;

  using PrepareStep = std::function<void(engine::Engine&)>;
  // A step run when a battle scene is built (drawing art, laying out texts): for every battle,
  // or only when the effect of the template at `templatePath` is in play.
  void AddPrepare(PrepareStep step);
  void AddPrepare(std::string_view templatePath, PrepareStep step);
  // The effect of `templatePath` makes objects of the template `made`: in play with it.
  void AddMade(std::string_view templatePath, std::string_view made);

  // The templates of the skills `ids` (unknown ids and 0 left out) and all they make.
  std::vector<std::string> InPlay(std::span<const int> ids) const;
  // The steps for every battle, then those of `templates` (from InPlay), each once, in the order
  // they were added.
  std::vector<const PrepareStep*> StepsFor(std::span<const std::string> templates) const;
  // Runs StepsFor(InPlay(ids)).
  void Prepare(engine::Engine& e, std::span<const int> ids) const;

 private:
  struct Keyed {
    std::string templatePath;  // empty: every battle
    PrepareStep step;
  };
  // Keyed by "class.method".
  std::map<std::string, EffectStarter, std::less<>> starters_;
  std::vector<Keyed> prepares_;
  std::multimap<std::string, std::string, std::less<>> made_;
};

// The skill ids of a skills string ("007,025,..."): the three-digit fields, unreadable ones 0.
std::vector<int> SkillIds(std::string_view skills);

}  // namespace skirmish::battle

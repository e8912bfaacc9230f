// The skill effects one engine can start, by the names the skill table gives them: the behaviour
// class and its start method. Each effect family registers its members when the game (or a test)
// sets up the engine; the skill table, companions and tests reach an effect only through here.
// A family may also add a step that prepares its art when a battle scene loads, so no first cast
// draws inside a frame.
//
//   EffectRegistry& effects = EffectRegistry::Of(engine);
//   effects.Add(&FireballOffline::Start, "FireballOffline", "StartFireball");
//   effects.Start(object, "FireballOffline", "StartFireball", cast);
#pragma once

#include <functional>
#include <map>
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

  // Steps run when a battle scene is built (drawing art, laying out texts), in the order added.
  void AddPrepare(std::function<void(engine::Engine&)> step);
  void Prepare(engine::Engine& e) const;

 private:
  // Keyed by "class.method".
  std::map<std::string, EffectStarter, std::less<>> starters_;
  std::vector<std::function<void(engine::Engine&)>> prepares_;
};

}  // namespace skirmish::battle

// Registers the area and buff effects: their pictures, their object templates under
// "SkillsPrefabsOffline/" (values from each family's tuning table) and a starter for the skill
// table per class cast from a slot.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::effects {

void RegisterEffects(engine::Engine& engine);

}  // namespace skirmish::effects

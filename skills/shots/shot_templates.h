// Registers the shots of this folder: their object templates under "SkillsPrefabsOffline/", their
// sprites under "Effects/" and a starter for the skill table per class cast from a slot.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterShots(engine::Engine& engine);

}  // namespace skirmish::shots

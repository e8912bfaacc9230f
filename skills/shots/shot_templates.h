// Registers the shots of this folder: their object templates under "SkillsPrefabsOffline/", their
// sprites under "Effects/" and a starter per class for the skill table.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterShots(engine::Engine& engine);

}  // namespace skirmish::shots

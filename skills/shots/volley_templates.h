// Registers the volleys: the pieces' object templates under "SkillsPrefabsOffline/" with their
// drawn looks (drawn here, before any battle, not at a first cast), the spawners' templates and a
// starter per spawner for the skill table, and the physics layer of the pieces.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterVolleys(engine::Engine& engine);

}  // namespace skirmish::shots

// Registers the volleys and their pieces: the pieces' object templates with their drawn looks
// (drawn when a battle scene with them in play is built, not at a first cast), the spawners'
// templates and a starter per spawner for the skill table, and the physics layer of the pieces.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterVolleys(engine::Engine& engine);

}  // namespace skirmish::shots

// Registers the shots on an engine: their object templates, their art under "Effects/" (drawn when
// a battle scene loads) and their start methods in the engine's effect registry under the names of
// their rows.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterShots(engine::Engine& engine);

}  // namespace skirmish::shots

// The game's part of the program: registers every scene, object template and sprite family on
// the engine the shell made. Each subsystem adds its registration call to RegisterGame.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish {

void RegisterGame(engine::Engine& engine);

}  // namespace skirmish

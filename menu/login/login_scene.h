// The "Login" scene: the login panel and the register panel with the character creator.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {

// Builds the scene's objects (the scene builder registered as "Login").
void BuildLoginScene(engine::Engine& engine);

}  // namespace skirmish::menu

// The "MainMenu" scene: the hub of every panel of the menus, built and registered here together
// with the skill icons it shows.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::profile {

void BuildMainMenuScene(engine::Engine& engine);

// Registers the "MainMenu" scene and the "Skills/..." icons.
void RegisterMainMenu(engine::Engine& engine);

}  // namespace skirmish::profile

// The "Launcher" scene: the logo, the version-mismatch panel and the maintenance panel.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {

// Builds the scene's objects (the scene builder registered as "Launcher").
void BuildLauncherScene(engine::Engine& engine);

// The launcher's art ("Profile/Logo").
void RegisterLauncherSprites(engine::Engine& engine);

}  // namespace skirmish::menu

// The places screen of the main menu, in place of its empty frame: a panel per gathering place.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::profile {
class MenuPanels;
}

namespace skirmish::places {

void AddPlacesPanel(profile::MenuPanels& panels);
// The scenes "Mine", "Sea", "Space" and "Forest".
void RegisterPlaceScenes(engine::Engine& engine);

}  // namespace skirmish::places

// The main menu's panels that this folder brings, and the art they show.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::equipment {

// The material pictures (the gear pictures come with the gear art).
void RegisterEquipmentArt(engine::Engine& engine);
// The crafting pages and the material inventory of the forge, and the pages of the equipment
// screen.
void AddEquipmentPanels(menu::MenuPanels& panels);

}  // namespace skirmish::equipment

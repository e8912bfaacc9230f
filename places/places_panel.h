// The places screen of the main menu, in place of its empty frame: a panel per gathering place.
#pragma once

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::places {

void AddPlacesPanel(menu::MenuPanels& panels);

}  // namespace skirmish::places

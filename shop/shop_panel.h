// The shop screen of the main menu, in place of its empty frame.
#pragma once

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::shop {

void AddShopPanel(menu::MenuPanels& panels);

}  // namespace skirmish::shop

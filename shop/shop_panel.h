// The shop screen of the main menu, in place of its empty frame.
#pragma once

namespace skirmish::profile {
class MenuPanels;
}

namespace skirmish::shop {

void AddShopPanel(profile::MenuPanels& panels);

}  // namespace skirmish::shop

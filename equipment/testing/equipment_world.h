// Test helper: the main menu's test world with this folder's panels and art, over a scripted
// server.
//
//   EquipmentWorld world;
//   world.profile.Set(keys::kGold, "150");
//   world.EnterMenu();
#pragma once

#include "equipment/equipment_panels.h"
#include "menu/testing/main_menu_world.h"

namespace skirmish::equipment::testing {

inline menu::MenuPanels EquipmentMenuPanels() {
  menu::MenuPanels panels = menu::StandardMenuPanels();
  AddEquipmentPanels(panels);
  return panels;
}

class EquipmentWorld : public menu::testing::MainMenuWorld {
 public:
  EquipmentWorld() : MainMenuWorld(EquipmentMenuPanels()) { RegisterEquipmentArt(engine); }
};

}  // namespace skirmish::equipment::testing

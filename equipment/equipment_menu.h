// The equipment screen (the main menu's `equipMenu`): the slot picker (child 0) and the six slot
// pages (children 1..6), each with the equip list (child 0, whose child 0 holds the entries), the
// worn item's panel (child 1), the tapped item's preview and the equip button.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "equipment/gear_slots.h"

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::equipment {

class EquipMenuBack : public engine::Behaviour {
 public:
  engine::ObjectRef selectTypes;
  std::array<engine::ObjectRef, kGearSlots> menus{};  // helmets .. trinkets

  std::string TypeName() const override { return "EquipMenuBack"; }
  // Opens a slot's page: `EquipType` and `IDToEquip` reset, the picker off, the page on.
  void Enable(int slotIndex);
  // The six pages off, the picker on.
  void HideMenus();
};

// Fills the equipment screen's pages (the "EquipmentScreen" panel, built after the frames).
void AddEquipmentScreen(menu::MenuPanels& panels);

}  // namespace skirmish::equipment

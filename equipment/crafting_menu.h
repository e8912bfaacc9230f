// The crafting menu inside the forge: the slot selection (child 0 of the craft menu) with a
// button per gear slot, and the six slot pages (children 1..6), each with its 60 item buttons, the
// craft detail and the craft button. `CraftingManager` switches between them.
#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "equipment/gear_slots.h"

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::equipment {

class CraftingManager : public engine::Behaviour {
 public:
  engine::ObjectRef select;
  std::array<engine::ObjectRef, kGearSlots> pages{};  // helmets .. trinkets

  std::string TypeName() const override { return "CraftingManager"; }
  // Switches the slot selection off. The other pages stay as they are.
  void HideMenus();
  // Opens a slot's page: the selection off, the page on.
  void Open(int slotIndex);
  // Back to the slot selection.
  void Select();
};

// Fills the craft menu's pages (the "Crafting" panel, built after the forge's frames).
void AddCraftingPanel(menu::MenuPanels& panels);

}  // namespace skirmish::equipment

/*
 * Forwards two calls: the material art registration to the gear folder, and the panel registry in
 * turn to the crafting, material inventory and equipment screens.
 */
#include "equipment/equipment_panels.h"

#include "equipment/crafting_menu.h"
#include "equipment/equipment_menu.h"
#include "equipment/material_inventory.h"
#include "gear/material_art.h"

namespace skirmish::equipment {

void RegisterEquipmentArt(engine::Engine& engine) { gear::RegisterMaterialArt(engine); }

void AddEquipmentPanels(menu::MenuPanels& panels) {
  AddCraftingPanel(panels);
  AddMaterialInventoryPanel(panels);
  AddEquipmentScreen(panels);
}

}  // namespace skirmish::equipment

// The material inventory of the forge: a button per material (its picture and owned count), and
// the detail of the material last tapped (name, rarity, description, "count/999" and a large
// picture). The counts are read again each time the panel opens, so a craft or a purchase shows
// without a tap.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::menu {
class MenuPanels;
}

namespace skirmish::equipment {

struct MaterialDetail {
  engine::ComponentRef<engine::ui::Label> name;
  engine::ComponentRef<engine::ui::Label> rarity;
  engine::ComponentRef<engine::ui::Label> text;
  engine::ComponentRef<engine::ui::Label> amount;
  engine::ComponentRef<engine::ui::Image> image;
};

class InventoryMaterial : public engine::Behaviour {
 public:
  int ID = 0;  // 1..72
  engine::ComponentRef<engine::ui::Label> amountLabel;
  const MaterialDetail* detail = nullptr;  // held by the panel, which outlives its buttons

  std::string TypeName() const override { return "InventoryMaterial"; }
  // The owned count, without leading zeros; a garbled inventory shows "0".
  int GetInfo();
  void OnClick();
};

// On the panel: refreshes every button when the panel opens.
class MaterialInventoryPanel : public engine::Behaviour {
 public:
  engine::ObjectRef buttons;  // child m-1 is material m
  MaterialDetail detail;

  std::string TypeName() const override { return "MaterialInventoryPanel"; }
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

// Fills the forge's material inventory page (the "MaterialInventory" panel).
void AddMaterialInventoryPanel(menu::MenuPanels& panels);

}  // namespace skirmish::equipment

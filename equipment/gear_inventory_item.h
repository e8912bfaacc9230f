// An item button of a slot's craft page: coloured by the item's state in the slot's gear inventory
// (red: recipe not owned, yellow: recipe owned, green: crafted), and a tap opens the item in the
// page's detail.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine::ui {
class Image;
}

namespace skirmish::equipment {

class CraftSlotPanel;

class GearInventoryItem : public engine::Behaviour {
 public:
  int ID = 0;         // 1..60
  int slotIndex = 0;  // row of the gear slot table
  std::string text;   // the item's description
  engine::ComponentRef<engine::ui::Image> background;
  engine::ComponentRef<engine::ui::Image> icon;
  engine::ComponentRef<engine::ui::Image>
      pairedIcon;  // the icon's child: the glove's or boot's pair
  engine::ComponentRef<CraftSlotPanel> panel;

  std::string TypeName() const override { return "GearInventoryItem"; }
  // Colours the button and its icon from the stored gear inventory; a digit that is no state, or a
  // garbled string, leaves them as they are.
  void GetInfo();
  void OnClick();
};

}  // namespace skirmish::equipment

// One gear slot's page of the equipment screen: the list of the crafted items (and "None", id 0),
// the item worn, the item tapped, and the equip button that wears the tapped item.
//
// Equipping stores the new gear string, takes the worn item's modifiers off the stats and adds
// the new item's, both from the gear catalogue (so no reply and no other slot's tap can change
// what is taken off), and sends `Gear` and then `Stats` through the profile outbox. The button is
// usable only once the tapped item's detail has arrived, and never from a tap made before the
// page was last opened.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "equipment/gear_slots.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace skirmish::menu {
class UpdateFromDatabase;
}

namespace skirmish::equipment {

class EquipSlotPage;

// An entry of the equip list: shown for id 0 and for crafted items.
class ItemGetedToEquip : public engine::Behaviour {
 public:
  int ID = 0;  // 0..60
  int slotIndex = 0;
  engine::ComponentRef<EquipSlotPage> page;

  std::string TypeName() const override { return "ItemGetedToEquip"; }
  // Shows the entry when it can be worn: id 0 always, another when it is crafted.
  void Verify();
  void OnClick();
};

struct ItemLabels {
  engine::ComponentRef<engine::ui::Label> name;
  engine::ComponentRef<engine::ui::Label> rarity;
  engine::ComponentRef<engine::ui::Label> stats;
};

class EquipSlotPage : public engine::Behaviour {
 public:
  int slotIndex = 0;
  engine::ObjectRef list;  // child n is the entry of item n
  ItemLabels worn;         // the item worn
  ItemLabels chosen;       // the item tapped
  engine::ComponentRef<engine::ui::Button> equipButton;
  engine::ObjectRef waiting;
  engine::ComponentRef<menu::UpdateFromDatabase> sheet;

  std::string TypeName() const override { return "EquipSlotPage"; }

  // Opening the page: the list checked again, the worn item shown, nothing chosen.
  void Enable();
  // An entry's tap.
  void Choose(int id);
  // The equip button.
  void EquipItem();

  int chosenItem() const { return chosenReady_ ? chosenId_ : -1; }
  // The item the worn panel shows, once its detail has arrived; -1 before.
  int shownWorn() const { return wornShown_; }

 private:
  engine::Routine ShowItem(ItemLabels labels, int id, std::uint64_t tap, bool isChoice);
  void ShowWaiting();

  std::uint64_t taps_ = 0;
  std::uint64_t wornTaps_ = 0;
  int chosenId_ = -1;
  bool chosenReady_ = false;
  int wornShown_ = -1;
  int fetching_ = 0;
};

}  // namespace skirmish::equipment

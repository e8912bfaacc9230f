// The class menu: the level of each class, and the six buttons that make a class the current one
// (only the class digit of `ClasesLevels` changes) and upload it through the profile outbox. Its
// own image shows the chosen class's icon. `FillClassBar` is one class's level bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "menu/busy_button.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::menu {

class ChangeClass : public engine::Behaviour {
 public:
  engine::ObjectRef changeClassMenu;
  std::string clasesLevels;
  engine::ComponentRef<engine::ui::Label> assassinLevel;
  engine::ComponentRef<engine::ui::Label> hunterLevel;
  engine::ComponentRef<engine::ui::Label> mageLevel;
  engine::ComponentRef<engine::ui::Label> warriorLevel;
  engine::ComponentRef<engine::ui::Label> necromancerLevel;
  engine::ComponentRef<engine::ui::Label> paladinLevel;
  // The six class buttons, by class 1..6: busy while a switch is uploaded.
  std::array<engine::ComponentRef<engine::ui::Button>, 6> classButtons;
  // The character sheet's class badge, shown anew with each switch.
  engine::ComponentRef<engine::ui::Image> sheetBadge;
  // What the menu opens in place of (the sheet and its figure): hidden while it shows, so no
  // button of the sheet lies under the menu's.
  std::array<engine::ObjectRef, 2> coveredPages;

  std::string TypeName() const override { return "ChangeClass"; }

  void GoClassMenu();
  void ReturnMainMenu();
  void Assassin() { SwitchTo(1); }
  void Hunter() { SwitchTo(2); }
  void Mage() { SwitchTo(3); }
  void Warrior() { SwitchTo(4); }
  void Necromancer() { SwitchTo(5); }
  void Paladin() { SwitchTo(6); }
  // Closes the menu once the server has taken (or refused) the switch's write, outbox `action`.
  // The class buttons stay busy until then.
  engine::Routine InsertDatabase(BusyButton busy, uint64_t action);

 protected:
  void OnUpdate() override;

 private:
  void SwitchTo(int classId);
  std::array<engine::ui::Label*, 6> Labels() const;
};

class FillClassBar : public engine::Behaviour {
 public:
  int id = 0;  // the class 1..6
  std::string TypeName() const override { return "FillClassBar"; }

 protected:
  void OnUpdate() override;
};

}  // namespace skirmish::menu

// The main-menu figure: the player's fighter as UI images, dressed one gear slot at a time, and
// the menu's stats that count every item put on. It lives on the main-menu loader's object
// ("UpdateDatabase"): the menu build sets `StatsAux` to the level's base stats and calls the six
// setters in gear-string order; the equipment screen calls one setter after an equip change.
//
//   auto* figure = engine.Find("UpdateDatabase")->GetComponent<gear::MenuFigure>();
//   figure->SetArmor(3);   // "Sets/HunterChest", canvas order 24, its modifiers added
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "gear/figure_pieces.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::gear {

class MenuFigure : public engine::Behaviour {
 public:
  // Gear pieces (set by the scene); the armour and glove pieces carry a canvas of their own.
  engine::ui::Image* PlayerHelmet = nullptr;
  engine::ui::Image* PlayerArmor = nullptr;
  engine::ui::Image* PlayerArmorArmRight = nullptr;
  engine::ui::Image* PlayerArmorArmLeft = nullptr;
  engine::ui::Image* PlayerArmorLegLeft = nullptr;
  engine::ui::Image* PlayerArmorLegRight = nullptr;
  engine::ui::Image* PlayerWeapon = nullptr;
  engine::ui::Image* PlayerTrinket = nullptr;

  // The modifier string the last setter handed on ("" for an id outside 0..60: adds nothing).
  std::string changeValues;
  // The menu's stats string: the level's base stats plus the modifiers of the items put on.
  std::string StatsAux;
  // False during the first menu build (add only), true after it (add, subtract, store).
  bool AdjustStats = false;
  std::string statsRes;
  engine::ui::Label* PlayerLife = nullptr;
  engine::ui::Label* PlayerStats = nullptr;

  // Layout: UI units per base pixel of the art, for sizing a piece to its sprite.
  float unitsPerBasePixel = 1;

  std::string TypeName() const override { return "MenuFigure"; }

  void SetHelmet(int Gearvalue);
  void SetArmor(int Gearvalue);
  void SetArmorArms(int Gearvalue);
  void SetArmorLegs(int Gearvalue);
  void SetArmorWeapon(int Gearvalue);
  // Also shows ten times the constitution of `StatsAux` as the life text.
  void SetArmorTrinket(int Gearvalue);

  // Adds `changeValues` to `StatsAux` field by field. After the first build it also subtracts
  // the profile's `StatsToSustract` (the replaced item), stores the result as `Stats` and shows
  // the life. Then it rebuilds the stats text. A text that is not in the stats form changes
  // nothing of the step that reads it; the call always returns.
  void ChangeStats();

  UiPieces Pieces() const;

 private:
  void Dress(Slot slot, int id);
  void ShowLife();
};

}  // namespace skirmish::gear

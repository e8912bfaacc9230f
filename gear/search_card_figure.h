// The player-search card's figure: a front-view paper doll of UI images whose five drawn gear
// slots the search panel dresses from the found player's gear string (no trinket, no stats).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "gear/figure_pieces.h"

namespace skirmish::gear {

class SearchCardFigure : public engine::Behaviour {
 public:
  engine::ui::Image* PlayerHelmet = nullptr;
  engine::ui::Image* PlayerArmor = nullptr;          // with a canvas of its own
  engine::ui::Image* PlayerArmorArmRight = nullptr;  // with a canvas of its own
  engine::ui::Image* PlayerArmorArmLeft = nullptr;   // with a canvas of its own
  engine::ui::Image* PlayerArmorLegLeft = nullptr;
  engine::ui::Image* PlayerArmorLegRight = nullptr;
  engine::ui::Image* PlayerWeapon = nullptr;

  float unitsPerBasePixel = 1;

  std::string TypeName() const override { return "SearchCardFigure"; }

  void SetHelmet(int Gearvalue);
  void SetArmor(int Gearvalue);
  void SetArmorArms(int Gearvalue);
  void SetArmorLegs(int Gearvalue);
  void SetArmorWeapon(int Gearvalue);

  UiPieces Pieces() const;

 private:
  void Dress(Slot slot, int id);
};

}  // namespace skirmish::gear

/*
 * Each setter names its slot and goes through `Dress`, which plans the slot by the search card's
 * rules and applies the plan to the images.
 */
#include "gear/search_card_figure.h"

namespace skirmish::gear {

UiPieces SearchCardFigure::Pieces() const {
  // The list is positional, right before left, though the class declares the left leg first; the
  // null fills the trinket's place.
  return {PlayerHelmet,        PlayerArmor,        PlayerArmorArmRight, PlayerArmorArmLeft,
          PlayerArmorLegRight, PlayerArmorLegLeft, PlayerWeapon,        nullptr};
}

void SearchCardFigure::Dress(Slot slot, int id) {
  ApplyToUi(PlanSlot(Dresser::SearchCard, slot, id), Pieces(), unitsPerBasePixel);
}

void SearchCardFigure::SetHelmet(int Gearvalue) { Dress(Slot::Helmet, Gearvalue); }
void SearchCardFigure::SetArmor(int Gearvalue) { Dress(Slot::Armour, Gearvalue); }
void SearchCardFigure::SetArmorArms(int Gearvalue) { Dress(Slot::Arms, Gearvalue); }
void SearchCardFigure::SetArmorLegs(int Gearvalue) { Dress(Slot::Legs, Gearvalue); }
void SearchCardFigure::SetArmorWeapon(int Gearvalue) { Dress(Slot::Weapon, Gearvalue); }

}  // namespace skirmish::gear

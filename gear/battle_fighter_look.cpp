#include "gear/battle_fighter_look.h"

namespace skirmish::gear {

WorldPieces BattleFighterLook::Pieces() const {
  return {PlayerHelmet,        PlayerArmor,        PlayerArmorArmRight, PlayerArmorArmLeft,
          PlayerArmorLegRight, PlayerArmorLegLeft, PlayerWeapon,        PlayerTrinket};
}

void BattleFighterLook::Dress(Slot slot, int id) {
  const Dresser dresser = view_ == FighterView::Front ? Dresser::BattleFront : Dresser::BattleBack;
  ApplyToWorld(PlanSlot(dresser, slot, id), Pieces());
}

void BattleFighterLook::SetHelmet(int Gearvalue) { Dress(Slot::Helmet, Gearvalue); }
void BattleFighterLook::SetArmor(int Gearvalue) { Dress(Slot::Armour, Gearvalue); }
void BattleFighterLook::SetArmorArms(int Gearvalue) { Dress(Slot::Arms, Gearvalue); }
void BattleFighterLook::SetArmorLegs(int Gearvalue) { Dress(Slot::Legs, Gearvalue); }
void BattleFighterLook::SetArmorWeapon(int Gearvalue) { Dress(Slot::Weapon, Gearvalue); }
void BattleFighterLook::SetArmorTrinket(int Gearvalue) { Dress(Slot::Trinket, Gearvalue); }

}  // namespace skirmish::gear

/*
 * Puts one item at a time on the menu fighter and keeps the menu's stats in step. Each setter
 * plans the slot's look, applies it to the UI pieces, then passes the item's modifiers through
 * `changeValues` to `ChangeStats`. `StatsAux` is a running total, so it needs its base values
 * before the first setter, and repeating a setter during the first build counts the item twice.
 */
#include "gear/menu_figure.h"

#include "engine/ui/label.h"
#include "gear/stats_fields.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::gear {

UiPieces MenuFigure::Pieces() const {
  // Filled by position: the right leg comes before the left, the reverse of the members' order in
  // the class.
  return {PlayerHelmet,        PlayerArmor,        PlayerArmorArmRight, PlayerArmorArmLeft,
          PlayerArmorLegRight, PlayerArmorLegLeft, PlayerWeapon,        PlayerTrinket};
}

void MenuFigure::Dress(Slot slot, int id) {
  const SlotDress plan = PlanSlot(Dresser::MenuFigure, slot, id);
  ApplyToUi(plan, Pieces(), unitsPerBasePixel);
  // An id with no entry hands on nothing, never the previous item's modifiers again.
  changeValues = plan.modifiers.value_or("");
  ChangeStats();
}

void MenuFigure::SetHelmet(int Gearvalue) { Dress(Slot::Helmet, Gearvalue); }
void MenuFigure::SetArmor(int Gearvalue) { Dress(Slot::Armour, Gearvalue); }
void MenuFigure::SetArmorArms(int Gearvalue) { Dress(Slot::Arms, Gearvalue); }
void MenuFigure::SetArmorLegs(int Gearvalue) { Dress(Slot::Legs, Gearvalue); }
void MenuFigure::SetArmorWeapon(int Gearvalue) { Dress(Slot::Weapon, Gearvalue); }

void MenuFigure::SetArmorTrinket(int Gearvalue) {
  Dress(Slot::Trinket, Gearvalue);
  ShowLife();
}

void MenuFigure::ShowLife() {
  // The first three characters are the constitution: "006" shows 60, and unreadable text leaves
  // the label alone.
  const auto constitution = profile::ReadStatField(std::string_view(StatsAux).substr(0, 3));
  if (constitution && PlayerLife != nullptr) PlayerLife->text = std::to_string(10 * *constitution);
}

void MenuFigure::ChangeStats() {
  AddStatFields(StatsAux, changeValues, +1);
  if (AdjustStats) {
    auto store = profile::ProfileStore::Of(engine());
    changeValues = store.GetString(profile::keys::kStatsToSustract);
    // Nothing to subtract (or a garbled text): the profile's stats stay as they are.
    if (!changeValues.empty() && AddStatFields(StatsAux, changeValues, -1)) {
      store.SetString(profile::keys::kStats, StatsAux);
      ShowLife();
    }
  }
  if (auto text = StatsText(StatsAux)) {
    statsRes = std::move(*text);
    if (PlayerStats != nullptr) PlayerStats->text = statsRes;
  }
}

}  // namespace skirmish::gear

/*
 * Dresses a battle fighter's sprites from item ids, and lists ahead of time the pictures that
 * dressing will need. Both paths choose a dresser from the view and go through PlanSlot, so the
 * list follows the same plan as the setters.
 */
#include "gear/battle_fighter_look.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "gear/figure_rules.h"
#include "profile/appearance.h"
#include "profile/colour_string.h"

namespace skirmish::gear {

// The entries go by position and are all pointers of one type, so swapping two would compile and
// dress the wrong part.
WorldPieces BattleFighterLook::Pieces() const {
  return {PlayerHelmet,        PlayerArmor,        PlayerArmorArmRight, PlayerArmorArmLeft,
          PlayerArmorLegRight, PlayerArmorLegLeft, PlayerWeapon,        PlayerTrinket};
}

// The renderers are gathered anew on each call, so they must be assigned before a setter runs.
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

std::vector<std::string> BattleLookPictures(FighterView view, std::string_view gear,
                                            std::string_view colour) {
  std::vector<std::string> keys;
  // Keeps the order of first use and drops repeats.
  auto add = [&keys](std::string key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
  };
  const Dresser dresser = view == FighterView::Front ? Dresser::BattleFront : Dresser::BattleBack;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Three digits and one separator per slot: slot 2 reads characters 8 to 10, and slot 5 reads
    // 20 to 22, which needs a string of 23.
    const std::size_t at = static_cast<std::size_t>(slot) * 4;
    // Later slots lie further on, so a string too short for this one ends the loop.
    if (at + 3 > gear.size()) break;
    int id = 0;
    const auto [end, ec] = std::from_chars(gear.data() + at, gear.data() + at + 3, id);
    // Parsing stops at the first non-digit, so "12x" would otherwise pass as 12. Only this slot is
    // skipped; the others are still read.
    if (ec != std::errc() || end != gear.data() + at + 3) continue;
    // For a front view both entries are the same dresser, and add drops the second round.
    for (Dresser d : {dresser, Dresser::BattleFront})  // the portrait shows the front
      for (auto& [piece, key] : PlanSlot(d, static_cast<Slot>(slot), id).sprites)
        add(std::move(key));
  }
  // The first character is the gender digit; the empty check must come first, because an empty
  // view has no character to read.
  if (!colour.empty() && colour[0] == '0' + profile::kFemaleGender)
    for (int part = 0; part < profile::kBodyPartCount; ++part)
      add(std::string(
          profile::BodySpritePath(static_cast<profile::BodyPart>(part), profile::kFemaleGender)));
  return keys;
}

void PrepareBattleLook(engine::Engine& engine, FighterView view, std::string_view gear,
                       std::string_view colour) {
  for (const std::string& key : BattleLookPictures(view, gear, colour))
    engine.assets().FindSprite(key);
}

}  // namespace skirmish::gear

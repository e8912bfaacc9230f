/*
 * Works out what one craft does to a set of profile strings, without touching the store. PlanCraft
 * looks at the item's state, then the Gold, then the materials, and charges a copy, so a refusal
 * found halfway through the recipe leaves the caller's values as they were. ReadGold turns the
 * Gold text into a number for that arithmetic, and RefusalText words the outcome for the player.
 */
#include "equipment/craft_rules.h"

#include <charconv>

#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"

namespace skirmish::equipment {

std::string_view RefusalText(CraftRefusal refusal) {
  switch (refusal) {
    case CraftRefusal::NoRecipe:
      return "you don't have the recipe of this object!";
    case CraftRefusal::AlreadyCrafted:
      return "this object is already crafted!";
    case CraftRefusal::NotEnoughGold:
      return "you don't have enough gold.";
    case CraftRefusal::NotEnoughMaterials:
      return "you don't have enough crafting materials.";
    case CraftRefusal::BadProfile:
      return "";
  }
  return "";
}

std::optional<long long> ReadGold(std::string_view text) {
  long long value = 0;
  // Eighteen digits are at most 10^18 - 1, which fits a long long, so the conversion below cannot
  // overflow and its result goes unchecked.
  if (text.empty() || text.size() > 18) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::variant<CraftRefusal, CraftValues> PlanCraft(const CraftValues& now, int itemId, int price,
                                                  const Recipe& recipe) {
  const auto state = profile::ReadGearState(now.gearInventory, itemId);
  if (!profile::IsGearInventory(now.gearInventory) || !state) return CraftRefusal::BadProfile;
  if (*state == profile::GearState::NotOwned) return CraftRefusal::NoRecipe;
  if (*state == profile::GearState::Crafted) return CraftRefusal::AlreadyCrafted;

  const auto gold = ReadGold(now.gold);
  // A negative price would pay Gold out instead of charging it, so it ends the craft like a
  // garbled value.
  if (!gold || !profile::IsMaterialsInventory(now.materials) || price < 0)
    return CraftRefusal::BadProfile;
  if (*gold < price) return CraftRefusal::NotEnoughGold;

  CraftValues next{std::to_string(*gold - price), now.materials, now.gearInventory};
  for (const RecipePart& part : recipe) {
    if (part.material == 0) continue;
    // One material may stand in two pairs: each need is taken from what the earlier left.
    const auto count = profile::ReadMaterialAmount(next.materials, part.material);
    if (!count) return CraftRefusal::BadProfile;
    // With 12 of a material and two pairs of 7, the first pair leaves 5 and the second is refused
    // here.
    if (*count < part.amount) return CraftRefusal::NotEnoughMaterials;
    profile::WriteMaterialAmount(next.materials, part.material, *count - part.amount);
  }
  profile::WriteGearState(next.gearInventory, itemId, profile::GearState::Crafted);
  return next;
}

}  // namespace skirmish::equipment

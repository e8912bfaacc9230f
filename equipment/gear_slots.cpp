/*
 * Holds the gear slot table and the stateless lookups around it: tiers, prices, recipes and stats
 * rows. Apart from SlotRow, which indexes the table directly, the lookups answer input they cannot
 * use with an empty optional, a null pointer or an empty name, so callers have to allow for that.
 */
#include "equipment/gear_slots.h"

#include "profile/field_edit.h"
#include "profile/material_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/stats_string.h"

namespace skirmish::equipment {

namespace keys = profile::keys;
using profile::GearSlot;
using profile::ItemKind;

// The order has to follow gear::Slot, whose value SlotRow uses as the index; the slotIndex of the
// pages and item buttons counts the same rows.
const std::array<GearSlotRow, kGearSlots> kGearSlotRows = {{
    {gear::Slot::Helmet, GearSlot::Helmet, "Helmet", "Helmets", keys::kInventoryGearHelmets,
     ItemKind::Helmets, keys::kHelmetIDToCraft, "Helmets", "HelmetToEquip", false, 6, false},
    {gear::Slot::Armour, GearSlot::Armour, "Armor", "Armors", keys::kInventoryGearArmors,
     ItemKind::Armors, keys::kArmorIDToCraft, "Armors", "ArmorToEquip", true, 7, false},
    {gear::Slot::Arms, GearSlot::Arms, "Gauntlet", "Gauntlets", keys::kInventoryGearArms,
     ItemKind::Gauntlets, keys::kGauntletIDToCraft, "Gauntlets", "GauntletToEquip", false, 7, true},
    {gear::Slot::Legs, GearSlot::Legs, "Grebe", "Grebes", keys::kInventoryGearLegs,
     ItemKind::Grebes, keys::kGrebeIDToCraft, "Grebes", "GrebeToEquip", false, 7, true},
    {gear::Slot::Weapon, GearSlot::Weapon, "Weapon", "Weapons", keys::kInventoryGearWeapons,
     ItemKind::Weapons, keys::kWeaponIDToCraft, "Weapons", "WeaponToEquip", false, 6, false},
    {gear::Slot::Trinket, GearSlot::Trinket, "Trinket", "Trinkets", keys::kInventoryGearTrinkets,
     ItemKind::Trinkets, keys::kTrinketIDToCraft, "Trinkets", "TrinketToEquip", false, 7, false},
}};

const GearSlotRow& SlotRow(gear::Slot slot) {
  return kGearSlotRows[static_cast<std::size_t>(slot)];
}

const GearSlotRow* SlotRowByEquipType(std::string_view equipType) {
  for (const GearSlotRow& row : kGearSlotRows)
    if (row.equipType == equipType) return &row;
  return nullptr;
}

std::optional<int> GearTier(int id) {
  if (id < 0 || id > gear::kLastItemId) return std::nullopt;
  // Adding 9 before the integer division rounds up: 11 gives 20 / 10 = 2, 20 gives 29 / 10 = 2 and
  // 21 gives 3. Id 0 would come out as tier 0, hence the separate case.
  return id <= 10 ? 1 : (id + 9) / 10;
}

std::string_view TierName(int tier) {
  return tier >= 1 && tier <= kTierCount ? profile::kTiers[static_cast<std::size_t>(tier - 1)].name
                                         : "";
}

std::optional<engine::Color> TierNameColour(std::string_view name) {
  for (const profile::TierLook& tier : profile::kTiers)
    if (tier.name == name) return tier.colour;
  return std::nullopt;
}

std::optional<int> CraftPrice(int tier, const GearSlotRow& slot) {
  static constexpr std::array<int, kTierCount> kOtherPrices = {150, 550, 2000, 7500, 20000, 100000};
  if (tier < 1 || tier > kTierCount) return std::nullopt;
  const int price = kOtherPrices[static_cast<std::size_t>(tier - 1)];
  // Tier 2 costs 550, or 1100 in the armour slot.
  return slot.armourPrice ? 2 * price : price;
}

std::optional<Recipe> ParseRecipe(std::string_view text) {
  Recipe recipe{};
  for (int k = 0; k < kRecipeParts; ++k) {
    // A field is three digits and a separator, so the second pair (k = 1) has its id at 8 and its
    // amount at 12.
    const std::size_t at = static_cast<std::size_t>(8 * k);
    const auto material = profile::ReadDigits(text, at, 3);
    const auto amount = profile::ReadDigits(text, at + 4, 3);
    // The amount has to be digits even in an empty pair, where it is then stored as 0.
    if (!material || !amount || *material > profile::kMaterialCatalogueSize) return std::nullopt;
    recipe[static_cast<std::size_t>(k)] = {*material, *material == 0 ? 0 : *amount};
  }
  return recipe;
}

std::optional<std::string> StatsRow(std::string_view stats, int negativeBlanks) {
  const auto values = profile::ReadStats(stats);
  if (!values) return std::nullopt;
  std::string row;
  // A fixed number of blanks follows each value rather than padding to a width: with 6 for
  // negatives, -10 takes 9 characters while 100 takes 10.
  for (int value : *values)
    row += std::to_string(value) + std::string(value < 0 ? negativeBlanks : 7, ' ');
  return row;
}

std::string HiddenStatsRow() {
  std::string row;
  for (int i = 0; i < profile::kStatCount; ++i) row += "???       ";
  return row;
}

}  // namespace skirmish::equipment

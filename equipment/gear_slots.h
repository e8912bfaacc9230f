// The vocabulary of the six gear slots on the craft and equip screens: the slot table (one row per
// slot: its words, keys, query kind and object names), the rarity tiers with their colours, the
// craft prices, the recipe string and the stats row shown in the panels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "gear/gear_catalogue.h"
#include "profile/gear_string.h"
#include "profile/item_info.h"
#include "profile/rarity_tiers.h"

namespace skirmish::equipment {

struct GearSlotRow {
  gear::Slot slot;
  profile::GearSlot gearCell;     // its cell of the gear string
  std::string_view word;          // "Helmet", "Armor", "Gauntlet", "Grebe", "Weapon", "Trinket"
  std::string_view panelWord;     // object names: "Helmets" + "ToCraft", "Image", "Cost", ...
  std::string_view inventoryKey;  // "Inventory_Gear_Helmets" ..
  profile::ItemKind kind;         // the item info query's `TypePost`
  std::string_view idToCraftKey;  // "HelmetIDToCraft" ..
  std::string_view equipType;     // `EquipType`: "Helmets" .. "Gauntlets", "Grebes" ..
  std::string_view previewName;   // "HelmetToEquip" ..
  bool armourPrice;               // armour costs twice the others
  int negativeStatBlanks;         // blanks after a negative value in the equip preview
  bool pairedIcon;                // the item's pictures show its second piece too (gloves, boots)
};

inline constexpr int kGearSlots = 6;
extern const std::array<GearSlotRow, kGearSlots> kGearSlotRows;

const GearSlotRow& SlotRow(gear::Slot slot);
const GearSlotRow* SlotRowByEquipType(std::string_view equipType);

// Tier 1 Common .. 6 Mythic.
using profile::kTierCount;
// Gear ids 0..10 are Common, 11..20 Uncommon, .., 51..60 Mythic; nothing beyond.
std::optional<int> GearTier(int id);
std::string_view TierName(int tier);
// The colour of a tier name, matched exactly ("common" has none).
std::optional<engine::Color> TierNameColour(std::string_view name);
// The craft price of a tier in a slot: 300/150 .. 200000/100000 (armour / the others).
std::optional<int> CraftPrice(int tier, const GearSlotRow& slot);

// The recipe string: six (material id, amount) pairs as twelve three-digit fields; the id of pair
// k at 8(k-1), its amount at 8(k-1)+4. A material id of 0 marks an empty pair (its amount is
// not read). Nothing when a field is not three digits or a material id lies beyond 72: such a
// reply is refused rather than read out of bounds.
struct RecipePart {
  int material = 0;
  int amount = 0;
};
inline constexpr int kRecipeParts = 6;
using Recipe = std::array<RecipePart, kRecipeParts>;
std::optional<Recipe> ParseRecipe(std::string_view text);

// The stats row of the panels: every field's value in decimal followed by seven blanks, or by
// `negativeBlanks` after a negative value. Nothing for a text that is no stats string.
std::optional<std::string> StatsRow(std::string_view stats, int negativeBlanks = 7);
// The row of a hidden recipe: "???" and seven blanks per field.
std::string HiddenStatsRow();

}  // namespace skirmish::equipment

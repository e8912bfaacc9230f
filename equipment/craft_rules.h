// The checks and the charge of a craft, as plain functions over the store's values: the recipe
// must be owned and not yet crafted, the Gold must cover the price and every count the need. The
// charge is computed from the values the store holds at that moment, so nothing can go below zero
// or out of its field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "equipment/gear_slots.h"

namespace skirmish::equipment {

// In the order the checks are made.
enum class CraftRefusal { NoRecipe, AlreadyCrafted, NotEnoughGold, NotEnoughMaterials, BadProfile };

// The toast's text ("" for a garbled profile, which shows none).
std::string_view RefusalText(CraftRefusal refusal);

struct CraftValues {
  std::string gold;           // `Gold`
  std::string materials;      // `Inventory_Materials`
  std::string gearInventory;  // the slot's gear inventory string
};

// What a craft of item `itemId` (1..60) for `price` Gold and `recipe` does to `now`: the refusal,
// or the new values with the item crafted, the Gold less the price and each count less its need.
std::variant<CraftRefusal, CraftValues> PlanCraft(const CraftValues& now, int itemId, int price,
                                                  const Recipe& recipe);

// Decimal text without leading zeros, digits only; nothing for anything else.
std::optional<long long> ReadGold(std::string_view text);

}  // namespace skirmish::equipment

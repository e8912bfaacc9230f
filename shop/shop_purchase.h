// What one purchase changes: the inventory value with one more of the goods and the currency less
// the price, both planned from the values as they stand at the tap, or nothing when the purchase
// is refused (too little currency, a material already at 999, a recipe already owned, a value
// that does not read).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skirmish::shop {

enum class Goods { Material, Recipe };

struct Price {
  std::string_view currencyKey;  // "Gold" (offers 1..5) or "Gems" (offer 6)
  int amount = 0;
};
// `offer` 1..6.
Price PriceOf(Goods goods, int offer);

struct Purchase {
  std::string inventoryKey;
  std::string inventory;
  std::string currencyKey;
  std::string currency;  // decimal, no leading zeros, never below 0
};

// `currency` is the stored value of the price's currency key.
std::optional<Purchase> PlanMaterialPurchase(int offer, int materialId, std::string_view currency,
                                             std::string_view materials);
// `kind` 1..6 names the gear inventory (the gear slot table's order), `item` 1..60.
std::optional<Purchase> PlanRecipePurchase(int offer, int kind, int item, std::string_view currency,
                                           std::string_view gearInventory);

}  // namespace skirmish::shop

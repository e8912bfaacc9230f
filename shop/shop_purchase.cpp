/*
 * Plans a purchase without storing anything. Both planners take the price from PriceOf, subtract
 * it through Pay and edit a copy of the inventory text. They return the two new values with their
 * keys, so the caller gets both changes or neither.
 */
#include "shop/shop_purchase.h"

#include <array>

#include "equipment/gear_slots.h"
#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"

namespace skirmish::shop {
namespace {

// Indexed by offer - 1. The sixth price is in gems, which is why it drops back after the fifth.
constexpr std::array<int, 6> kMaterialPrices = {100, 300, 1000, 3000, 5000, 100};
constexpr std::array<int, 6> kRecipePrices = {1000, 3000, 10000, 30000, 50000, 1000};

// The currency left after paying, or nothing when it does not reach the price.
std::optional<std::string> Pay(const Price& price, std::string_view currency) {
  const auto have = profile::ParseDecimalText(currency);
  // The exact price is enough: 100 paid from "100" leaves "0", and from "107" leaves "7".
  if (!have || *have < price.amount) return std::nullopt;
  return std::to_string(*have - price.amount);
}

}  // namespace

// The offer indexes the price tables unchecked, so it must be 1 to 6; both planners test that
// before they call.
Price PriceOf(Goods goods, int offer) {
  const auto i = static_cast<std::size_t>(offer - 1);
  const int amount = goods == Goods::Material ? kMaterialPrices[i] : kRecipePrices[i];
  return {offer == 6 ? profile::keys::kGems : profile::keys::kGold, amount};
}

std::optional<Purchase> PlanMaterialPurchase(int offer, int materialId, std::string_view currency,
                                             std::string_view materials) {
  if (offer < 1 || offer > 6) return std::nullopt;
  const Price price = PriceOf(Goods::Material, offer);
  auto left = Pay(price, currency);
  const auto have = profile::ReadMaterialAmount(materials, materialId);
  // A full stack is refused before anything is paid.
  if (!left || !have || *have >= profile::kMaxMaterialAmount) return std::nullopt;
  std::string next(materials);
  if (!profile::WriteMaterialAmount(next, materialId, *have + 1)) return std::nullopt;
  return Purchase{std::string(profile::keys::kInventoryMaterials), std::move(next),
                  std::string(price.currencyKey), std::move(*left)};
}

std::optional<Purchase> PlanRecipePurchase(int offer, int kind, int item, std::string_view currency,
                                           std::string_view gearInventory) {
  // The check on kind also guards the kGearSlotRows index below.
  if (offer < 1 || offer > 6 || kind < 1 || kind > equipment::kGearSlots) return std::nullopt;
  const Price price = PriceOf(Goods::Recipe, offer);
  auto left = Pay(price, currency);
  const auto state = profile::ReadGearState(gearInventory, item);
  // Only an item not owned at all goes on; a recipe already held or an item already crafted is
  // refused.
  if (!left || state != profile::GearState::NotOwned) return std::nullopt;
  std::string next(gearInventory);
  if (!profile::WriteGearState(next, item, profile::GearState::RecipeOwned)) return std::nullopt;
  // The key comes from kind alone, so gearInventory must be the stored value of that same kind.
  return Purchase{
      std::string(equipment::kGearSlotRows[static_cast<std::size_t>(kind - 1)].inventoryKey),
      std::move(next), std::string(price.currencyKey), std::move(*left)};
}

}  // namespace skirmish::shop

/*
 * Turns the server's offer text into six material codes and six decoded recipe offers.
 * ParseShopOffer settles the length first, because Code indexes the text without a bounds check,
 * and it returns nothing at the first code that is not two digits or lies out of range.
 */
#include "shop/shop_offer.h"

namespace skirmish::shop {
namespace {

constexpr int kMaterialsPerTier = 12;
constexpr int kItemsPerTier = 10;
constexpr int kFirstRecipeCode = 11;
constexpr int kLastRecipeCode = 70;

std::optional<int> Code(std::string_view text, int index) {
  const char high = text[static_cast<std::size_t>(2 * index)];
  const char low = text[static_cast<std::size_t>(2 * index + 1)];
  if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
  return (high - '0') * 10 + (low - '0');
}

}  // namespace

RecipeOffer DecodeRecipe(int offer, int code) {
  const int g = code - 10;
  const int kind = g <= 10 ? 1 : g <= 20 ? 2 : g <= 30 ? 3 : g <= 40 ? 4 : g <= 50 ? 5 : 6;
  // Offer 6 with code 20 has g 10, kind 1 and position 10, so the item is 10 + 50 = 60 and the
  // picture 9.
  const int position = g - kItemsPerTier * (kind - 1);
  return {code, kind, position + kItemsPerTier * (offer - 1),
          kItemsPerTier * (kind - 1) + position - 1};
}

std::optional<ShopOffer> ParseShopOffer(std::string_view text) {
  if (text.size() != static_cast<std::size_t>(kOfferLength)) return std::nullopt;
  ShopOffer offer;
  for (int k = 1; k <= kOffers; ++k) {
    const auto code = Code(text, k - 1);
    // Offer 3 starts at 10 + 24 + 1 = 35 and accepts 35 to 46.
    const int first = 10 + kMaterialsPerTier * (k - 1) + 1;
    if (!code || *code < first || *code >= first + kMaterialsPerTier) return std::nullopt;
    offer.materialCodes[static_cast<std::size_t>(k - 1)] = *code;
  }
  for (int k = 1; k <= kOffers; ++k) {
    const auto code = Code(text, kOffers + k - 1);
    if (!code || *code < kFirstRecipeCode || *code > kLastRecipeCode) return std::nullopt;
    offer.recipes[static_cast<std::size_t>(k - 1)] = DecodeRecipe(k, *code);
  }
  return offer;
}

}  // namespace skirmish::shop

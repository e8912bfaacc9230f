// Feeds arbitrary bytes to the shop offer's parser: it takes exactly 24 digits whose codes all
// lie in their offers' ranges, and whatever it takes names materials and recipes that exist.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shop/shop_offer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const auto offer = skirmish::shop::ParseShopOffer(reply);
  if (!offer) return 0;
  if (reply.size() != skirmish::shop::kOfferLength) __builtin_trap();
  for (char c : reply)
    if (c < '0' || c > '9') __builtin_trap();
  for (int k = 1; k <= skirmish::shop::kOffers; ++k) {
    const int material = offer->MaterialId(k);
    if (material < 12 * (k - 1) + 1 || material > 12 * k) __builtin_trap();  // its tier's twelve
    const auto& recipe = offer->recipes[static_cast<std::size_t>(k - 1)];
    if (recipe.kind < 1 || recipe.kind > 6 || recipe.item < 1 || recipe.item > 60 ||
        recipe.picture < 0 || recipe.picture > 59) {
      __builtin_trap();
    }
  }
  return 0;
}

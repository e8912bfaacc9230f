// The shop offer string the server sends: twelve two-digit codes, six material offers (offer k
// sells a material of rarity tier k, id = code - 10) then six recipe offers (offer k sells an
// item of rarity tier k; the code names the gear kind and the position within the tier).
//
// An offer is read only when it is whole: exactly 24 digits, every material code inside its
// offer's tier and every recipe code 11 to 70. Anything else is refused
// rather than used to pick pictures or inventory digits out of range.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace skirmish::shop {

inline constexpr int kOffers = 6;  // of each sort
inline constexpr int kOfferLength = 24;

struct RecipeOffer {
  int code = 0;     // as it stands in the offer
  int kind = 0;     // 1 helmet, 2 armour, 3 arms, 4 legs, 5 weapon, 6 trinket
  int item = 0;     // 1..60, within the kind
  int picture = 0;  // 0..59: 10 (kind - 1) + position - 1
};

struct ShopOffer {
  std::array<int, kOffers> materialCodes{};
  std::array<RecipeOffer, kOffers> recipes{};

  // Material id 1..72 of material offer `offer` (1..6).
  int MaterialId(int offer) const {
    return materialCodes[static_cast<std::size_t>(offer - 1)] - 10;
  }
};

// Recipe code `code` (11..70) read in recipe offer `offer` (1..6).
RecipeOffer DecodeRecipe(int offer, int code);
std::optional<ShopOffer> ParseShopOffer(std::string_view text);

}  // namespace skirmish::shop

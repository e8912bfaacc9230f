#include "shop/shop_offer.h"

#include <gtest/gtest.h>

namespace skirmish::shop {
namespace {

TEST(ShopOffer, TheWorkedExampleDecodesEveryOffer) {
  const auto offer = ParseShopOffer("153040506580132745606120");
  ASSERT_TRUE(offer);
  const int materials[] = {5, 20, 30, 40, 55, 70};
  for (int k = 1; k <= kOffers; ++k) EXPECT_EQ(offer->MaterialId(k), materials[k - 1]) << k;
  // code, kind, item and picture of each recipe offer; the inventory digit is 2 item - 2.
  const RecipeOffer recipes[] = {{13, 1, 3, 2},   {27, 2, 17, 16}, {45, 4, 25, 34},
                                 {60, 5, 40, 49}, {61, 6, 41, 50}, {20, 1, 60, 9}};
  for (int k = 1; k <= kOffers; ++k) {
    const RecipeOffer& got = offer->recipes[static_cast<std::size_t>(k - 1)];
    const RecipeOffer& want = recipes[k - 1];
    EXPECT_EQ(got.kind, want.kind) << k;
    EXPECT_EQ(got.item, want.item) << k;
    EXPECT_EQ(got.picture, want.picture) << k;
  }
  EXPECT_EQ(2 * offer->recipes[5].item - 2, 118);
}

TEST(ShopOffer, RecipeCodesSplitAtEveryKindBoundary) {
  struct Case {
    int offer, code, kind, item;
  } cases[] = {{1, 11, 1, 1},  {1, 20, 1, 10}, {1, 21, 2, 1},  {1, 30, 2, 10}, {1, 31, 3, 1},
               {1, 40, 3, 10}, {1, 41, 4, 1},  {1, 50, 4, 10}, {1, 51, 5, 1},  {1, 60, 5, 10},
               {1, 61, 6, 1},  {1, 70, 6, 10}, {6, 20, 1, 60}, {2, 13, 1, 13}, {6, 70, 6, 60}};
  for (const Case& c : cases) {
    const RecipeOffer r = DecodeRecipe(c.offer, c.code);
    EXPECT_EQ(r.kind, c.kind) << c.offer << "/" << c.code;
    EXPECT_EQ(r.item, c.item) << c.offer << "/" << c.code;
    EXPECT_EQ(r.picture, 10 * (c.kind - 1) + (c.code - 10 - 10 * (c.kind - 1)) - 1);
  }
}

TEST(ShopOffer, OnlyAWholeOfferIsRead) {
  const std::string good = "112335475971112131415161";
  ASSERT_TRUE(ParseShopOffer(good));
  EXPECT_EQ(ParseShopOffer("223446587082206070707070")->MaterialId(6), 72);
  const std::string bad[] = {
      "",
      good.substr(0, 23),  // short
      good + "9",          // long: a reply with more is not an offer
      good + "\n",
      good + good,
      "1123354759711121314151x1",  // not a digit
      "-12335475971112131415161",  // a sign
      "102335475971112131415161",  // material 1 below its tier
      "232335475971112131415161",  // material 1 above its tier
      "112335475983112131415161",  // material 6 past 72
      "112335475971102131415161",  // recipe code 10
      "112335475971112131415171",  // recipe code 71
      "112335475971001131415161",  // recipe code 0 would index before the inventory
  };
  for (const std::string& text : bad) EXPECT_FALSE(ParseShopOffer(text)) << text;
}

}  // namespace
}  // namespace skirmish::shop

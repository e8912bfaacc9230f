/*
 * Checks the prices and PlanUpgrade on level texts that list Mine, Sea, Space and Forest in that
 * order. The first test takes one place through its levels with the exact price and with one less;
 * the second varies the place, then feeds in bad levels and bad money.
 */
#include "places/place_upgrade.h"

#include <gtest/gtest.h>

namespace skirmish::places {
namespace {

using profile::Place;

TEST(PlaceUpgrade, EveryLevelHasItsPriceAndSixIsFinal) {
  struct Case {
    int level;
    const char* text;
    const char* currency;
    int price;
  } cases[] = {{0, "10000", "Gold", 10000},     {1, "50000", "Gold", 50000},
               {2, "100000", "Gold", 100000},   {3, "500000", "Gold", 500000},
               {4, "2000000", "Gold", 2000000}, {5, "1500", "Gems", 1500},
               {6, "completed", "", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CostText(c.level), c.text);
    // The level under test is Sea's, the second number; comparing the whole text later also shows
    // that its neighbours stay as they were.
    const std::string levels = "0," + std::to_string(c.level) + ",0,3";
    // A price of 0 marks the final level, where even ample money must give Completed.
    if (c.price == 0) {
      EXPECT_FALSE(UpgradeCost(c.level));
      EXPECT_EQ(std::get<UpgradeRefusal>(PlanUpgrade(levels, Place::Sea, "9999999")),
                UpgradeRefusal::Completed);
      continue;
    }
    EXPECT_EQ(UpgradeCost(c.level)->currencyKey, c.currency);
    // The exact price is enough and leaves 0; one less, such as 9999 at level 0, is refused.
    const auto exact = std::get<Upgrade>(PlanUpgrade(levels, Place::Sea, std::to_string(c.price)));
    EXPECT_EQ(exact.levels, "0," + std::to_string(c.level + 1) + ",0,3");
    EXPECT_EQ(exact.level, c.level + 1);
    EXPECT_EQ(exact.currencyKey, c.currency);
    EXPECT_EQ(exact.currency, "0");
    EXPECT_EQ(
        std::get<UpgradeRefusal>(PlanUpgrade(levels, Place::Sea, std::to_string(c.price - 1))),
        UpgradeRefusal::TooPoor);
  }
}

TEST(PlaceUpgrade, OnlyThePlacesDigitMovesAndBadValuesBuyNothing) {
  struct Case {
    Place place;
    const char* after;
  } cases[] = {{Place::Mine, "2,2,0,3"},
               {Place::Sea, "1,3,0,3"},
               {Place::Space, "1,2,1,3"},
               {Place::Forest, "1,2,0,4"}};
  // 500000 covers each case: the prices are 50000, 100000, 10000 and, for Forest at level 3, the
  // full 500000.
  for (const Case& c : cases)
    EXPECT_EQ(std::get<Upgrade>(PlanUpgrade("1,2,0,3", c.place, "500000")).levels, c.after);
  // In turn: no text, three numbers instead of four, a Sea level above 6, and a bad number that
  // belongs to Mine although Sea is being upgraded.
  for (const char* levels : {"", "1,2,0", "1,9,0,3", "x,2,0,3"})
    EXPECT_TRUE(std::holds_alternative<UpgradeRefusal>(PlanUpgrade(levels, Place::Sea, "500000")))
        << levels;
  // The levels are good here, so the refusal comes from the money text.
  for (const char* money : {"", "-5", "12a"})
    EXPECT_EQ(std::get<UpgradeRefusal>(PlanUpgrade("0,0,0,0", Place::Mine, money)),
              UpgradeRefusal::BadValue);
}

}  // namespace
}  // namespace skirmish::places

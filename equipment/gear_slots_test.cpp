/*
 * Checks the slot lookups and the two text formats, recipes and stats rows, against literal
 * values, with cases on the boundaries and input that must be refused.
 */
#include "equipment/gear_slots.h"

#include <gtest/gtest.h>

namespace skirmish::equipment {
namespace {

TEST(GearSlots, TierBoundsNamesAndPrices) {
  struct Case {
    int id;
    std::optional<int> tier;
  };
  // Both sides of a tier change are tried, such as 10 and 11 or 50 and 51, along with the first
  // ids beyond either end, 61 and -1.
  for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{21, 3}, Case{50, 5},
                        Case{51, 6}, Case{60, 6}, Case{61, std::nullopt}, Case{-1, std::nullopt}}) {
    EXPECT_EQ(GearTier(c.id), c.tier) << c.id;
  }
  const GearSlotRow& helmet = SlotRow(gear::Slot::Helmet);
  const GearSlotRow& armour = SlotRow(gear::Slot::Armour);
  const GearSlotRow& trinket = SlotRow(gear::Slot::Trinket);
  EXPECT_EQ(CraftPrice(2, helmet), 550);
  EXPECT_EQ(CraftPrice(2, armour), 1100);
  EXPECT_EQ(CraftPrice(1, armour), 300);
  EXPECT_EQ(CraftPrice(6, trinket), 100000);
  EXPECT_EQ(CraftPrice(6, armour), 200000);
  EXPECT_EQ(CraftPrice(7, armour), std::nullopt);
  EXPECT_TRUE(TierNameColour("Common").has_value());
  // The match is exact, so neither a different case nor a trailing blank finds a colour.
  EXPECT_FALSE(TierNameColour("common").has_value());
  EXPECT_FALSE(TierNameColour("Common ").has_value());
  EXPECT_EQ(TierName(5), "Legendary");
}

TEST(GearSlots, RecipeReadsSixPairsAndRefusesWhatItCannotRead) {
  // Fields alternate between id and amount: 005,010 is 10 of material 5 and 017,004 is 4 of
  // material 17.
  const auto recipe = ParseRecipe("005,010,017,004,000,000,000,000,000,000,000,000");
  ASSERT_TRUE(recipe);
  EXPECT_EQ((*recipe)[0].material, 5);
  EXPECT_EQ((*recipe)[0].amount, 10);
  EXPECT_EQ((*recipe)[1].material, 17);
  EXPECT_EQ((*recipe)[1].amount, 4);
  // An empty pair needs nothing whatever its amount; separators are not read.
  const auto empty = ParseRecipe("000;999;072;001;000;000;000;000;000;000;000;000");
  ASSERT_TRUE(empty);
  EXPECT_EQ((*empty)[0].amount, 0);
  EXPECT_EQ((*empty)[1].material, 72);
  // Refused in turn: too few fields, material 73 when 72 is the last, a letter inside a number,
  // and an error page in place of a recipe.
  for (const char* bad : {"", "005,010,017,004",                              // short
                          "073,001,000,000,000,000,000,000,000,000,000,000",  // no such material
                          "0a5,010,000,000,000,000,000,000,000,000,000,000",
                          "<html>Internal Server Error</html> and some more text here"}) {
    EXPECT_FALSE(ParseRecipe(bad)) << bad;
  }
}

TEST(GearSlots, StatsRows) {
  // The field 0-1 reads as -1. Negatives are followed by 6 blanks here and by 7 below, while the
  // other values keep 7 in both.
  EXPECT_EQ(StatsRow("-10,0-1,100,000,000,000,000,000", 6),
            "-10      -1      100       0       0       0       0       0       ");
  EXPECT_EQ(StatsRow("-10,0-1,100,000,000,000,000,000", 7),
            "-10       -1       100       0       0       0       0       0       ");
  EXPECT_FALSE(StatsRow("Not found"));
  EXPECT_EQ(HiddenStatsRow().substr(0, 20), "???       ???       ");
}

}  // namespace
}  // namespace skirmish::equipment

/*
 * Checks the menu's plain rules without building a scene: sums and texts of stats strings, chest
 * countdowns against a fixed time, and the numbering, prices and levels of skills. The expected
 * values sit on the edges where a rule changes over.
 */
#include <gtest/gtest.h>

#include "engine/clock/clock.h"
#include "menu/mainmenu/chest_countdown.h"
#include "menu/mainmenu/menu_stats.h"
#include "menu/skills/skill_tiers.h"

namespace skirmish::menu {
namespace {

TEST(MenuStats, SumsFieldsAndWritesNegativesInTheirForms) {
  std::string stats = "006,006,006,006,006,011,001,001";
  EXPECT_TRUE(AddStatFields(stats, "001,002,000,000,000,000,000,000", +1));
  EXPECT_EQ(stats, "007,008,006,006,006,011,001,001");
  // Starts from the sum above: 7 - 10 gives "0-3" and 8 - 20 gives "-12", so a negative field
  // still fills three characters.
  EXPECT_TRUE(AddStatFields(stats, "010,020,009,000,000,000,000,000", -1));
  EXPECT_EQ(stats, "0-3,-12,0-3,006,006,011,001,001");
  EXPECT_EQ(StatsText(stats), "-3      -12      -3      6       6       11       1       1       ");
  std::string kept = stats;
  EXPECT_FALSE(AddStatFields(kept, "garbage", +1));
  EXPECT_EQ(kept, stats);
  EXPECT_EQ(StatsText("006"), "");
}

TEST(ChestCountdown, TextsAndOpening) {
  // Fractions of a second are dropped, not rounded: 3725.6 is 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(CountdownText(3725.6), "01:02:05");
  EXPECT_EQ(CountdownText(86399.9), "23:59:59");
  EXPECT_EQ(CountdownText(3600), "01:00:00");
  EXPECT_EQ(CountdownText(120), "00:02:00");
  // Hours run on past 24 instead of turning into days.
  EXPECT_EQ(CountdownText(90000), "25:00:00");

  // Noon on 2 March; the stamps below put the day before the month, so "1/3/2026" is the day
  // before. A stamp one day ahead leaves 24 + 24 = 48 hours.
  const engine::DateTime now{2026, 3, 2, 12, 0, 0};
  struct Case {
    const ChestRule* chest;
    const char* stamp;
    const char* shown;
  };
  const Case cases[] = {
      {&kDailyChest, "1/3/2026 12:0:0", "00:00:00"},     // exactly a day: not yet
      {&kDailyChest, "1/3/2026 11:59:59", "Open"},       // more than a day
      {&kDailyChest, "3/3/2026 12:0:0", "48:00:00"},     // a clock set back
      {&kFourHourChest, "2/3/2026 10:0:0", "00:00:00"},  // exactly two hours: not yet
      {&kFourHourChest, "2/3/2026 9:59:59", "Open"},
      // The countdown runs to the moment the chest really opens, not two hours past it.
      {&kFourHourChest, "2/3/2026 11:0:0", "01:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChestText(*c.chest, c.stamp, now), c.shown) << c.stamp;
  EXPECT_EQ(ChestText(kDailyChest, "not a stamp", now), std::nullopt);
}

TEST(SkillTiers, PricesNeedsAndClassPages) {
  EXPECT_FALSE(TierOfSkill(0));
  EXPECT_FALSE(TierOfSkill(109));
  EXPECT_EQ(TierOfSkill(18)->price, 0);
  EXPECT_EQ(TierOfSkill(19)->price, 200);
  EXPECT_EQ(TierOfSkill(19)->levelNeeded, 20);
  EXPECT_EQ(TierOfSkill(91)->price, 100000);
  EXPECT_EQ(TierOfSkill(108)->levelNeeded, 800);
  // Arguments are class, tier and place, the place from 0. A tier spans 18 ids, three a class, so
  // class 2 in tier 2 starts at 18 + 3 + 1 = 22.
  EXPECT_EQ(ClassSkill(1, 1, 0), 1);
  EXPECT_EQ(ClassSkill(6, 1, 2), 18);
  EXPECT_EQ(ClassSkill(2, 2, 0), 22);
  EXPECT_EQ(ClassSkill(6, 6, 2), 108);
}

}  // namespace
}  // namespace skirmish::menu

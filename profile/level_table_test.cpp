/*
 * Pins the level table at its edges: the first and last levels that need experience, the levels
 * just outside them, and the base stats as eight comma-separated fields, each padded to three
 * digits.
 */
#include "profile/level_table.h"

#include <gtest/gtest.h>

namespace skirmish::profile {
namespace {

TEST(LevelTable, NeedsAndBaseStats) {
  EXPECT_EQ(ExperienceNeeded(1), 15);
  EXPECT_EQ(ExperienceNeeded(29), 2473);
  EXPECT_EQ(ExperienceNeeded(30), 2967);
  EXPECT_EQ(ExperienceNeeded(49), 94796);
  for (int level : {0, 50, -1, 51}) EXPECT_EQ(ExperienceNeeded(level), 0) << level;
  EXPECT_EQ(BaseStats(1), "006,006,006,006,006,011,001,001");
  EXPECT_EQ(BaseStats(50), "055,055,055,055,055,060,050,050");
}

TEST(LevelTable, ExperienceBarIsFullWhenNothingIsNeeded) {
  EXPECT_FLOAT_EQ(ExperienceFill(10, 40), 0.25f);
  EXPECT_FLOAT_EQ(ExperienceFill(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(ExperienceFill(12, 0), 1.0f);
}

}  // namespace
}  // namespace skirmish::profile

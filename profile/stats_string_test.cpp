/*
 * Checks the field rule on single fields first, then on whole stats strings: reading, writing in
 * place, refusing garbled text and the immobility rule. The string tests mostly start from kBase,
 * a well-formed text with speed 10, and change or damage one part of it.
 */
#include "profile/stats_string.h"

#include <gtest/gtest.h>

namespace skirmish::profile {
namespace {

TEST(StatField, ReadsTheThreeFormsByTheFieldRule) {
  const struct {
    const char* field;
    int value;
  } cases[] = {
      {"012", 12},  {"000", 0},  {"999", 999}, {"-12", -12},
      {"-99", -99}, {"0-5", -5}, {"-05", -5},  // a leading "-" takes the last two digits
      {"7-3", -3},                             // a "-" in the middle takes the last digit
  };
  for (const auto& c : cases) EXPECT_EQ(ReadStatField(c.field), c.value) << c.field;
}

TEST(StatField, RejectsAnythingElse) {
  // "0--" has its minus in the middle but no last digit; " 12" and "+12" show that blanks and plus
  // signs are refused, unlike in common number parsers.
  for (const char* bad : {"", "12", "1234", "a12", "-1a", "--1", "0--", " 12", "1 2", "+12"}) {
    EXPECT_FALSE(ReadStatField(bad)) << '"' << bad << '"';
  }
}

TEST(StatField, EveryWrittenValueReadsBack) {
  // Covers both ends of each negative form: -1 and -9 are written as "0-" and one digit, -10 and
  // -99 as "-" and two digits.
  for (int value : {7, 42, -5, -12, 0, 999, -99, -1, -9, -10, 100}) {
    EXPECT_EQ(ReadStatField(FormatStatField(value)), value) << value;
  }
}

constexpr const char* kBase = "005,005,005,005,005,010,001,001";

TEST(StatsString, ReadsEveryField) {
  const auto values = ReadStats("006,-12,0-5,123,000,011,001,002");
  ASSERT_TRUE(values);
  EXPECT_EQ(*values, (StatValues{6, -12, -5, 123, 0, 11, 1, 2}));
  EXPECT_EQ(ReadStat(kBase, Stat::Speed), 10);
  EXPECT_EQ(MakeStatsString(*values), "006,-12,0-5,123,000,011,001,002");
}

TEST(StatsString, WritesTheFirstAndLastFieldInPlace) {
  std::string stats = kBase;
  // -7 becomes "0-7", still three characters, so the fields after it keep their positions.
  ASSERT_TRUE(WriteStat(stats, Stat::Constitution, -7));
  ASSERT_TRUE(WriteStat(stats, Stat::CooldownReduction, 250));
  EXPECT_EQ(stats, "0-7,005,005,005,005,010,001,250");
  ASSERT_TRUE(WriteStat(stats, Stat::Attack, 5000));  // held to the field's range
  EXPECT_EQ(stats, "0-7,999,005,005,005,010,001,250");
}

TEST(StatsString, GarbledStringsAreReportedAndLeftAlone) {
  // In order: empty, too short, one character too long, a wrong separator, and a bad speed field,
  // which spoils the text even though only Constitution is asked for.
  for (std::string bad : {std::string(), std::string("005,005,005"), std::string(kBase) + ",",
                          std::string("005;005,005,005,005,010,001,001"),
                          std::string("005,005,005,005,005,0x0,001,001")}) {
    EXPECT_FALSE(IsStatsString(bad)) << bad;
    EXPECT_FALSE(ReadStat(bad, Stat::Constitution)) << bad;
    const std::string before = bad;
    EXPECT_FALSE(WriteStat(bad, Stat::Constitution, 1));
    EXPECT_EQ(bad, before);
  }
}

TEST(StatsString, ANegativeSpeedMakesAFighterImmobile) {
  EXPECT_FALSE(IsImmobile(kBase));
  EXPECT_TRUE(IsImmobile("005,005,005,005,005,-12,001,001"));
  EXPECT_TRUE(IsImmobile("005,005,005,005,005,0-5,001,001"));
  EXPECT_FALSE(IsImmobile("005,005,005,005,005,000,0-1,001"));  // another field's minus
  EXPECT_FALSE(IsImmobile(""));
}

}  // namespace
}  // namespace skirmish::profile

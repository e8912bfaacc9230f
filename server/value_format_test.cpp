/*
 * Pins down the texts in which profile values are stored: single stat fields, sums of stats
 * strings, and whole values checked by IsValid. The tables pair texts with expected results and
 * print the failing text, so a new shape is covered by adding a row.
 */
#include "server/value_format.h"

#include <gtest/gtest.h>

#include "profile/stats_string.h"

namespace skirmish::server {
namespace {

using Kind = ValueFormat::Kind;

TEST(StatField, WritesAndReadsEveryShape) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{7, "007"},  {42, "042"},  {0, "000"},  {999, "999"},
               {-5, "0-5"}, {-12, "-12"}, {-99, "-99"}};
  for (const auto& c : cases) {
    EXPECT_EQ(profile::FormatStatField(c.value), c.text) << c.value;
    EXPECT_EQ(profile::ReadStatField(c.text), c.value) << c.text;
  }
  // Minus five has two readable spellings: "0-5", which is what gets written, and "-05".
  EXPECT_EQ(profile::ReadStatField("-05"), -5);
  // Out of range values are clamped so a field always keeps three characters.
  EXPECT_EQ(profile::FormatStatField(-100), "-99");
  EXPECT_EQ(profile::FormatStatField(1000), "999");
  // Wrong lengths, a letter, a doubled sign and a sign out of place give no value, not zero.
  for (const char* bad : {"", "12", "1234", "--1", "a12", "1-2-"}) {
    EXPECT_FALSE(profile::ReadStatField(bad).has_value()) << bad;
  }
}

TEST(StatField, AddsStatsStringsFieldByField) {
  // The sixth field shows the sign at work: 010 plus 0-2 is 008. In the next case zero plus a
  // negative field keeps the same spelling.
  EXPECT_EQ(AddStats("005,005,005,005,005,010,001,001", "004,003,010,000,005,0-2,000,000"),
            "009,008,015,005,010,008,001,001");
  EXPECT_EQ(AddStats("000,000,000,000,000,000,000,000", "-10,0-1,000,000,000,000,000,000"),
            "-10,0-1,000,000,000,000,000,000");
  // One malformed side is enough to refuse the sum.
  EXPECT_FALSE(AddStats("005,005", "000,000,000,000,000,000,000,000").has_value());
}

TEST(ValueFormatCheck, AcceptsTheProfileFormatsAndNothingElse) {
  const ValueFormat stats{Kind::Stats};
  const ValueFormat ids{Kind::FieldList, 6, 3};
  const ValueFormat places{Kind::FieldList, 4, 1};
  const ValueFormat levels{Kind::ClassLevels};
  const ValueFormat stamp{Kind::DateTime};
  const ValueFormat decimal{Kind::Decimal};
  const ValueFormat colour{Kind::Digits, 4};
  // Several bad rows keep the right length, so a length check alone would pass them: "-100,05,"
  // takes the same eight characters as "005,005," but puts the first comma one place late.
  const struct {
    const ValueFormat& format;
    const char* value;
    bool valid;
  } cases[] = {
      {stats, "005,005,005,005,005,010,001,001", true},
      {stats, "-10,0-1,100,000,000,000,000,000", true},
      {stats, "005,005,005,005,005,010,001", false},
      {stats, "-100,05,005,005,005,010,001,001", false},
      {stats, "005|005,005,005,005,010,001,001", false},
      {ids, "000,001,000,001,001,000", true},
      {ids, "000,001,000,001,001,00a", false},
      {ids, "000,001,000,001,001,000,", false},
      {places, "0,6,2,1", true},
      {places, "0,6,2", false},
      {levels, "0001,0001,0001,0001,0001,0001,6", true},
      {levels, "0001,0001,0001,0001,0001,0001,7", false},
      {levels, "0001,0001,0001,0001,0001,0001,", false},
      {stamp, "31/12/2021 23:59:59", true},
      {stamp, "1/1/2022 0:0:0", true},
      {stamp, "1/1/2022 0:0", false},
      {stamp, "1/1/2022  0:0:0", false},
      {stamp, "1/1/2022 0:0:0|", false},
      {decimal, "0", true},
      {decimal, "999999999", true},
      {decimal, "", false},
      {decimal, "-5", false},
      {decimal, "1E+07", false},
      {decimal, "12 ", false},
      {colour, "2634", true},
      {colour, "263", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValid(c.format, c.value), c.valid) << c.value;
}

}  // namespace
}  // namespace skirmish::server

/*
 * Pins the date-time text, the civil second count beneath it and the creation stamp built on both.
 * Expected values are literals or come from a round trip. Parse results are optionals, so
 * comparing one with a plain DateTime also fails when nothing was parsed.
 */
#include "profile/date_time_text.h"

#include <gtest/gtest.h>

#include "profile/civil_time.h"
#include "profile/creation_stamp.h"

namespace skirmish::profile {
namespace {

engine::DateTime At(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
  engine::DateTime t;
  t.day = day;
  t.month = month;
  t.year = year;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

TEST(DateTimeText, WritesNumbersWithoutLeadingZeros) {
  EXPECT_EQ(FormatDateTimeText(At(5, 3, 2021, 7, 4, 9)), "5/3/2021 7:4:9");
  EXPECT_EQ(FormatDateTimeText(At(31, 12, 2021, 23, 59, 59)), "31/12/2021 23:59:59");
  EXPECT_EQ(FormatDateTimeText(At(1, 1, 2022)), "1/1/2022 0:0:0");
}

TEST(DateTimeText, ReadsBackWhatItWrites) {
  for (const auto& t : {At(5, 3, 2021, 7, 4, 9), At(29, 2, 2024, 12, 0, 1), At(1, 1, 1, 0, 0, 0)}) {
    EXPECT_EQ(ParseDateTimeText(FormatDateTimeText(t)), t);
  }
  // Leading zeros are read but not written, so this text would not come back unchanged.
  EXPECT_EQ(ParseDateTimeText("05/03/2021 07:04:09"), At(5, 3, 2021, 7, 4, 9));
}

TEST(DateTimeText, RejectsMalformedAndImpossibleTimes) {
  // Each text breaks the shape: a part missing or too long, a wrong or doubled separator, a space
  // after the seconds, or a sign or letter where a digit must stand.
  for (const char* bad : {"", "5/3/2021", "5/3/2021 7:4", "5/3/2021 7:4:9 ", "5-3-2021 7:4:9",
                          "5/3/2021  7:4:9", "a/3/2021 7:4:9", "5/3/20210 7:4:9", "5/3/2021 7:4:-9",
                          "123/3/2021 7:4:9", "<html>error</html>"}) {
    EXPECT_FALSE(IsDateTimeText(bad)) << bad;
    EXPECT_FALSE(ParseDateTimeText(bad)) << bad;
  }
  // These fail on range alone: April has 30 days, 2023 has no 29 February, and hour 24 or second
  // 60 is one past the last.
  for (const char* impossible :
       {"0/3/2021 7:4:9", "31/4/2021 7:4:9", "29/2/2023 0:0:0", "1/13/2021 0:0:0",
        "1/1/2021 24:0:0", "1/1/2021 0:60:0", "1/1/2021 0:0:60"}) {
    EXPECT_TRUE(IsDateTimeText(impossible)) << impossible;  // the shape holds
    EXPECT_FALSE(ParseDateTimeText(impossible)) << impossible;
  }
}

TEST(DateTimeText, LastSecondOfAYearIsOneSecondBeforeTheFirstOfTheNext) {
  const auto last = ParseDateTimeText("31/12/2021 23:59:59");
  const auto first = ParseDateTimeText("1/1/2022 0:0:0");
  ASSERT_TRUE(last && first);
  EXPECT_EQ(ToCivilSeconds(*first) - ToCivilSeconds(*last), 1);
  EXPECT_EQ(ToCivilSeconds(At(1, 1, 1970)), 0);
}

TEST(CivilTime, RoundTripsAcrossMonthsAndLeapYears) {
  // The 1969 time lies before the zero point of the count, so its seconds are negative and the way
  // back must still find the right day.
  for (const auto& t : {At(29, 2, 2024, 23, 59, 59), At(1, 3, 2100), At(31, 12, 1999, 12, 30, 1),
                        At(1, 1, 1969, 5, 6, 7)}) {
    EXPECT_EQ(FromCivilSeconds(ToCivilSeconds(t)), t);
  }
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by both and is one.
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

TEST(CreationStamp, IsOneDayEarlierAcrossMonthAndYearEnds) {
  const struct {
    engine::DateTime now;
    const char* stamp;
  } cases[] = {
      {At(15, 6, 2023, 10, 30, 5), "14/6/2023 10:30:5"},
      {At(1, 3, 2024, 8, 0, 0), "29/2/2024 8:0:0"},  // leap year
      {At(1, 3, 2023, 8, 0, 0), "28/2/2023 8:0:0"},
      {At(1, 5, 2023, 0, 0, 0), "30/4/2023 0:0:0"},
      {At(1, 1, 2022, 23, 59, 59), "31/12/2021 23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(CreationStamp(c.now), c.stamp) << c.stamp;
}

}  // namespace
}  // namespace skirmish::profile

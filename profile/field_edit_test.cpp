/*
 * Checks padding, the in-place edit and digit reading, then the field lists built on them.
 * Refusals are tested along with results: a refused edit must leave its text as it was, so the
 * text is compared again afterwards.
 */
#include "profile/field_edit.h"

#include <gtest/gtest.h>

#include "profile/field_list.h"

namespace skirmish::profile {
namespace {

TEST(PadToThree, WritesEveryValueInThreeCharacters) {
  const struct {
    int value;
    const char* text;
  } cases[] = {
      {7, "007"},    {42, "042"},  {123, "123"}, {0, "000"},    {-5, "0-5"},
      {-12, "-12"},  {-99, "-99"}, {999, "999"}, {1000, "999"},  // beyond the field: held
      {-100, "-99"},
  };
  for (const auto& c : cases) EXPECT_EQ(PadToThree(c.value), c.text) << c.value;
}

TEST(PadDigits, PadsOrRefusesWhatDoesNotFit) {
  EXPECT_EQ(PadDigits(5, 4), "0005");
  EXPECT_EQ(PadDigits(1000, 4), "1000");
  EXPECT_EQ(PadDigits(0, 1), "0");
  EXPECT_FALSE(PadDigits(10, 1));
  EXPECT_FALSE(PadDigits(-1, 3));
}

TEST(ReplaceField, KeepsLengthAndSeparatorsAtFirstAndLastField) {
  std::string gear = "000,001,000,001,001,000";
  ASSERT_TRUE(ReplaceField(gear, 0, "042"));
  EXPECT_EQ(gear, "042,001,000,001,001,000");
  // Fields start three digits and a comma apart, so the sixth is at 5 * 4 = 20.
  ASSERT_TRUE(ReplaceField(gear, 20, "060"));
  EXPECT_EQ(gear, "042,001,000,001,001,060");

  std::string one = "0001,0001,0001,0001,0001,0001,3";
  // Six groups of five characters come before the last digit, which puts it at 30.
  ASSERT_TRUE(ReplaceField(one, 30, "6"));
  EXPECT_EQ(one, "0001,0001,0001,0001,0001,0001,6");
}

TEST(ReplaceField, RefusesAFieldReachingPastTheEnd) {
  std::string text = "000,001";
  // Position 5 plus three characters ends at 8 in a text of 7; position 8 already starts past the
  // end.
  EXPECT_FALSE(ReplaceField(text, 5, "123"));
  EXPECT_FALSE(ReplaceField(text, 8, "1"));
  EXPECT_EQ(text, "000,001");
}

TEST(ReadDigits, ReadsOnlyDigitsInsideTheText) {
  EXPECT_EQ(ReadDigits("0250", 0, 4), 250);
  EXPECT_FALSE(ReadDigits("02a0", 0, 4));
  EXPECT_FALSE(ReadDigits("025", 0, 4));
  EXPECT_FALSE(ReadDigits("-25", 0, 3));
}

TEST(FieldList, ReadsAndWritesWellFormedValuesOnly) {
  constexpr FieldList format{3, 3, true};
  EXPECT_EQ(format.Length(), 11u);
  std::string text = "001,002,003";
  EXPECT_EQ(ReadField(format, text, 2), 3);
  EXPECT_FALSE(ReadField(format, text, 3));
  EXPECT_FALSE(ReadField(format, text, -1));
  EXPECT_TRUE(WriteField(format, text, 1, 999));
  EXPECT_EQ(text, "001,999,003");
  EXPECT_FALSE(WriteField(format, text, 1, 1000));  // does not fit three digits
  EXPECT_EQ(text, "001,999,003");

  // The semicolon and 0x2 texts have the right length of 11, so they pass the length test and fail
  // on a separator or a digit. Field 0 is readable by itself in all but the empty text, which
  // shows that one bad field spoils the whole value.
  for (std::string bad : {"001,002", "001,002,0030", "001;002;003", "001,0x2,003", ""}) {
    EXPECT_FALSE(IsWellFormed(format, bad)) << bad;
    EXPECT_FALSE(ReadField(format, bad, 0)) << bad;
    const std::string before = bad;
    EXPECT_FALSE(WriteField(format, bad, 0, 5)) << bad;
    EXPECT_EQ(bad, before);
  }
}

}  // namespace
}  // namespace skirmish::profile

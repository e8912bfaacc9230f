// The fixed-field profile strings: lengths, field positions, in-place writes, refusals.
#include <gtest/gtest.h>

#include "profile/appearance.h"
#include "profile/class_levels.h"
#include "profile/colour_string.h"
#include "profile/gear_inventory.h"
#include "profile/gear_string.h"
#include "profile/heroes_string.h"
#include "profile/materials_inventory.h"
#include "profile/place_levels.h"
#include "profile/player_classes.h"
#include "profile/skills_inventory.h"
#include "profile/skills_string.h"
#include "profile/starting_profile.h"

namespace skirmish::profile {
namespace {

// One profile string format with a valid example of it; the FieldFormats tests run once for each
// such row.
struct FormatCase {
  const char* name;
  FieldList format;
  std::size_t length;
  std::string starting;
  int highest;  // the largest value of a field
};

class FieldFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FieldFormats, StartingValueIsWellFormedAndHasTheFormatsLength) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(c.format.Length(), c.length);
  EXPECT_EQ(c.starting.size(), c.length);
  EXPECT_TRUE(IsWellFormed(c.format, c.starting));
}

// Writes the largest value at both ends, where a wrong offset or an unpadded number would shift
// the text or spill over a separator.
TEST_P(FieldFormats, EditsOfFirstAndLastFieldKeepLengthAndSeparators) {
  const FormatCase& c = GetParam();
  std::string text = c.starting;
  const int last = c.format.count - 1;
  ASSERT_TRUE(WriteField(c.format, text, 0, c.highest));
  ASSERT_TRUE(WriteField(c.format, text, last, c.highest));
  EXPECT_EQ(text.size(), c.length);
  EXPECT_TRUE(IsWellFormed(c.format, text));
  EXPECT_EQ(ReadField(c.format, text, 0), c.highest);
  EXPECT_EQ(ReadField(c.format, text, last), c.highest);
  // The fields between are untouched.
  EXPECT_EQ(
      text.substr(c.format.Position(1), c.format.Position(last) - c.format.Position(1)),
      c.starting.substr(c.format.Position(1), c.format.Position(last) - c.format.Position(1)));
}

// Only the last character is cut, so field 0 is still whole. It is refused all the same, because
// the entire string must fit the format, and a refused write leaves the text alone.
TEST_P(FieldFormats, AShortenedValueIsRefused) {
  const FormatCase& c = GetParam();
  std::string text = c.starting.substr(0, c.length - 1);
  EXPECT_FALSE(ReadField(c.format, text, 0));
  EXPECT_FALSE(WriteField(c.format, text, 0, 1));
  EXPECT_EQ(text, c.starting.substr(0, c.length - 1));
}

// The lengths follow from count and width plus separators: six fields of three digits and five
// commas make 23, and 72 materials of three digits with 71 commas make 287. Heroes have no
// separator, so 24 flags take 24 characters.
INSTANTIATE_TEST_SUITE_P(
    ProfileStrings, FieldFormats,
    ::testing::Values(
        FormatCase{"gear", kGearStringFormat, 23, std::string(starting::kGear), 60},
        FormatCase{"skills", kSkillsStringFormat, 23, "001,002,003,000,000,000", 108},
        FormatCase{"gear_inventory", kGearInventoryFormat, 119, starting::HelmetsInventory(), 2},
        FormatCase{"skills_inventory", kSkillsInventoryFormat, 215, starting::SkillsInventory(), 1},
        FormatCase{"materials", kMaterialsInventoryFormat, 287, starting::MaterialsInventory(),
                   999},
        FormatCase{"heroes", kHeroesStringFormat, 24, std::string(starting::kHeros), 1},
        FormatCase{"place_levels", kPlaceLevelsFormat, 7, std::string(starting::kPlaceLevels), 6}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(GearString, SlotsInOrder) {
  const std::string gear = "000,001,000,001,001,000";
  EXPECT_EQ(ReadGearItem(gear, GearSlot::Helmet), 0);
  EXPECT_EQ(ReadGearItem(gear, GearSlot::Armour), 1);
  EXPECT_EQ(ReadGearItem(gear, GearSlot::Weapon), 1);
  EXPECT_EQ(ReadGearItem(gear, GearSlot::Trinket), 0);
}

// Slot 3 is the third field, and 40 is padded to 040 to keep the width. Slots 0 and 7 lie just
// outside the six.
TEST(SkillsString, SlotsCountFromOne) {
  std::string skills = "001,002,003,000,000,000";
  ASSERT_TRUE(WriteSkillInSlot(skills, 3, 40));
  EXPECT_EQ(skills, "001,002,040,000,000,000");
  EXPECT_EQ(ReadSkillInSlot(skills, 1), 1);
  EXPECT_FALSE(ReadSkillInSlot(skills, 0));
  EXPECT_FALSE(WriteSkillInSlot(skills, 7, 1));
}

TEST(Inventories, IdsCountFromOne) {
  std::string helmets = starting::HelmetsInventory();
  EXPECT_EQ(ReadGearState(helmets, 1), GearState::RecipeOwned);
  EXPECT_EQ(ReadGearState(helmets, 60), GearState::NotOwned);
  EXPECT_FALSE(ReadGearState(helmets, 61));
  ASSERT_TRUE(WriteGearState(helmets, 60, GearState::Crafted));
  // One-digit fields with commas put id n at 2(n - 1), so item 60 is the character at 118, the
  // last one.
  EXPECT_EQ(helmets.substr(118), "2");

  std::string skills = starting::SkillsInventory();
  // Skill 18 is the last starter skill of class 6, and 19 is the first that a new account lacks.
  EXPECT_EQ(IsSkillOwned(skills, 18), true);
  EXPECT_EQ(IsSkillOwned(skills, 19), false);
  ASSERT_TRUE(WriteSkillOwned(skills, 19, true));
  // Skill 19 stands at 2 * 18 = 36.
  EXPECT_EQ(skills[36], '1');

  std::string materials = starting::MaterialsInventory();
  ASSERT_TRUE(WriteMaterialAmount(materials, 72, 1500));  // stops at 999
  EXPECT_EQ(ReadMaterialAmount(materials, 72), 999);
  // A negative amount stops at 0, and the write still succeeds.
  ASSERT_TRUE(WriteMaterialAmount(materials, 1, -3));
  EXPECT_EQ(ReadMaterialAmount(materials, 1), 0);

  std::string heroes(starting::kHeros);
  ASSERT_TRUE(WriteHeroBeaten(heroes, 24, true));
  // Without separators hero n stands at n - 1, so the 24th is the final character.
  EXPECT_EQ(heroes, "000000000000000000000001");

  std::string places(starting::kPlaceLevels);
  ASSERT_TRUE(WritePlaceLevel(places, Place::Forest, 6));
  EXPECT_EQ(places, "0,0,0,6");
  // Unlike material amounts, a place level above 6 is refused rather than clamped.
  EXPECT_FALSE(WritePlaceLevel(places, Place::Mine, 7));
  EXPECT_EQ(ReadPlaceLevel(places, Place::Forest), 6);
}

// The 7 leaves length and separators intact, so it is the value itself that gets refused.
TEST(GearInventory, ADigitThatIsNoStateIsNotRead) {
  std::string inventory = starting::TrinketsInventory();
  inventory[0] = '7';
  EXPECT_FALSE(ReadGearState(inventory, 1));
}

TEST(ClassLevels, NewAccountsHaveLevelOneInEveryClass) {
  EXPECT_EQ(starting::ClassLevels(3), "0001,0001,0001,0001,0001,0001,3");
  EXPECT_EQ(starting::ClassLevels(6), "0001,0001,0001,0001,0001,0001,6");
  // Class 0 doesn't exist, so the new account falls back to class 1.
  EXPECT_EQ(starting::ClassLevels(0), "0001,0001,0001,0001,0001,0001,1");
}

// Classes 3 and 4 stand at 5 * 2 = 10 and 5 * 3 = 15. The switch touches position 30 alone, and
// the refused class 7 leaves the string as the previous write left it.
TEST(ClassLevels, SwitchingClassChangesOnlyTheLastCharacter) {
  std::string levels = "0001,0001,0250,1000,0001,0001,3";
  EXPECT_EQ(ReadClassLevel(levels, 3), 250);
  EXPECT_EQ(ReadClassLevel(levels, 4), 1000);
  EXPECT_EQ(ReadCurrentClass(levels), 3);
  ASSERT_TRUE(WriteCurrentClass(levels, 6));
  EXPECT_EQ(levels, "0001,0001,0250,1000,0001,0001,6");
  EXPECT_FALSE(WriteCurrentClass(levels, 7));
  EXPECT_EQ(levels, "0001,0001,0250,1000,0001,0001,6");
}

TEST(ClassLevels, LevelsStopAtOneThousand) {
  std::string levels = starting::ClassLevels(1);
  // Above the limit the write still reports success but stores 1000, so the caller can't tell from
  // the result that the level was cut.
  ASSERT_TRUE(WriteClassLevel(levels, 1, 1001));
  ASSERT_TRUE(WriteClassLevel(levels, 6, 20));
  EXPECT_EQ(levels, "1000,0001,0001,0001,0001,0020,1");
}

// The cases in turn: a class digit of 0, a missing class digit, a missing last comma, and a good
// string asked for class 0.
TEST(ClassLevels, GarbledOrUnknownClassIsNotRead) {
  EXPECT_FALSE(ReadCurrentClass("0001,0001,0001,0001,0001,0001,0"));
  EXPECT_FALSE(ReadCurrentClass("0001,0001,0001,0001,0001,0001,"));
  EXPECT_FALSE(ReadClassLevel("0001,0001,0001,0001,0001,00011", 1));
  EXPECT_FALSE(ReadClassLevel("0001,0001,0001,0001,0001,0001,1", 0));
  // A current class of 0 spoils only ReadCurrentClass; the levels need just some digit at the end.
  EXPECT_EQ(ReadClassLevel("0001,0001,0001,0001,0001,0001,0", 2), 1);  // levels still read
}

TEST(ColourString, ReadsDigitsAndMakesOnlyInRangeChoices) {
  EXPECT_EQ(ReadColourString("2563"), (ColourChoice{2, 5, 6, 3}));
  EXPECT_EQ(ReadColourString("1090"), (ColourChoice{1, 0, 9, 0}));  // readers test ranges
  EXPECT_FALSE(ReadColourString("111"));
  EXPECT_FALSE(ReadColourString("11a1"));
  EXPECT_EQ(MakeColourString({1, 1, 1, 1}), "1111");
  EXPECT_EQ(MakeColourString({2, 6, 4, 3}), "2643");
  // Each choice lies outside its own range, gender 0 below and the others above, so all four
  // become 1.
  EXPECT_EQ(MakeColourString({0, 7, 12, 4}), "1111");
}

TEST(PlayerClasses, NamesAndStarterSkills) {
  EXPECT_EQ(ClassName(1), "Assassin");
  EXPECT_EQ(ClassName(5), "Necromancer");
  EXPECT_EQ(ClassName(7), "");
  // Class k starts with skills 3k - 2 to 3k, so class 3 has 7, 8 and 9, followed by three empty
  // slots.
  const char* skills[] = {"001,002,003,000,000,000", "004,005,006,000,000,000",
                          "007,008,009,000,000,000", "010,011,012,000,000,000",
                          "013,014,015,000,000,000", "016,017,018,000,000,000"};
  for (int k = 1; k <= kClassCount; ++k) EXPECT_EQ(StarterSkillsString(k), skills[k - 1]) << k;
}

// Probes the numbers just outside the palettes, where the lookup must give nothing instead of
// reading past the table.
TEST(Appearance, PaletteAndBodySprites) {
  EXPECT_EQ(EyeOrHairColour(2), (engine::Color{0.4f, 1.0f, 0.33f, 1.0f}));
  EXPECT_EQ(EyeOrHairColour(6), (engine::Color{1.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(EyeOrHairColour(0));
  EXPECT_FALSE(EyeOrHairColour(7));
  EXPECT_EQ(SkinTone(3), (engine::Color{0.24f, 0.16f, 0.0f, 1.0f}));
  EXPECT_FALSE(SkinTone(4));
  EXPECT_EQ(BodySpritePath(BodyPart::BackHair, 1), "Sets/Empty");
  EXPECT_EQ(BodySpritePath(BodyPart::BackHair, 2), "Nude/HairBackFemale");
  EXPECT_EQ(BodySpritePath(BodyPart::LeftLeg, 2), "Nude/NudeLegLeftFemale");
  // Any gender other than 2 gets the male sprites, even 0, which is no valid gender.
  EXPECT_EQ(BodySpritePath(BodyPart::Head, 0), "Nude/NudeHead");
}

}  // namespace
}  // namespace skirmish::profile

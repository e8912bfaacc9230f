/*
 * Holds the registration upload to exact text. One test compares the whole request for a default
 * character, one changes class and look, one runs values through the mirrored-value check, and the
 * last reads a character from an in-memory store. The helpers spell out the long inventories
 * without calling the production builders, so a mistake there cannot hide on both sides.
 */
#include "profile/initial_profile.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::profile {
namespace {

// `first` is the state digit of item 1; items 2 to 60 get 0, giving 60 digits and 59 commas.
std::string GearInventory(char first) {
  std::string text(1, first);
  for (int id = 2; id <= 60; ++id) text += ",0";
  return text;
}

std::string SkillsOwnedUpTo18() {
  std::string text;
  // Ids 1 to 18 get 1 and the other 90 get 0. The right operand is a std::string, which makes +
  // join text.
  for (int id = 1; id <= 108; ++id) text += (id > 1 ? "," : "") + std::string(id <= 18 ? "1" : "0");
  return text;
}

// 72 three-digit fields and 71 commas make 287 characters.
std::string Materials() {
  std::string text = "000";
  for (int id = 2; id <= 72; ++id) text += ",000";
  return text;
}

// Without arguments this is class 1 with the default colours, which are written as "1111".
InitialProfile NewAccount(int playerClass = 1, ColourChoice colour = {}) {
  InitialProfile profile;
  profile.playerName = "Ann";
  profile.password = "pw";
  profile.character.colour = colour;
  profile.character.playerClass = playerClass;
  profile.creationStamp = "14/6/2023 10:30:5";
  return profile;
}

TEST(InitialProfile, TwentySevenSectionsInOrderWithTheStartingValues) {
  const std::vector<engine::FormSection> expected = {
      {"ThingPost", "All"},
      {"NamePost", "Ann"},
      {"PasswordPost", "pw"},
      {"HoursChest4", "14/6/2023 10:30:5"},
      {"DailyChest10", "14/6/2023 10:30:5"},
      {"TimeBossFight", "14/6/2023 10:30:5"},
      {"GoldPost", "100"},
      {"GemsPost", "0"},
      {"HerosPost", "000000000000000000000000"},
      {"ExpPost", "0"},
      {"LevelPost", "1"},
      {"ColorsPost", "1111"},
      {"StatsPost", "005,005,005,005,005,010,001,001"},
      {"SkillsPost", "001,002,003,000,000,000"},
      {"PlacelevelsPost", "0,0,0,0"},
      {"FiledsPost", "1,0,0,0,0,0,0,0,0"},
      {"CrownsPost", "0"},
      {"GearPost", "000,001,000,001,001,000"},
      {"ClaseslevelsPost", "0001,0001,0001,0001,0001,0001,1"},
      {"InventoryhelmetsPost", GearInventory('1')},
      {"InventoryarmorsPost", GearInventory('2')},
      {"InventoryarmsPost", GearInventory('1')},
      {"InventorylegsPost", GearInventory('2')},
      {"InventoryweaponsPost", GearInventory('2')},
      {"InventorytrinketsPost", GearInventory('0')},
      {"InventoryskillsPost", SkillsOwnedUpTo18()},
      {"InventorymaterialsPost", Materials()},
  };
  const ServerRequest request = InitialProfileRequest(NewAccount());
  EXPECT_EQ(request.path, "PlayerData.php");
  EXPECT_EQ(request.method, engine::HttpMethod::Post);
  // Stops the test on a wrong count, before the loop indexes the sections.
  ASSERT_EQ(request.sections.size(), 27u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(request.sections[i], expected[i]) << "section " << i + 1;
  }
}

TEST(InitialProfile, ClassAndLookShapeTheirSections) {
  // Indexes 11, 13 and 18 are ColorsPost, SkillsPost and ClaseslevelsPost. Starter skills go in
  // threes per class: class 6 ends at 6 * 3 = 18 and so has 16, 17 and 18, and class 3 has 7, 8
  // and 9. The class levels end with the class itself.
  const auto sections = InitialProfileSections(NewAccount(6, {2, 3, 4, 2}));
  EXPECT_EQ(sections[11].value, "2342");
  EXPECT_EQ(sections[13].value, "016,017,018,000,000,000");
  EXPECT_EQ(sections[18].value, "0001,0001,0001,0001,0001,0001,6");
  const auto mage = InitialProfileSections(NewAccount(3));
  EXPECT_EQ(mage[13].value, "007,008,009,000,000,000");
  EXPECT_EQ(mage[18].value, "0001,0001,0001,0001,0001,0001,3");
}

TEST(InitialProfile, EveryMirroredValueIsInItsOwnFormat) {
  // Sections that carry a mirrored key, by section position.
  const struct {
    // Counted from 0. ThingPost, NamePost, PasswordPost, TimeBossFight and FiledsPost (0, 1, 2, 5
    // and 15) have no entry.
    std::size_t index;
    std::string_view key;
  } carried[] = {{3, keys::kHoursChest4},
                 {4, keys::kDailyChest10},
                 {6, keys::kGold},
                 {7, keys::kGems},
                 {8, keys::kHeros},
                 {9, keys::kExp},
                 {10, keys::kLevel},
                 {11, keys::kColor},
                 {12, keys::kStats},
                 {13, keys::kSkills},
                 {14, keys::kPlaceLevels},
                 {16, keys::kCrowns},
                 {17, keys::kGear},
                 {18, keys::kClasesLevels},
                 {19, keys::kInventoryGearHelmets},
                 {20, keys::kInventoryGearArmors},
                 {21, keys::kInventoryGearArms},
                 {22, keys::kInventoryGearLegs},
                 {23, keys::kInventoryGearWeapons},
                 {24, keys::kInventoryGearTrinkets},
                 {25, keys::kInventorySkills},
                 {26, keys::kInventoryMaterials}};
  const auto sections = InitialProfileSections(NewAccount(4));
  for (const auto& c : carried) {
    EXPECT_TRUE(IsValidMirroredValue(c.key, sections[c.index].value)) << c.key;
  }
}

TEST(NewCharacter, ClassZeroIsWrittenBackAsOne) {
  auto prefs = engine::Prefs::InMemory();
  testing::MemoryCredentialStore credentials;
  ProfileStore store(*prefs, credentials);
  store.SetInt(keys::kPlayerGender, 2);
  store.SetInt(keys::kEyesColor, 5);
  store.SetInt(keys::kHairColor, 6);
  store.SetInt(keys::kSkinColor, 3);
  // The class key has not been set up to here. The read itself must put 1 in the store, so the
  // store is checked after it.
  const NewCharacter character = ReadNewCharacter(store);
  EXPECT_EQ(store.GetInt(keys::kPlayerClass), 1);
  EXPECT_EQ(character.playerClass, 1);
  // Four different numbers pin the order of the digits: gender, eyes, hair, skin.
  EXPECT_EQ(MakeColourString(character.colour), "2563");
}

}  // namespace
}  // namespace skirmish::profile

/*
 * Checks the reading of profile replies against complete, valid samples and against copies of them
 * with one thing broken. The download tests share a sample of 22 parts and a store in memory, so
 * they can also check what reaches the store and in how many commits. The remaining tests call the
 * parsers directly, with no store.
 */
#include "profile/profile_read.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/starting_profile.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::profile {
namespace {

// A download as the server sends it, with one value replaced when asked.
std::vector<std::string> Parts() {
  // The order is that of the mirrored keys, and the tests below replace parts by position: 2 is
  // the gold, 5 the stats, 18 the materials, 19 the first date. Part 5 also holds "-12" and "0-5",
  // so both ways of writing a negative number must be accepted.
  return {"35",
          "4",
          "1250",
          "7",
          "2563",
          "009,-12,0-5,009,009,014,004,004",
          "001,002,040,000,000,000",
          "1,0,3,6",
          "000,001,000,001,001,000",
          "41",
          "0004,0001,0250,0001,0001,1000,3",
          starting::HelmetsInventory(),
          starting::ArmorsInventory(),
          starting::ArmsInventory(),
          starting::LegsInventory(),
          starting::WeaponsInventory(),
          starting::TrinketsInventory(),
          starting::SkillsInventory(),
          starting::MaterialsInventory(),
          "14/6/2023 10:30:5",
          "1/1/2024 0:0:0",
          "000000000000000000000101"};
}

std::string Join(const std::vector<std::string>& parts) {
  std::string reply;
  // The bar goes before each part but the first, so 22 parts get 21 bars.
  for (std::size_t i = 0; i < parts.size(); ++i) reply += (i > 0 ? "|" : "") + parts[i];
  return reply;
}

class ProfileDownloadTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  testing::MemoryCredentialStore credentials;
  // Built from the two members above, so it has to be declared after them.
  ProfileStore store{*prefs, credentials};
};

TEST_F(ProfileDownloadTest, StoresAllTwentyTwoValuesUnderTheirKeys) {
  const auto download = ParseProfileDownload(Join(Parts()));
  ASSERT_TRUE(download);
  StoreProfileDownload(store, *download);
  const auto parts = Parts();
  for (std::size_t i = 0; i < keys::kMirroredKeys.size(); ++i) {
    EXPECT_EQ(store.GetString(keys::kMirroredKeys[i]), parts[i]) << keys::kMirroredKeys[i];
  }
  // All 22 in one transaction, already on disk.
  EXPECT_EQ(prefs->CommitCount(), 1u);
  EXPECT_FALSE(prefs->HasPendingWrites());
}

TEST_F(ProfileDownloadTest, AShortOrGarbledReplyIsRejectedWhole) {
  // Changes one part, counted from 0, of an otherwise valid reply, so a rejection can only come
  // from that part.
  auto withPart = [](std::size_t index, std::string value) {
    auto parts = Parts();
    parts[index] = std::move(value);
    return Join(parts);
  };
  auto shortened = Parts();
  shortened.pop_back();
  // The first two have no bar at all and fail at the first part. Of the cases without a note, part
  // 10 lacks its seventh number, part 19 has dashes in its date, and part 18 has lost its first
  // four characters.
  const std::string cases[] = {
      "",
      "<html><body>502 Bad Gateway</body></html>",
      Join(shortened),                             // 21 parts
      Join(Parts()) + "|",                         // a 23rd part
      withPart(21, "000000000000000000000101|x"),  // a "|" in the last part
      withPart(5, "009,009,009,009,009,014,004"),  // stats cut short
      withPart(2, "12a"),                          // gold not a number
      withPart(2, ""),                             // gold empty
      withPart(10, "0004,0001,0250,0001,0001,1000"),
      withPart(19, "14-6-2023 10:30:5"),
      withPart(18, starting::MaterialsInventory().substr(4)),
  };
  for (const std::string& reply : cases) {
    EXPECT_FALSE(ParseProfileDownload(reply)) << reply.substr(0, 80);
  }
}

TEST_F(ProfileDownloadTest, ARejectedReplyLeavesTheStoredProfile) {
  store.SetString(keys::kGold, "900");
  const auto download = ParseProfileDownload("100|garbage");
  // The parser must return nothing here, as the second part has no bar after it; the check also
  // keeps an empty result from being dereferenced.
  if (download) StoreProfileDownload(store, *download);
  EXPECT_EQ(store.GetString(keys::kGold), "900");
}

TEST(ProfileValue, OneValueReadsAreCheckedAgainstTheirKey) {
  EXPECT_EQ(ParseProfileValue(keys::kInventoryMaterials, starting::MaterialsInventory()),
            starting::MaterialsInventory());
  // Well-formed numbers, but too few of them: the check covers the length of the list as well as
  // its characters.
  EXPECT_FALSE(ParseProfileValue(keys::kInventoryMaterials, "000,001"));
  EXPECT_FALSE(ParseProfileValue(keys::kInventoryMaterials, ""));
  EXPECT_FALSE(ParseProfileValue("Shop", "anything"));  // not a mirrored key
}

TEST(DecimalText, ReadsOnlyPlainDigits) {
  EXPECT_EQ(ParseDecimalText("0"), 0);
  EXPECT_EQ(ParseDecimalText("999999999"), 999999999);
  EXPECT_EQ(ParseDecimalText("123456789012345678"), 123456789012345678);
  // The last one has 19 digits and would still fit in 64 bits, yet it must be refused, while the
  // 18 digits above are read.
  for (const char* bad : {"", "-1", "+1", "1 ", " 1", "1e3", "12a", "1234567890123456789"}) {
    EXPECT_FALSE(ParseDecimalText(bad)) << bad;
  }
}

TEST(RaidStatsReply, ReadsTimeDamageAndFlag) {
  const auto stats = ParseRaidStats("5/3/2024 18:4:9,12345,1");
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->lastFight, "5/3/2024 18:4:9");
  EXPECT_EQ(stats->damage, 12345);
  EXPECT_TRUE(stats->rewardWaiting);
  // No damage and no reward is a valid reply, not a missing one.
  EXPECT_FALSE(ParseRaidStats("5/3/2024 18:4:9,0,0")->rewardWaiting);
  // In turn: one comma only, an empty damage, a date without a time, a flag other than 0 or 1, a
  // negative damage, and a lone comma at the very start.
  for (const char* bad : {"", "5/3/2024 18:4:9,12345", "5/3/2024 18:4:9,,1", "5/3/2024,12345,1",
                          "5/3/2024 18:4:9,12345,2", "5/3/2024 18:4:9,-5,1", ",1"}) {
    EXPECT_FALSE(ParseRaidStats(bad)) << bad;
  }
}

}  // namespace
}  // namespace skirmish::profile

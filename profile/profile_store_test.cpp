/*
 * Checks ProfileStore over an in-memory preferences store and an in-memory credential store. The
 * fixture is built anew for each test and keeps both backing stores in reach, so a test can write
 * through the store and then look at where the value landed.
 */
#include "profile/profile_store.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/prefs.h"
#include "profile/profile_keys.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::profile {
namespace {

class ProfileStoreTest : public ::testing::Test {
 protected:
  // The two backing stores stand before the store because members are initialised in declaration
  // order and it is built from them.
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  testing::MemoryCredentialStore credentials;
  ProfileStore store{*prefs, credentials};
};

TEST_F(ProfileStoreTest, KeysNeverWrittenReadEmptyOrZero) {
  EXPECT_EQ(store.GetString(keys::kGear), "");
  EXPECT_EQ(store.GetInt(keys::kSlotSkill), 0);
  EXPECT_EQ(store.GetString(keys::kPlayerPassword), "");
  EXPECT_FALSE(store.HasKey(keys::kPlayerName));
  EXPECT_FALSE(store.HasKey(keys::kPlayerPassword));
}

TEST_F(ProfileStoreTest, WritesReadBackAtOnce) {
  store.SetString(keys::kGear, "000,001,000,001,001,000");
  store.SetInt(keys::kAudioVolume, 1);
  EXPECT_EQ(store.GetString(keys::kGear), "000,001,000,001,001,000");
  EXPECT_EQ(store.GetInt(keys::kAudioVolume), 1);
  EXPECT_TRUE(store.HasKey(keys::kGear));
}

TEST_F(ProfileStoreTest, ThePasswordLivesOnlyInTheCredentialStore) {
  store.SetString(keys::kPlayerName, "Ann");
  store.SetString(keys::kPlayerPassword, "s3cret|/,");
  EXPECT_EQ(store.GetString(keys::kPlayerPassword), "s3cret|/,");
  EXPECT_TRUE(store.HasKey(keys::kPlayerPassword));
  EXPECT_EQ(credentials.Read(keys::kPlayerPassword), "s3cret|/,");
  EXPECT_FALSE(prefs->HasKey(keys::kPlayerPassword));
  // Searches the text of every entry, so a password kept under some other key would fail too.
  for (const auto& entry : prefs->Entries())
    EXPECT_EQ(entry.text.find("s3cret"), std::string::npos);
  EXPECT_FALSE(store.SetInt(keys::kPlayerPassword, 5));
  EXPECT_FALSE(prefs->HasKey(keys::kPlayerPassword));
  engine::Prefs::IntKey held = store.HoldInt(keys::kPlayerPassword);
  EXPECT_FALSE(held);
  // Setting through the empty key must neither create a plain entry nor change the stored
  // password.
  held.Set(5);
  EXPECT_FALSE(prefs->HasKey(keys::kPlayerPassword));
  EXPECT_EQ(store.GetString(keys::kPlayerPassword), "s3cret|/,");
}

TEST(ProfileKeys, SixtyFourDistinctKeysAndTwentyTwoMirrored) {
  // A set counts equal names once, so two keys sharing a name would lower the total.
  std::set<std::string_view> names;
  for (const auto& key : keys::AllKeys()) names.insert(key.name);
  EXPECT_EQ(names.size(), 64u);
  for (std::string_view mirrored : keys::kMirroredKeys) EXPECT_TRUE(names.count(mirrored));
  EXPECT_EQ(
      std::set<std::string_view>(keys::kMirroredKeys.begin(), keys::kMirroredKeys.end()).size(),
      22u);
}

}  // namespace
}  // namespace skirmish::profile

#include "server/account_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace skirmish::server {
namespace {

// A database written before names were unique regardless of case: two accounts whose names fold
// alike. Opening it must keep both, and make every later registration case-blind.
TEST(AccountStore, ADatabaseFromBeforeFoldedNamesIsFoldedWhenOpened) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("skirmish_store_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "old.db").string();
  std::filesystem::remove(path);
  { AccountStore fresh(path); }
  // The same tables as they were: without the folded names.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "DROP INDEX accounts_by_key; ALTER TABLE accounts DROP COLUMN name_key;"
                         "DROP TABLE sessions;"
                         "INSERT INTO accounts (name) VALUES ('Ann'), ('ann');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);

  for (int open = 0; open < 2; ++open) {  // and again, once folded
    AccountStore store(path);
    EXPECT_TRUE(store.FindLogin("Ann").has_value());
    EXPECT_TRUE(store.FindLogin("ann").has_value());
    EXPECT_TRUE(store.NameLike("ANN").has_value());
    EXPECT_FALSE(store.CreateAccount("aNN", "hash", {}));
    const std::string name = "Bo" + std::to_string(open);
    EXPECT_TRUE(store.CreateAccount(name, "hash", {}));
    EXPECT_FALSE(store.CreateAccount("BO" + std::to_string(open), "hash", {}));
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

// The damage a fight counts is never more than the boss has left, however much the report says
// and one fight of the stored stats could deal.
TEST(AccountStore, ARaidFightCountsNoMoreThanTheBossHasLeft) {
  AccountStore store("");
  const std::string stats = "010,200,010,200,010,010,001,001";
  ASSERT_TRUE(store.CreateAccount("Ann", "hash", {{{FindProfileField("Stats"), stats}}}));
  store.LowerBossLife(1000, "Leviathan", 10000000, 7, 300);
  const auto fight = store.RecordRaidFight("Ann", 1000, "Leviathan", 10000000, 7,
                                           {5000, "1/1/2026 1:1:1", "session"});
  EXPECT_EQ(fight.result, AccountStore::RaidFightOutcome::Result::Taken);
  EXPECT_EQ(fight.taken, 300);
  EXPECT_EQ(store.RaidStats("Ann"), "1/1/2026 1:1:1,300,1");
}

// A database from before raids were counted one by one gains the columns that tell them apart;
// a reward it armed under the old rules belongs to no raid and waits no more.
TEST(AccountStore, ADatabaseFromBeforeCountedRaidsGainsThemWhenOpened) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("skirmish_store_raid_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "old.db").string();
  std::filesystem::remove(path);
  { AccountStore fresh(path); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "ALTER TABLE accounts DROP COLUMN raid_week;"
                         "ALTER TABLE accounts DROP COLUMN raid_fight_at;"
                         "INSERT INTO accounts (name, name_key, stats, time_boss_fight, "
                         "raid_damage, raid_reward) VALUES ('Ann', 'ann', "
                         "'005,005,005,005,005,010,001,001', '1/1/2026 1:1:1', 77, 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  {
    AccountStore store(path);
    store.Raid(1000, "Leviathan", 10000000, 7);
    EXPECT_EQ(store.RaidStats("Ann"), "1/1/2026 1:1:1,0,0");
    EXPECT_EQ(store.ClaimRaidReward("Ann"), AccountStore::Claim::NothingWaits);
    EXPECT_EQ(store
                  .RecordRaidFight("Ann", 1000, "Leviathan", 10000000, 7,
                                   {40, "2/1/2026 1:1:1", "session"})
                  .taken,
              40);
    EXPECT_EQ(store.RaidStats("Ann"), "2/1/2026 1:1:1,40,1");
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace skirmish::server

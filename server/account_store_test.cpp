#include "server/account_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/scratch_folder.h"

namespace skirmish::server {
namespace {

// A fresh database file in a scratch folder, removed with it; `sql` then runs on it, to make it
// what an older server left.
class OldDatabase {
 public:
  OldDatabase(const std::string& name, const char* sql)
      : scratch_("skirmish-store-" + name), path_((scratch_ / "old.db").string()) {
    { AccountStore fresh(path_); }
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  const std::string& path() const { return path_; }

 private:
  engine::testing::ScratchFolder scratch_;
  std::string path_;
};

// A database written before names were unique by their look-alike key: two accounts whose names
// fold alike. Opening it must keep both, and make every later registration blind to case and to
// look-alike letters.
TEST(AccountStore, ADatabaseFromBeforeFoldedNamesIsFoldedWhenOpened) {
  // The same tables as they were: without the folded names.
  const OldDatabase old("folded",
                        "DROP INDEX accounts_by_key; ALTER TABLE accounts DROP COLUMN name_key;"
                        "DROP TABLE sessions; PRAGMA user_version = 0;"
                        "INSERT INTO accounts (name) VALUES ('Ann'), ('ann');");
  for (int open = 0; open < 2; ++open) {  // and again, once folded
    AccountStore store(old.path());
    EXPECT_TRUE(store.FindLogin("Ann").has_value());
    EXPECT_TRUE(store.FindLogin("ann").has_value());
    EXPECT_TRUE(store.NameLike("ANN").has_value());
    EXPECT_FALSE(store.CreateAccount("aNN", "hash", {}));
    EXPECT_FALSE(store.CreateAccount("\xD0\x90nn", "hash", {}));  // a Cyrillic А: a look-alike
    const std::string name = "Bo" + std::to_string(open);
    EXPECT_TRUE(store.CreateAccount(name, "hash", {}));
    EXPECT_FALSE(store.CreateAccount("BO" + std::to_string(open), "hash", {}));
  }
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
  const OldDatabase old("raid",
                        "ALTER TABLE accounts DROP COLUMN raid_week;"
                        "ALTER TABLE accounts DROP COLUMN raid_fight_at;"
                        "INSERT INTO accounts (name, name_key, stats, time_boss_fight, "
                        "raid_damage, raid_reward) VALUES ('Ann', 'ann', "
                        "'005,005,005,005,005,010,001,001', '1/1/2026 1:1:1', 77, 1);");
  {
    AccountStore store(old.path());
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
}

// However closely commits follow each other, the checkpoint gets the writers' turn between two of
// them once the log is long, so the log starts again from its beginning instead of growing: a
// commit then overwrites what the disk has already allocated, where a sync is cheaper. Every
// writer's last value is stored.
TEST(AccountStore, TheLogStaysShortUnderBackToBackWrites) {
  struct Case {
    int writers;
    Durability durability;
  };
  for (const Case c : {Case{1, Durability::Normal}, Case{8, Durability::Full}}) {
    const engine::testing::ScratchFolder scratch("skirmish-log");
    const std::string path = (scratch / "accounts.db").string();
    constexpr int kWrites = 3000;  // one page each, three times the checkpoint's 1,000 pages
    const ProfileField* const gold[] = {FindProfileField("Gold")};
    {
      AccountStore store(path, c.durability);
      for (int w = 0; w < c.writers; ++w)
        ASSERT_TRUE(store.CreateAccount("W" + std::to_string(w), std::nullopt, {}));
      std::vector<std::thread> threads;
      for (int w = 0; w < c.writers; ++w) {
        threads.emplace_back([&, w] {
          for (int i = 1; i <= kWrites / c.writers; ++i) {
            const FieldValue value{gold[0], std::to_string(i)};
            store.Write("W" + std::to_string(w), {&value, 1});
          }
        });
      }
      for (auto& thread : threads) thread.join();
      const auto pages = std::filesystem::file_size(path + "-wal") / (4096 + 24);
      EXPECT_LE(pages, 1100u) << c.writers << " writers";
      for (int w = 0; w < c.writers; ++w) {
        const auto stored = store.Read("W" + std::to_string(w), gold);
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)[0], std::to_string(kWrites / c.writers)) << c.writers << " writers";
      }
    }
  }
}

}  // namespace
}  // namespace skirmish::server

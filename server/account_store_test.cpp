#include "server/account_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
    EXPECT_TRUE(store.NameTaken("ANN"));
    EXPECT_FALSE(store.CreateAccount("aNN", "hash", {}));
    const std::string name = "Bo" + std::to_string(open);
    EXPECT_TRUE(store.CreateAccount(name, "hash", {}));
    EXPECT_FALSE(store.CreateAccount("BO" + std::to_string(open), "hash", {}));
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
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
    const auto dir = std::filesystem::path(::testing::TempDir()) /
                     ("skirmish_log_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "accounts.db").string();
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
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
}

}  // namespace
}  // namespace skirmish::server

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
    EXPECT_TRUE(store.NameTaken("ANN"));
    EXPECT_FALSE(store.CreateAccount("aNN", "hash", {}));
    const std::string name = "Bo" + std::to_string(open);
    EXPECT_TRUE(store.CreateAccount(name, "hash", {}));
    EXPECT_FALSE(store.CreateAccount("BO" + std::to_string(open), "hash", {}));
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace skirmish::server

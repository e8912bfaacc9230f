#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PrefsFile : ::testing::Test {
  fs::path dir;
  fs::path file;
  void SetUp() override {
    std::string tmpl = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    file = dir / "prefs.sqlite3";
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST(Prefs, UnwrittenKeysAndKindsFollowTheLastWrite) {
  auto prefs = Prefs::InMemory();
  EXPECT_EQ(prefs->GetString("PlayerName"), "");
  EXPECT_EQ(prefs->GetInt("AudioVolume"), 0);
  EXPECT_FALSE(prefs->HasKey("PlayerName"));

  ASSERT_TRUE(prefs->SetInt("AudioVolume", 1));
  ASSERT_TRUE(prefs->SetString("Gold", "100"));
  EXPECT_EQ(prefs->GetInt("AudioVolume"), 1);
  EXPECT_EQ(prefs->GetString("AudioVolume"), "") << "an integer key read as text";
  EXPECT_EQ(prefs->GetString("Gold"), "100");
  EXPECT_EQ(prefs->GetInt("Gold"), 0) << "a text key read as an integer";

  // A later write of the other kind replaces the value and its kind.
  ASSERT_TRUE(prefs->SetString("AudioVolume", "loud"));
  EXPECT_EQ(prefs->GetString("AudioVolume"), "loud");
  EXPECT_EQ(prefs->GetInt("AudioVolume"), 0);

  // Keys are case-sensitive.
  ASSERT_TRUE(prefs->SetString("gold", "7"));
  EXPECT_EQ(prefs->GetString("Gold"), "100");
  EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"AudioVolume", "Gold", "gold"}));

  ASSERT_TRUE(prefs->DeleteKey("Gold"));
  EXPECT_FALSE(prefs->HasKey("Gold"));
  EXPECT_EQ(prefs->GetString("Gold"), "");
  EXPECT_TRUE(prefs->DeleteKey("NeverThere"));

  // An empty text is a written value, not an absent one.
  ASSERT_TRUE(prefs->SetString("CrownsAltered", ""));
  EXPECT_TRUE(prefs->HasKey("CrownsAltered"));
}

TEST_F(PrefsFile, EveryValueAndKeySurvivesAReopenByteForByte) {
  using namespace std::string_literals;
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"Empty", ""},
      {"Stats", "005,005,0-5,-12,005,010,001,001"},
      {"DailyChest10", "5/3/2021 7:4:9"},
      {"Unicode", "Zoë 🗡 Ærø"},
      {"Nul", "a\0b"s},
      {"NotUtf8", "\xff\xfe\x80"},
      {"Quotes", "x'); DROP TABLE prefs; --"},
      {"Long", std::string(200'000, 'q')},
      {"Key with\nnewline and 'quote'", "v"},
  };
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"Zero", 0},
      {"MinusOne", -1},
      {"Max", std::numeric_limits<int32_t>::max()},
      {"Min", std::numeric_limits<int32_t>::min()},
  };
  {
    auto prefs = Prefs::Open(file);
    for (const auto& [k, v] : texts) ASSERT_TRUE(prefs->SetString(k, v)) << k;
    for (const auto& [k, v] : ints) ASSERT_TRUE(prefs->SetInt(k, v)) << k;
  }
  auto prefs = Prefs::Open(file);
  for (const auto& [k, v] : texts) EXPECT_EQ(prefs->GetString(k), v) << k;
  for (const auto& [k, v] : ints) EXPECT_EQ(prefs->GetInt(k), v) << k;

  const std::vector<PrefEntry> entries = prefs->Entries();
  EXPECT_EQ(entries.size(), texts.size() + ints.size());
  for (const PrefEntry& e : entries) {
    if (e.key != "Min") continue;
    EXPECT_EQ(e.kind, PrefKind::Integer);
    EXPECT_EQ(e.number, std::numeric_limits<int32_t>::min());
  }
}

TEST_F(PrefsFile, FileUsesTheWriteAheadLog) {
  { Prefs::Open(file)->SetString("a", "b"); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST_F(PrefsFile, WriteSurvivesTheProcessKilledRightAfter) {
  { Prefs::Open(file)->SetString("Gold", "100"); }  // an older value to be replaced
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = Prefs::Open(file);
    bool ok = true;
    for (int i = 1; i <= 20; ++i) ok = prefs->SetInt("Counter", i) && ok;
    ok = prefs->SetString("Gold", "250") && ok;
    if (!ok) ::_exit(3);
    ::kill(::getpid(), SIGKILL);  // no destructor, no close, no flush
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto prefs = Prefs::Open(file);
  EXPECT_EQ(prefs->GetString("Gold"), "250");
  EXPECT_EQ(prefs->GetInt("Counter"), 20);
}

TEST_F(PrefsFile, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
  const std::string junk = "this is not a database, but somebody's notes\n";
  { std::ofstream(file, std::ios::binary) << junk; }
  EXPECT_THROW(Prefs::Open(file), PrefsError);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
  EXPECT_THROW(Prefs::Open(dir / "missing-folder" / "prefs.sqlite3"), PrefsError);
}

TEST_F(PrefsFile, AWriteThatCannotBeCommittedFailsAndKeepsTheOldValue) {
  auto prefs = Prefs::Open(file);
  ASSERT_TRUE(prefs->SetString("Gold", "100"));

  // Another connection holds the write lock past the store's busy wait.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(prefs->SetString("Gold", "999"));
  EXPECT_FALSE(prefs->SetInt("AudioVolume", 1));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(prefs->GetString("Gold"), "100");
  EXPECT_FALSE(prefs->HasKey("AudioVolume"));
  EXPECT_TRUE(prefs->SetString("Gold", "999")) << "works again once the lock is gone";
  EXPECT_EQ(Prefs::Open(file)->GetString("Gold"), "999");
}

}  // namespace
}  // namespace engine

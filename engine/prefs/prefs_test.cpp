#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/scratch_folder.h"
#include "engine/testing/sync_counting_vfs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PrefsFile : ::testing::Test {
  testing::ScratchFolder scratch{"prefs"};
  const fs::path& dir = scratch.path();
  const fs::path file = dir / "prefs.sqlite3";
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

// A key held once (a battle's damage counter, written at every hit) is the same value as the key
// read and written by name, whichever way it was last written.
TEST(Prefs, AHeldIntegerKeyIsTheKeyItself) {
  auto prefs = Prefs::InMemory();
  Prefs::IntKey held = prefs->HoldInt("RaidBattleDamage");
  ASSERT_TRUE(held);
  EXPECT_EQ(held.Get(), 0);
  EXPECT_FALSE(prefs->HasKey("RaidBattleDamage")) << "holding a key writes nothing";
  EXPECT_TRUE(prefs->Keys().empty());

  held.Set(12);
  EXPECT_EQ(prefs->GetInt("RaidBattleDamage"), 12);
  prefs->SetInt("RaidBattleDamage", 40);
  EXPECT_EQ(held.Get(), 40);
  EXPECT_EQ(prefs->HoldInt("RaidBattleDamage").Get(), 40);
  prefs->SetString("RaidBattleDamage", "lots");
  EXPECT_EQ(held.Get(), 0) << "a text key reads as an integer never written";
  held.Set(3);
  EXPECT_EQ(prefs->GetString("RaidBattleDamage"), "");
  EXPECT_EQ(prefs->GetInt("RaidBattleDamage"), 3);
  prefs->DeleteKey("RaidBattleDamage");
  EXPECT_EQ(held.Get(), 0);

  Prefs::IntKey none;
  EXPECT_FALSE(none);
  none.Set(5);
  EXPECT_EQ(none.Get(), 0);
}

TEST_F(PrefsFile, WritesThroughAHeldKeyCommitLikeAnyOther) {
  auto prefs = Prefs::Open(file);
  Prefs::IntKey held = prefs->HoldInt("RaidBattleDamage");
  for (int hit = 1; hit <= 500; ++hit) held.Set(held.Get() + 2);
  ASSERT_TRUE(prefs->Commit());
  EXPECT_EQ(Prefs::Open(file)->GetInt("RaidBattleDamage"), 1000);
  // Clean again after the commit, the next write is waiting again and reaches the file too.
  EXPECT_FALSE(prefs->HasPendingWrites());
  held.Set(7);
  EXPECT_TRUE(prefs->HasPendingWrites());
  ASSERT_TRUE(prefs->Commit());
  EXPECT_EQ(Prefs::Open(file)->GetInt("RaidBattleDamage"), 7);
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

// Waits until the writer thread has taken everything handed to it.
bool Settled(const Prefs& prefs) {
  for (int i = 0; i < 10'000 && prefs.HasPendingWrites(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !prefs.HasPendingWrites();
}

// Forks a child that runs `body` on the store and is then SIGKILLed (no destructor, no close).
template <typename Body>
void RunAndKill(const fs::path& file, Body body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto prefs = Prefs::Open(file);
    if (!body(*prefs)) ::_exit(3);
    ::kill(::getpid(), SIGKILL);
    ::_exit(4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(PrefsFile, AKillKeepsWhatWasCommittedAndLosesOnlyWhatWasWaiting) {
  { Prefs::Open(file)->SetString("Gold", "100"); }  // an older value to be replaced
  RunAndKill(file, [](Prefs& prefs) {
    for (int i = 1; i <= 20; ++i) prefs.SetInt("Counter", i);
    prefs.SetString("Gold", "250");
    if (!prefs.Commit()) return false;
    prefs.SetString("Gold", "999");  // still waiting when the kill comes
    prefs.SetInt("Late", 1);
    return true;
  });
  auto prefs = Prefs::Open(file);
  EXPECT_EQ(prefs->GetString("Gold"), "250");
  EXPECT_EQ(prefs->GetInt("Counter"), 20);
  EXPECT_FALSE(prefs->HasKey("Late"));
}

// The round number and a long value that spells it are written together; wherever the kill
// falls (inside a commit of either kind or between), both read from one and the same round.
TEST_F(PrefsFile, AKillInTheMiddleOfCommitsLeavesEveryValueOldOrNew) {
  auto spelled = [](int round) {
    return std::string(100'000 + round % 7, static_cast<char>('a' + round % 26));
  };
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    auto prefs = Prefs::Open(file);
    for (int round = 1;; ++round) {
      prefs->SetString("Stats", spelled(round));
      prefs->SetInt("Round", round);
      // Periodic commits (synced by the system) and explicit ones (synced here) in turn; the
      // first periodic call only starts its clock, so round 2 is the first on the file.
      if (round % 2 == 1)
        prefs->CommitIfDue(round * Prefs::kCommitInterval);
      else if (!prefs->Commit())
        ::_exit(3);
      if (round == 2 && ::write(ready[1], "x", 1) != 1) ::_exit(5);
    }
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::usleep(30'000);  // some commits in, one most likely under way
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto prefs = Prefs::Open(file);
  const int round = prefs->GetInt("Round");
  ASSERT_GE(round, 1);
  EXPECT_EQ(prefs->GetString("Stats"), spelled(round)) << "round " << round;
}

TEST_F(PrefsFile, AFileThatIsNotAStoreIsRefusedAndLeftAlone) {
  const std::string junk = "this is not a database, but somebody's notes\n";
  { std::ofstream(file, std::ios::binary) << junk; }
  EXPECT_THROW(Prefs::Open(file), PrefsError);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
  EXPECT_THROW(Prefs::Open(dir / "missing-folder" / "prefs.sqlite3"), PrefsError);
}

// A refused commit is tried again by the next one of either kind, with nothing new to keep.
TEST_F(PrefsFile, ACommitThatCannotGoThroughFailsKeepsTheFileAndTriesAgain) {
  for (const bool periodicRetry : {false, true}) {
    const fs::path one = dir / (periodicRetry ? "periodic.sqlite3" : "durable.sqlite3");
    auto prefs = Prefs::Open(one);
    ASSERT_TRUE(prefs->SetString("Gold", "100"));
    ASSERT_TRUE(prefs->Commit());

    // Another connection holds the write lock past the store's busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(one.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(prefs->SetString("Gold", "999"));
    EXPECT_TRUE(prefs->SetInt("AudioVolume", 1));
    const uint64_t commits = prefs->CommitCount();
    EXPECT_FALSE(prefs->Commit());
    EXPECT_EQ(prefs->CommitCount(), commits);
    EXPECT_TRUE(prefs->HasPendingWrites());
    EXPECT_EQ(prefs->GetString("Gold"), "999") << "the game reads on from memory";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    {
      auto reader = Prefs::Open(one);
      EXPECT_EQ(reader->GetString("Gold"), "100")
          << "nothing of the failed commit reached the file";
      EXPECT_FALSE(reader->HasKey("AudioVolume"));
    }

    if (periodicRetry) {
      prefs->CommitIfDue(0);
      prefs->CommitIfDue(Prefs::kCommitInterval);
      EXPECT_TRUE(Settled(*prefs)) << "works again once the lock is gone";
    } else {
      EXPECT_TRUE(prefs->Commit()) << "works again once the lock is gone";
      EXPECT_FALSE(prefs->HasPendingWrites());
    }
    auto reader = Prefs::Open(one);
    EXPECT_EQ(reader->GetString("Gold"), "999") << periodicRetry;
    EXPECT_EQ(reader->GetInt("AudioVolume"), 1) << periodicRetry;
  }
}

TEST_F(PrefsFile, WritesWaitInMemoryAndCommitTogether) {
  auto prefs = Prefs::Open(file);
  EXPECT_TRUE(prefs->Commit()) << "nothing waiting";
  EXPECT_EQ(prefs->CommitCount(), 0u) << "and no disk sync for it";
  prefs->SetString("Gold", "100");
  prefs->SetString("Gems", "5");
  ASSERT_TRUE(prefs->Commit());

  for (int hit = 1; hit <= 500; ++hit) prefs->SetInt("RaidBattleDamage", hit);
  prefs->DeleteKey("Gems");
  prefs->SetString("Result", "Victory");
  {
    auto reader = Prefs::Open(file);
    EXPECT_FALSE(reader->HasKey("RaidBattleDamage")) << "not on the file before the commit";
    EXPECT_EQ(reader->GetString("Gems"), "5");
  }
  // Dumps and key lists show what the game sees, waiting writes included.
  EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"Gold", "RaidBattleDamage", "Result"}));
  ASSERT_TRUE(prefs->Commit());
  EXPECT_EQ(prefs->CommitCount(), 2u);

  auto reader = Prefs::Open(file);
  EXPECT_EQ(reader->GetInt("RaidBattleDamage"), 500);
  EXPECT_FALSE(reader->HasKey("Gems"));
  EXPECT_EQ(reader->Keys(), prefs->Keys());
}

TEST(Prefs, CommitIfDueCommitsWaitingWritesAtMostOnceAnInterval) {
  auto prefs = Prefs::InMemory();
  struct Tick {
    double realtime;
    bool write;
    uint64_t commitsAfter;
  };
  const double t = Prefs::kCommitInterval;
  const std::vector<Tick> ticks = {
      {0.0, true, 0},       // the first call only starts the clock
      {0.5 * t, true, 0},   // not yet
      {1.0 * t, true, 1},   // due: both waiting writes go
      {1.5 * t, true, 1},   //
      {1.9 * t, false, 1},  //
      {2.0 * t, false, 2},  // due again
      {5.0 * t, false, 2},  // nothing waiting: nothing to do
      {5.1 * t, true, 3},   // a write after a quiet spell goes at once
      {5.2 * t, true, 3},   //
  };
  int value = 0;
  for (const Tick& tick : ticks) {
    if (tick.write) prefs->SetInt("RaidBattleDamage", ++value);
    prefs->CommitIfDue(tick.realtime);
    EXPECT_EQ(prefs->CommitCount(), tick.commitsAfter) << "at " << tick.realtime;
  }
}

// Through a file layer that counts syncs: a Commit() is synced before it returns, and so is what
// the periodic commits left unsynced; the periodic commits themselves make no sync of their own
// and no file call at all on the game's thread, checkpoints of the log included.
TEST_F(PrefsFile, ACommitIsOnTheDiskWhenItReturnsAndThePeriodicOnesStayOffTheGameThread) {
  testing::SyncCountingVfs vfs;
  auto prefs = Prefs::Open(file);

  for (int round = 1; round <= 20; ++round) {
    prefs->SetInt("Gold", round);
    const uint64_t walSyncs = vfs.Total().walSyncs;
    ASSERT_TRUE(prefs->Commit());
    EXPECT_GT(vfs.Total().walSyncs, walSyncs) << "round " << round;
    EXPECT_EQ(vfs.UnsyncedFiles(), 0) << "round " << round;
  }

  // Five 4 KiB pages of new bytes a round, past the log's checkpoint at 1,000 pages.
  constexpr int kRounds = 300;
  auto stats = [](int round) { return std::string(5 * 4096, static_cast<char>('a' + round % 26)); };
  const testing::VfsCalls onGameThread = testing::SyncCountingVfs::ThisThread();
  const testing::VfsCalls before = vfs.Total();
  prefs->CommitIfDue(0);  // starts the clock
  for (int round = 1; round <= kRounds; ++round) {
    prefs->SetString("Stats", stats(round));
    prefs->SetInt("RaidBattleDamage", round);
    prefs->CommitIfDue(round * Prefs::kCommitInterval);
    ASSERT_TRUE(Settled(*prefs)) << "round " << round;
  }
  EXPECT_EQ(testing::SyncCountingVfs::ThisThread(), onGameThread) << "no file call on this thread";
  const testing::VfsCalls periodic = vfs.Total();
  EXPECT_GT(periodic.writes, before.writes + kRounds) << "the writer thread wrote them";
  EXPECT_GT(periodic.syncs, before.syncs) << "a checkpoint ran";
  EXPECT_LT(periodic.walSyncs - before.walSyncs, uint64_t{kRounds / 10})
      << "no sync a periodic commit";

  ASSERT_TRUE(prefs->Commit()) << "nothing waits, but the last periodic commit is not synced";
  EXPECT_GT(vfs.Total().walSyncs, periodic.walSyncs);
  EXPECT_EQ(vfs.UnsyncedFiles(), 0);
  const uint64_t commits = prefs->CommitCount();
  const testing::VfsCalls synced = vfs.Total();
  ASSERT_TRUE(prefs->Commit());
  EXPECT_EQ(vfs.Total(), synced) << "all on the disk already: nothing to do";
  EXPECT_EQ(prefs->CommitCount(), commits);

  prefs.reset();
  auto reader = Prefs::Open(file);
  EXPECT_EQ(reader->GetInt("RaidBattleDamage"), kRounds);
  EXPECT_EQ(reader->GetString("Stats"), stats(kRounds));
}

// Owner-only, whatever the process's default mode: a new store and its journals, and one that an
// earlier version left readable by others.
TEST_F(PrefsFile, TheFileAndItsJournalsAreReadableByTheirOwnerOnly) {
  const mode_t umask = ::umask(022);
  auto modeOf = [](const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
  };
  auto expectOwnerOnly = [&](const char* which) {
    auto prefs = Prefs::Open(file);
    prefs->SetString("PlayerName", "ann");
    ASSERT_TRUE(prefs->Commit());
    for (const char* suffix : {"", "-wal", "-shm"})
      EXPECT_EQ(modeOf(file.string() + suffix), 0600u) << which << " " << suffix;
  };
  expectOwnerOnly("new");

  fs::remove(file);
  sqlite3* old = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &old), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(old, "PRAGMA journal_mode=WAL; CREATE TABLE t (x)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  EXPECT_EQ(modeOf(file), 0644u);
  expectOwnerOnly("from before");
  sqlite3_close(old);
  ::umask(umask);
}

// The engine commits at every scene load and from its frame loop once a second of real time.
TEST(Prefs, TheEngineCommitsOnSceneLoadsAndOnceASecond) {
  Engine engine;
  std::shared_ptr<Prefs> prefs = Prefs::InMemory();
  engine.SetPrefs(prefs);
  engine.RegisterScene("Battle", [](Engine&) {});
  engine.RegisterScene("MainMenu", [](Engine&) {});
  engine.LoadSceneNow("Battle");

  constexpr float kFrame = 1.0f / 60;
  for (int frame = 0; frame < 600; ++frame) {
    prefs->SetInt("RaidBattleDamage", frame);
    engine.Frame(kFrame);
  }
  EXPECT_GE(prefs->CommitCount(), 9u);
  EXPECT_LE(prefs->CommitCount(), 11u) << "ten seconds of writes every frame";

  const uint64_t before = prefs->CommitCount();
  prefs->SetString("Result", "Victory");
  engine.LoadScene("MainMenu");
  engine.Frame(kFrame);
  EXPECT_EQ(prefs->CommitCount(), before + 1);
  EXPECT_FALSE(prefs->HasPendingWrites());
}

}  // namespace
}  // namespace engine

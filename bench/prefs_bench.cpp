// The preferences store's commits on a file, each against the plainest SQLite baseline in the
// same run:
//
// BM_DurableCommit: a profile outbox record and the Gold it pays written, then Commit(), which
// returns once both are synced, against the same two rows upserted and committed by SQLite alone
// with the store's settings (WAL, synchronous FULL), in turns. "commit_ms" and "sqlite_ms" are
// medians, "ratio" = store / SQLite; "wal_syncs_per_commit" (at least 1: the sync is in the
// figure).
//
// BM_PeriodicCommitOnFrame: what the game's thread spends when the once-a-second commit falls in
// its frame: thirty keys written, then CommitIfDue, 3,000 times (past several checkpoints of the
// log), against the same transaction committed by SQLite on the calling thread without a sync of
// its own (synchronous NORMAL, its checkpoints included). Medians in microseconds, the slowest
// in ms, "max_ratio" = store / SQLite slowest, "vs_goal" = store slowest / the 2 ms a frame may
// wait on the store, "game_thread_file_calls" = writes and syncs the store made on this thread.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/testing/scratch_folder.h"
#include "engine/testing/sync_counting_vfs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::testing::SyncCountingVfs;

constexpr double kFrameGoalMs = 2.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The store's table and upsert on a connection of its own: the baseline.
class PlainSqlite {
 public:
  PlainSqlite(const fs::path& file, const char* synchronous) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, synchronous, nullptr, nullptr, nullptr);
    sqlite3_exec(db_,
                 "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL,"
                 " kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind,"
                       " value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~PlainSqlite() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  PlainSqlite(const PlainSqlite&) = delete;
  PlainSqlite& operator=(const PlainSqlite&) = delete;

  void Begin() { sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
  void Commit() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }
  void Put(const std::string& key, const std::string& text) {
    Bind(key, 0);
    sqlite3_bind_blob64(upsert_, 3, text.data(), text.size(), SQLITE_TRANSIENT);
    Step();
  }
  void Put(const std::string& key, int32_t number) {
    Bind(key, 1);
    sqlite3_bind_int64(upsert_, 3, number);
    Step();
  }

 private:
  void Bind(const std::string& key, int kind) {
    sqlite3_bind_blob64(upsert_, 1, key.data(), key.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(upsert_, 2, kind);
  }
  void Step() {
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

// An outbox record of about the size one purchase leaves.
std::string OutboxRecord(int n) {
  return "7:outbox1" + std::to_string(n) + ":POST:15:/PlayerData.php" + std::string(240, 'w');
}

void BM_DurableCommit(benchmark::State& state) {
  SyncCountingVfs vfs;
  const engine::testing::ScratchFolder folder("bench-store");
  auto prefs = engine::Prefs::Open(folder / "store.sqlite3");
  PlainSqlite plain(folder / "plain.sqlite3", "PRAGMA synchronous=FULL");
  std::vector<double> store, sqlite;
  uint64_t storeSyncs = 0;
  int n = 0;
  for (auto _ : state) {
    ++n;
    const uint64_t syncs = vfs.Total().walSyncs;
    const Clock::time_point t0 = Clock::now();
    prefs->SetString("ProfileOutbox", OutboxRecord(n));
    prefs->SetInt("Gold", n);
    if (!prefs->Commit()) {
      state.SkipWithError("the store refused the commit");
      return;
    }
    const Clock::time_point t1 = Clock::now();
    storeSyncs += vfs.Total().walSyncs - syncs;
    plain.Begin();
    plain.Put("ProfileOutbox", OutboxRecord(n));
    plain.Put("Gold", n);
    plain.Commit();
    const Clock::time_point t2 = Clock::now();
    store.push_back(Ms(t1 - t0));
    sqlite.push_back(Ms(t2 - t1));
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["commit_ms"] = Median(store);
  state.counters["sqlite_ms"] = Median(sqlite);
  state.counters["ratio"] = Median(store) / Median(sqlite);
  state.counters["wal_syncs_per_commit"] = static_cast<double>(storeSyncs) / n;
}
BENCHMARK(BM_DurableCommit)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a battle frame leaves for the commit: the hits' running total, the stats and a few more.
template <typename Put>
void FrameWrites(int round, Put&& put) {
  put("RaidBattleDamage", round);
  put("Stats", std::string(4096, static_cast<char>('a' + round % 26)));
  for (int k = 0; k < 28; ++k) put("Key" + std::to_string(k), round * 31 + k);
}

void BM_PeriodicCommitOnFrame(benchmark::State& state) {
  constexpr int kRounds = 3000;
  SyncCountingVfs vfs;
  std::vector<double> store, sqlite;
  uint64_t gameThreadCalls = 0;
  for (auto _ : state) {
    const engine::testing::ScratchFolder folder("bench-store");
    auto prefs = engine::Prefs::Open(folder / "store.sqlite3");
    PlainSqlite plain(folder / "plain.sqlite3", "PRAGMA synchronous=NORMAL");
    double realtime = 0;
    prefs->CommitIfDue(realtime);  // starts its clock
    const engine::testing::VfsCalls before = SyncCountingVfs::ThisThread();
    for (int round = 1; round <= kRounds; ++round) {
      FrameWrites(round, [&](const std::string& key, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          prefs->SetString(key, value);
        else
          prefs->SetInt(key, value);
      });
      realtime += engine::Prefs::kCommitInterval;
      const Clock::time_point t0 = Clock::now();
      prefs->CommitIfDue(realtime);
      const Clock::time_point t1 = Clock::now();
      store.push_back(Ms(t1 - t0));
    }
    const engine::testing::VfsCalls after = SyncCountingVfs::ThisThread();
    gameThreadCalls += (after.writes - before.writes) + (after.syncs - before.syncs);
    prefs->Commit();  // the writer idle again before the baseline runs
    for (int round = 1; round <= kRounds; ++round) {
      const Clock::time_point t0 = Clock::now();
      plain.Begin();
      FrameWrites(round, [&](const std::string& key, const auto& value) { plain.Put(key, value); });
      plain.Commit();
      sqlite.push_back(Ms(Clock::now() - t0));
    }
    state.SetIterationTime(0.001 * std::accumulate(store.begin(), store.end(), 0.0));
  }
  const double storeMax = *std::max_element(store.begin(), store.end());
  const double sqliteMax = *std::max_element(sqlite.begin(), sqlite.end());
  state.counters["store_median_us"] = 1000 * Median(store);
  state.counters["store_max_ms"] = storeMax;
  state.counters["sqlite_median_us"] = 1000 * Median(sqlite);
  state.counters["sqlite_max_ms"] = sqliteMax;
  state.counters["max_ratio"] = storeMax / sqliteMax;
  state.counters["vs_goal"] = storeMax / kFrameGoalMs;
  state.counters["game_thread_file_calls"] = static_cast<double>(gameThreadCalls);
}
BENCHMARK(BM_PeriodicCommitOnFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

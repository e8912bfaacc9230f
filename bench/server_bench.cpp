// Profile writes per second: eight clients on loopback, each posting its own player's values to
// an in-process server backed by a database file on disk, as many game clients would. Measured
// with every commit synced to disk (the group commit shares each sync among the writers waiting
// for it) and with the normal sync, in the same run; reported side by side and as ratios
// ("throughput_ratio" = synced / normal writes per second, "p99_ratio" = synced / normal p99).
// After each run the database is opened afresh: every acknowledged write must be there.
//
// The limit is SQLite's own synced commit, measured in the same run on the store itself (one
// writer, the same journal mode, sync and checkpoints): "sqlite_sync_ms". Eight clients cannot
// write faster than eight writes a sync, back to back ("sync_limit_writes_per_s"; "vs_sync_limit"
// = synced writes per second / that), nor see a write sooner than one sync ("p99_over_sync" =
// synced p99 / sqlite_sync_ms). "writes_per_sync" = synced writes / syncs of the log, counted
// through the file layer (8 at most). "vs_goal" = synced writes per second / 10,000, the goal
// where one synced commit takes 0.3 ms.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/scratch_folder.h"
#include "engine/testing/sync_counting_vfs.h"
#include "server/account_store.h"
#include "server/local_server.h"
#include "server/profile_schema.h"

namespace {

using skirmish::server::Durability;
using SteadyClock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr auto kRunTime = std::chrono::seconds(3);
constexpr double kGoalWritesPerSecond = 10'000;

struct Figures {
  double writesPerSecond = 0;
  double writesPerSync = 0;
  double p99Ms = 0;
  long long errors = 0;
  long long lost = 0;  // players whose stored value is not their last acknowledged write
};

httplib::MultipartFormDataItems Form(
    std::initializer_list<std::pair<const char*, std::string>> sections) {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : sections) items.push_back({name, value, "", ""});
  return items;
}

// Milliseconds per synced commit of one profile write, one writer at a time, on the store as the
// server keeps it: SQLite's own synced commit with the store's journal mode and settings.
double SyncedCommitMs() {
  const engine::testing::ScratchFolder dir("skirmish-server-bench");
  double ms = 0;
  {
    skirmish::server::AccountStore store((dir / "sync_probe.db").string(), Durability::Full);
    const skirmish::server::ProfileField* gold = skirmish::server::FindProfileField("Gold");
    store.CreateAccount("Probe", std::nullopt, {});
    // Warm: the log reaches its checkpoint once and is written again from its beginning, as in
    // the runs below.
    constexpr int kWarm = 1500, kTimed = 1500;
    for (int i = 0; i < kWarm + kTimed; ++i) {
      if (i == kWarm)
        ms = -std::chrono::duration<double, std::milli>(SteadyClock::now().time_since_epoch())
                  .count();
      const skirmish::server::FieldValue value{gold, std::to_string(i)};
      store.Write("Probe", {&value, 1});
    }
    ms += std::chrono::duration<double, std::milli>(SteadyClock::now().time_since_epoch()).count();
    ms /= kTimed;
  }
  return ms;
}

Figures Measure(Durability durability, const engine::testing::SyncCountingVfs& vfs) {
  const engine::testing::ScratchFolder dir("skirmish-server-bench");
  skirmish::server::ServerOptions options;
  options.databasePath = (dir / "accounts.db").string();
  options.passwordCost = skirmish::server::PasswordCost::Minimum;
  options.durability = durability;
  auto server = std::make_unique<skirmish::server::LocalServer>(options);
  const int port = server->Start();

  std::vector<std::vector<double>> latencies(kClients);
  std::vector<long long> acknowledged(kClients, 0);
  std::atomic<long long> errors{0};
  std::atomic<long long> total{0};
  std::barrier ready(kClients + 1);
  std::barrier done(kClients + 1);
  SteadyClock::time_point end;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      const std::string name = "Bench" + std::to_string(c);
      auto reply =
          client.Post("/InsertUser.php", Form({{"NamePost", name}, {"PasswordPost", "bench"}}));
      std::string cookie = reply ? reply->get_header_value("Set-Cookie") : "";
      const httplib::Headers headers = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
      latencies[c].reserve(100'000);
      ready.arrive_and_wait();
      long long gold = 0;
      while (SteadyClock::now() < end) {
        ++gold;
        const auto start = SteadyClock::now();
        auto write = client.Post(
            "/PlayerData.php", headers,
            Form({{"NamePost", name}, {"ThingPost", "Gold"}, {"GoldPost", std::to_string(gold)}}));
        latencies[c].push_back(
            std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        if (write && write->status == 200) {
          acknowledged[c] = gold;
        } else {
          ++errors;
        }
      }
      total += gold;
      done.arrive_and_wait();
    });
  }
  end = SteadyClock::now() + kRunTime;
  const auto start = SteadyClock::now();
  const uint64_t syncsBefore = vfs.Total().walSyncs;
  ready.arrive_and_wait();
  done.arrive_and_wait();
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  const uint64_t syncs = vfs.Total().walSyncs - syncsBefore;
  for (auto& thread : clients) thread.join();
  server.reset();

  Figures figures;
  figures.writesPerSecond = static_cast<double>(total.load()) / seconds;
  figures.writesPerSync =
      syncs > 0 ? static_cast<double>(total.load()) / static_cast<double>(syncs) : 0;
  figures.errors = errors.load();
  std::vector<double> all;
  for (const auto& one : latencies) all.insert(all.end(), one.begin(), one.end());
  if (!all.empty()) {
    const auto at = all.begin() + static_cast<std::ptrdiff_t>(all.size() * 99 / 100);
    std::nth_element(all.begin(), at, all.end());
    figures.p99Ms = *at;
  }
  {
    skirmish::server::AccountStore store(options.databasePath);
    const skirmish::server::ProfileField* const gold[] = {
        skirmish::server::FindProfileField("Gold")};
    for (int c = 0; c < kClients; ++c) {
      const auto stored = store.Read("Bench" + std::to_string(c), gold);
      if (!stored || (*stored)[0] != std::to_string(acknowledged[c])) ++figures.lost;
    }
  }
  return figures;
}

void BM_ProfileWritesEightClientsSyncedAgainstNormal(benchmark::State& state) {
  const engine::testing::SyncCountingVfs vfs;
  Figures synced, normal;
  double syncMs = 0;
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    syncMs = SyncedCommitMs();
    synced = Measure(Durability::Full, vfs);
    normal = Measure(Durability::Normal, vfs);
    state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count());
  }
  const double limit = syncMs > 0 ? kClients * 1000 / syncMs : 0;
  state.counters["sqlite_sync_ms"] = syncMs;
  state.counters["sync_limit_writes_per_s"] = limit;
  state.counters["synced_writes_per_s"] = synced.writesPerSecond;
  state.counters["writes_per_sync"] = synced.writesPerSync;
  state.counters["synced_p99_ms"] = synced.p99Ms;
  state.counters["normal_writes_per_s"] = normal.writesPerSecond;
  state.counters["normal_p99_ms"] = normal.p99Ms;
  state.counters["throughput_ratio"] =
      normal.writesPerSecond > 0 ? synced.writesPerSecond / normal.writesPerSecond : 0;
  state.counters["p99_ratio"] = normal.p99Ms > 0 ? synced.p99Ms / normal.p99Ms : 0;
  state.counters["vs_sync_limit"] = limit > 0 ? synced.writesPerSecond / limit : 0;
  state.counters["p99_over_sync"] = syncMs > 0 ? synced.p99Ms / syncMs : 0;
  state.counters["vs_goal"] = synced.writesPerSecond / kGoalWritesPerSecond;
  state.counters["errors"] = static_cast<double>(synced.errors + normal.errors);
  state.counters["lost"] = static_cast<double>(synced.lost + normal.lost);
}
BENCHMARK(BM_ProfileWritesEightClientsSyncedAgainstNormal)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

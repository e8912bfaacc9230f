// Profile writes per second: eight clients on loopback, each posting its own player's values to
// an in-process server backed by a database file on disk, as many game clients would. Measured
// with every commit synced to disk (the group commit shares each sync among the writers waiting
// for it) and with the normal sync, in the same run; reported side by side and as ratios
// ("throughput_ratio" = synced / normal writes per second, "p99_ratio" = synced / normal p99).
// After each run the database is opened afresh: every acknowledged write must be there. The
// disk's own sync time ("disk_sync_ms", one 4 KiB overwrite and fdatasync, beside the database)
// is measured in the same run: synced writes cannot come faster than it allows.
#include <benchmark/benchmark.h>
#include <fcntl.h>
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

#include "server/account_store.h"
#include "server/local_server.h"
#include "server/profile_schema.h"

namespace {

using skirmish::server::Durability;
using SteadyClock = std::chrono::steady_clock;

constexpr int kClients = 8;
constexpr auto kRunTime = std::chrono::seconds(3);

struct Figures {
  double writesPerSecond = 0;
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

std::filesystem::path BenchDir() {
  return std::filesystem::temp_directory_path() /
         ("skirmish_server_bench_" + std::to_string(::getpid()));
}

// Milliseconds per 4 KiB overwrite and fdatasync of a file where the database lives.
double DiskSyncMs() {
  const auto dir = BenchDir();
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "sync_probe").string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 0;
  constexpr int kBlocks = 256;
  const std::string block(4096, 'x');
  for (int i = 0; i < kBlocks; ++i) {
    if (::pwrite(fd, block.data(), block.size(), static_cast<off_t>(i) * 4096) < 0) break;
  }
  ::fsync(fd);
  const auto start = SteadyClock::now();
  for (int i = 0; i < kBlocks; ++i) {
    if (::pwrite(fd, block.data(), block.size(), static_cast<off_t>(i) * 4096) < 0) break;
    ::fdatasync(fd);
  }
  const double ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  ::close(fd);
  std::filesystem::remove_all(dir);
  return ms / kBlocks;
}

Figures Measure(Durability durability) {
  const auto dir = BenchDir();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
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
  ready.arrive_and_wait();
  done.arrive_and_wait();
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  for (auto& thread : clients) thread.join();
  server.reset();

  Figures figures;
  figures.writesPerSecond = static_cast<double>(total.load()) / seconds;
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
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return figures;
}

void BM_ProfileWritesEightClientsSyncedAgainstNormal(benchmark::State& state) {
  Figures synced, normal;
  double sync_ms = 0;
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    sync_ms = DiskSyncMs();
    synced = Measure(Durability::Full);
    normal = Measure(Durability::Normal);
    state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count());
  }
  state.counters["disk_sync_ms"] = sync_ms;
  state.counters["synced_writes_per_s"] = synced.writesPerSecond;
  state.counters["synced_p99_ms"] = synced.p99Ms;
  state.counters["normal_writes_per_s"] = normal.writesPerSecond;
  state.counters["normal_p99_ms"] = normal.p99Ms;
  state.counters["throughput_ratio"] =
      normal.writesPerSecond > 0 ? synced.writesPerSecond / normal.writesPerSecond : 0;
  state.counters["p99_ratio"] = normal.p99Ms > 0 ? synced.p99Ms / normal.p99Ms : 0;
  state.counters["errors"] = static_cast<double>(synced.errors + normal.errors);
  state.counters["lost"] = static_cast<double>(synced.lost + normal.lost);
}
BENCHMARK(BM_ProfileWritesEightClientsSyncedAgainstNormal)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Profile writes per second: eight clients on loopback, each posting its own player's values to
// an in-process server backed by a database file, as many game clients would.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/local_server.h"

namespace {

using skirmish::server::LocalServer;

struct BenchServer {
  std::filesystem::path dir;
  std::unique_ptr<LocalServer> server;
  std::string host = "127.0.0.1";
  int port = 0;

  BenchServer() {
    dir = std::filesystem::temp_directory_path() /
          ("skirmish_server_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    skirmish::server::ServerOptions options;
    options.databasePath = (dir / "accounts.db").string();
    options.passwordCost = skirmish::server::PasswordCost::Minimum;
    server = std::make_unique<LocalServer>(options);
    port = server->Start();
  }
  ~BenchServer() {
    server.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

BenchServer& Shared() {
  static BenchServer bench;
  return bench;
}

httplib::MultipartFormDataItems Form(
    std::initializer_list<std::pair<const char*, std::string>> sections) {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : sections) items.push_back({name, value, "", ""});
  return items;
}

// Each thread is one client with its own player; every iteration is one profile write.
void BM_ProfileWritesEightClients(benchmark::State& state) {
  BenchServer& bench = Shared();
  httplib::Client client(bench.host, bench.port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const std::string name = "Bench" + std::to_string(state.thread_index());
  const auto login = Form({{"NamePost", name}, {"PasswordPost", "bench"}});
  auto reply = client.Post("/InsertUser.php", login);
  if (!reply || reply->body != "User succesfully added.") reply = client.Post("/Login.php", login);
  std::string cookie = reply ? reply->get_header_value("Set-Cookie") : "";
  cookie = cookie.substr(0, cookie.find(';'));
  const httplib::Headers headers = {{"Cookie", cookie}};

  long long errors = 0;
  long long gold = 0;
  for (auto _ : state) {
    ++gold;
    auto write = client.Post(
        "/PlayerData.php", headers,
        Form({{"NamePost", name}, {"ThingPost", "Gold"}, {"GoldPost", std::to_string(gold)}}));
    if (!write || write->status != 200) ++errors;
  }
  // The last write must be the stored one: nothing lost.
  auto stored =
      client.Post("/GetData.php", headers, Form({{"NamePost", name}, {"DataPost", "Gold"}}));
  const bool kept = stored && stored->body == std::to_string(gold);
  state.SetItemsProcessed(state.iterations());
  state.counters["errors"] = benchmark::Counter(static_cast<double>(errors));
  state.counters["lost"] = benchmark::Counter(kept ? 0.0 : 1.0);
}
BENCHMARK(BM_ProfileWritesEightClients)->Threads(8)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

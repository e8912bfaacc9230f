// The game server, runnable in-process: the game shell starts it on a loopback port when no server
// address is configured, the tests start it per test, and the skirmish-server binary wraps it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/account_store.h"
#include "server/fault_injector.h"
#include "server/hash_gate.h"
#include "server/http_server.h"
#include "server/login_throttle.h"
#include "server/password_hash.h"
#include "server/server_clock.h"

namespace skirmish::server {

struct ServerOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0 picks a free port
  // "" keeps the accounts in memory for this run only.
  std::string databasePath;
  std::string versionText = SKIRMISH_SERVER_VERSION_TEXT;
  // "" is the content shipped in the data folder.
  std::filesystem::path contentDir;
  // Both set: serve HTTPS with this certificate and key (PEM files).
  std::filesystem::path tlsCertFile;
  std::filesystem::path tlsKeyFile;
  PasswordCost passwordCost = PasswordCost::Interactive;
  HashLimits hashing;
  ThrottleLimits loginThrottle;
  // A session unused for this long is closed.
  std::chrono::seconds sessionIdleLimit = std::chrono::hours(24 * 14);
  Durability durability = Durability::Normal;
  HttpLimits http;
  FaultSettings faults;
  // The time of day for stamps and the raid week; empty is the system clock.
  Clock clock;
};

class LocalServer {
 public:
  explicit LocalServer(ServerOptions options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Opens the database and content, binds and serves on background threads; returns the port.
  // Throws std::runtime_error when the content, the database, TLS files or the port fail.
  int Start();
  // Closes every connection, lets the requests being answered finish and waits for the serving
  // threads; safe to call twice.
  void Stop();
  // "http://127.0.0.1:PORT/" (or https), ending in "/".
  std::string BaseUrl() const;

  // Changes the injected faults while serving.
  void SetFaults(const FaultSettings& faults);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace skirmish::server

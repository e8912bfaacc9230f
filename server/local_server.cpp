/*
 * Assembles the game server from its parts and runs it inside the calling process. Start loads the
 * content, opens the account store, builds the endpoints and router on top, and only then opens
 * the port, so the first request finds everything in place. Requests then go from the HTTP handler
 * threads to the router, while Stop ends the HTTP layer alone and leaves the other parts standing.
 */
#include "server/local_server.h"

#include <stdexcept>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"
#include "server/game_endpoints.h"
#include "server/request_router.h"
#include "server/server_content.h"

namespace skirmish::server {

// Later members are built on earlier ones. Destruction runs from last to first, so the router goes
// before the endpoints, and the endpoints before the store.
struct LocalServer::Impl {
  ServerOptions options;
  FaultInjector faults;
  std::unique_ptr<ServerContent> content;
  std::unique_ptr<AccountStore> store;
  std::unique_ptr<GameEndpoints> endpoints;
  std::unique_ptr<RequestRouter> router;
  std::unique_ptr<HttpServer> http;
  int port = 0;
  bool tls = false;
};

LocalServer::LocalServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->faults.Set(impl_->options.faults);
}

LocalServer::~LocalServer() { Stop(); }

int LocalServer::Start() {
  Impl& s = *impl_;
  if (s.http) throw std::runtime_error("server already started");
  const ServerOptions& o = s.options;
  if (o.tlsCertFile.empty() != o.tlsKeyFile.empty()) {
    throw std::runtime_error("HTTPS needs both a certificate and a key file");
  }
  const auto content_dir = o.contentDir.empty() ? ServerContent::DefaultDir() : o.contentDir;
  s.content = std::make_unique<ServerContent>(ServerContent::Load(content_dir));
  s.store = std::make_unique<AccountStore>(o.databasePath, o.durability);
  const AccountRules rules{o.passwordCost, o.hashing, o.loginThrottle, o.sessionIdleLimit};
  s.endpoints = std::make_unique<GameEndpoints>(
      *s.store, *s.content, gear::GearCatalogue::Default(), rules, o.versionText, o.clock);
  s.endpoints->SeedRivals();
  s.tls = !o.tlsCertFile.empty();
  s.router = std::make_unique<RequestRouter>(*s.endpoints, s.faults, s.tls);
  auto http = std::make_unique<HttpServer>(
      o.http,
      [router = s.router.get()](const HttpRequest& request) { return router->Handle(request); });
  // The server moves into s.http only once it is listening. If this throws, s.http stays null and
  // Stop has nothing to do.
  s.port = http->Start(o.bindAddress, o.port, o.tlsCertFile, o.tlsKeyFile);
  s.http = std::move(http);
  return s.port;
}

void LocalServer::Stop() {
  Impl& s = *impl_;
  if (!s.http) return;
  s.http->Stop();
  s.http.reset();
}

std::string LocalServer::BaseUrl() const {
  return std::string(impl_->tls ? "https://" : "http://") + impl_->options.bindAddress + ":" +
         std::to_string(impl_->port) + "/";
}

void LocalServer::SetFaults(const FaultSettings& faults) { impl_->faults.Set(faults); }

}  // namespace skirmish::server

// Turns one HTTP request into a call of its script path and the reply back into HTTP: the route
// table, the request's sections and session cookie, injected faults, and a clear text for every
// refusal. Knows no sockets, so tests and the fuzzer drive it directly.
#pragma once

#include "server/fault_injector.h"
#include "server/game_endpoints.h"
#include "server/http_server.h"

namespace skirmish::server {

class RequestRouter {
 public:
  // `secureCookie`: the session cookie is only for HTTPS.
  RequestRouter(GameEndpoints& endpoints, FaultInjector& faults, bool secureCookie)
      : endpoints_(endpoints), faults_(faults), secureCookie_(secureCookie) {}

  HttpReply Handle(const HttpRequest& request);

 private:
  HttpReply Serve(const HttpRequest& request);

  GameEndpoints& endpoints_;
  FaultInjector& faults_;
  bool secureCookie_;
};

}  // namespace skirmish::server

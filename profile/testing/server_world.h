// Test helper: a small engine wired to an in-memory profile store, a memory credential store and
// a scripted game server, for tests of code that talks to the server.
//
//   ServerWorld world;
//   world.net().Script("Login.php", engine::ScriptedReply::NetworkError());
//   auto& probe = world.engine.CreateObject("probe").AddComponent<MyProbe>();
//   probe.StartRoutine(probe.Run());
//   world.Frames(3);
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/scripted_transport.h"
#include "profile/profile_store.h"
#include "profile/server_address.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::profile::testing {

inline constexpr const char* kTestServer = "https://game.test/scripts/";

class ServerWorld {
 public:
  ServerWorld() {
    auto transport = std::make_unique<engine::ScriptedTransport>();
    net_ = transport.get();
    http_ = std::make_shared<engine::HttpClient>(std::move(transport));
    engine.SetHttp(http_);
    engine.AddPumpHook([http = http_.get()] { http->Pump(); });
    engine.SetPrefs(engine::Prefs::InMemory());
    engine.SetCredentials(std::make_shared<MemoryCredentialStore>());
    SetServerBaseAddress(engine, kTestServer);
  }
  ServerWorld(const ServerWorld&) = delete;
  ServerWorld& operator=(const ServerWorld&) = delete;

  engine::ScriptedTransport& net() { return *net_; }
  ProfileStore store() { return ProfileStore::Of(engine); }

  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }

  engine::Engine engine;

 private:
  engine::ScriptedTransport* net_ = nullptr;
  std::shared_ptr<engine::HttpClient> http_;
};

}  // namespace skirmish::profile::testing

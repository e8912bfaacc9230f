// Test helper: the test engine (engine/testing/test_engine.h) with the profile's side wired: an
// in-memory credential store and the scripted game server's address, for tests of code that talks
// to the server. Every world of the layers above starts from it.
//
//   ServerWorld world;
//   world.net().Script("Login.php", engine::ScriptedReply::NetworkError());
//   auto& probe = world.engine.CreateObject("probe").AddComponent<MyProbe>();
//   probe.StartRoutine(probe.Run());
//   world.Frames(3);
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/http/http_transport.h"
#include "engine/testing/test_engine.h"
#include "profile/profile_store.h"
#include "profile/server_address.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::profile::testing {

inline constexpr const char* kTestServer = "https://game.test/scripts/";

class ServerWorld : public engine::testing::TestEngine {
 public:
  ServerWorld() { Wire(kTestServer); }
  // Over `transport` to the server at `address` (a real one on loopback).
  ServerWorld(std::unique_ptr<engine::HttpTransport> transport, std::string address)
      : TestEngine(std::move(transport)) {
    Wire(std::move(address));
  }

  ProfileStore store() { return ProfileStore::Of(engine); }

 private:
  void Wire(std::string address) {
    engine.SetCredentials(std::make_shared<MemoryCredentialStore>());
    SetServerBaseAddress(engine, std::move(address));
  }
};

}  // namespace skirmish::profile::testing

// Test helper: an engine wired the way the shell wires a headless game, with test stand-ins: the
// headless platform, an in-memory preferences store, and a web client pumped every frame over a
// scripted transport (or over a transport the test gives, such as the real one to a server on
// loopback). The credential store is the layer above's to choose.
//
//   TestEngine world;
//   world.net().ScriptAlways("GetVersion.php", ScriptedReply::Text("1.0"));
//   world.engine.LoadSceneNow("Launcher");
//   world.RunUntil([&] { return world.engine.ActiveSceneName() == "Login"; });
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/backend/headless_platform.h"
#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/scripted_transport.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60;

class TestEngine {
 public:
  // Over a scripted transport, or over `transport` when one is given.
  explicit TestEngine(std::unique_ptr<HttpTransport> transport = nullptr)
      : platform_(std::make_shared<HeadlessPlatform>()) {
    if (transport == nullptr) {
      auto scripted = std::make_unique<ScriptedTransport>();
      net_ = scripted.get();
      transport = std::move(scripted);
    }
    http_ = std::make_shared<HttpClient>(std::move(transport));
    engine.SetPlatform(platform_);
    engine.SetHttp(http_);
    engine.AddPumpHook([http = http_.get()] { http->Pump(); });
    engine.SetPrefs(Prefs::InMemory());
  }
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  // The scripted transport; an engine over a given transport has none.
  ScriptedTransport& net() {
    if (net_ == nullptr) throw std::logic_error("this test engine talks over a real transport");
    return *net_;
  }
  HeadlessPlatform& platform() { return *platform_; }
  HttpClient& http() { return *http_; }

  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  // Runs frames until `done` holds (tested after each frame); false when it never did.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      engine.Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }

  Engine engine;

 private:
  std::shared_ptr<HeadlessPlatform> platform_;
  std::shared_ptr<HttpClient> http_;
  ScriptedTransport* net_ = nullptr;
};

}  // namespace engine::testing

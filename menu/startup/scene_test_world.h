// Test helper: a headless engine with the account screens registered, an in-memory preferences
// store, a credential store file in a fresh temporary folder and a scripted game server. A stub
// "MainMenu" scene stands in for the main menu.
//
//   SceneTestWorld world;
//   world.net().ScriptAlways("GetVersion.php", engine::ScriptedReply::Text("1.0"));
//   world.Load("Launcher");
//   world.RunUntil([&] { return world.engine.ActiveSceneName() == "Login"; });
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/prefs/file_credential_store.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/scripted_transport.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "gear/gear_art.h"
#include "menu/account_scenes.h"
#include "profile/profile_store.h"
#include "profile/server_address.h"

namespace skirmish::menu::testing {

class SceneTestWorld {
 public:
  static constexpr const char* kServer = "https://game.test/scripts/";

  SceneTestWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skirmish-scenes-XXXXXX");
    dir_ = mkdtemp(pattern.data());
    auto transport = std::make_unique<engine::ScriptedTransport>();
    net_ = transport.get();
    http_ = std::make_shared<engine::HttpClient>(std::move(transport));
    engine.SetHttp(http_);
    engine.AddPumpHook([http = http_.get()] { http->Pump(); });
    engine.SetPrefs(engine::Prefs::InMemory());
    engine.SetCredentials(std::make_shared<engine::FileCredentialStore>(
        dir_ / engine::FileCredentialStore::kFileName));
    engine.AddFrameHook([this] {
      if (keyToTap_) engine.input().TapKey(*keyToTap_);
      keyToTap_.reset();
    });
    profile::SetServerBaseAddress(engine, kServer);
    gear::RegisterGearArt(engine);  // the login preview draws its body with the gear art
    RegisterAccountScenes(engine);
    engine.RegisterScene("MainMenu", [](engine::Engine& e) { e.CreateObject("MainMenuStub"); });
  }
  ~SceneTestWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  SceneTestWorld(const SceneTestWorld&) = delete;
  SceneTestWorld& operator=(const SceneTestWorld&) = delete;

  engine::ScriptedTransport& net() { return *net_; }
  profile::ProfileStore store() { return profile::ProfileStore::Of(engine); }
  const std::filesystem::path& dir() const { return dir_; }

  void Load(std::string_view scene) { engine.LoadSceneNow(scene); }
  void Frames(int count, float dt = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  // Runs frames until `done` holds (tested after each frame); false when it never did.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      engine.Frame(1.0f / 60);
      if (done()) return true;
    }
    return false;
  }
  bool InScene(std::string_view scene) const { return engine.ActiveSceneName() == scene; }

  // The component on the active object so named; fails the test when there is none.
  template <typename T>
  T& Get(std::string_view name) {
    engine::Object* o = engine.Find(name);
    if (o == nullptr) throw std::runtime_error("no active object " + std::string(name));
    T* t = o->GetComponent<T>();
    if (t == nullptr) throw std::runtime_error("no such component on " + std::string(name));
    return *t;
  }
  void Click(std::string_view button) { Get<engine::ui::Button>(button).Click(); }
  void Type(std::string_view field, std::string_view text) {
    Get<engine::ui::InputField>(field).SetText(text);
  }
  // The key goes down in the next frame, as a player's press would.
  void TapKeyNextFrame(engine::Key key) { keyToTap_ = key; }

  engine::Engine engine;

 private:
  std::filesystem::path dir_;
  engine::ScriptedTransport* net_ = nullptr;
  std::shared_ptr<engine::HttpClient> http_;
  std::optional<engine::Key> keyToTap_;
};

}  // namespace skirmish::menu::testing

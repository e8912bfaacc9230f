// Test helper: the profile's test world (profile/testing/server_world.h: a headless engine, an
// in-memory preferences store, a credential store in memory and a scripted game server) with the
// account screens registered. A stub "MainMenu" scene stands in for the main menu.
//
//   SceneTestWorld world;
//   world.net().ScriptAlways("GetVersion.php", engine::ScriptedReply::Text("1.0"));
//   world.Load("Launcher");
//   world.RunUntil([&] { return world.engine.ActiveSceneName() == "Login"; });
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "gear/gear_art.h"
#include "menu/account_scenes.h"
#include "profile/testing/server_world.h"

namespace skirmish::menu::testing {

class SceneTestWorld : public profile::testing::ServerWorld {
 public:
  SceneTestWorld() {
    engine.AddFrameHook([this] {
      if (keyToTap_) engine.input().TapKey(*keyToTap_);
      keyToTap_.reset();
    });
    gear::RegisterGearArt(engine);  // the login preview draws its body with the gear art
    RegisterAccountScenes(engine);
    engine.RegisterScene("MainMenu", [](engine::Engine& e) { e.CreateObject("MainMenuStub"); });
  }

  void Load(std::string_view scene) { engine.LoadSceneNow(scene); }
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

 private:
  std::optional<engine::Key> keyToTap_;
};

}  // namespace skirmish::menu::testing

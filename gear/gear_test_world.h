// Test helper: a headless engine with in-memory prefs, the gear art registered, and readers for
// what a figure's pieces show.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/headless_platform.h"
#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gear/gear_art.h"
#include "profile/profile_store.h"
#include "profile/testing/memory_credential_store.h"

namespace skirmish::gear::testing {

inline constexpr float kFrame = 1.0f / 60;

class GearWorld {
 public:
  GearWorld() : platform(std::make_shared<engine::HeadlessPlatform>()) {
    engine.SetPlatform(platform);
    engine.SetPrefs(engine::Prefs::InMemory());
    engine.SetCredentials(std::make_shared<profile::testing::MemoryCredentialStore>());
    RegisterGearArt(engine);
  }

  profile::ProfileStore store() { return profile::ProfileStore::Of(engine); }

  // A root canvas covering the screen, for UI figures.
  engine::Object& Canvas(int order = 0) {
    engine::Object& o = engine.CreateObject("Canvas");
    engine::ui::UiRect::Of(o);
    o.AddComponent<engine::ui::Canvas>().sortingOrder = order;
    return o;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  engine::Engine engine;
  std::shared_ptr<engine::HeadlessPlatform> platform;
};

// The asset path a piece shows, "" for none.
inline std::string KeyOf(const engine::ui::Image* image) {
  return image && image->sprite ? image->sprite->path : "";
}
inline std::string KeyOf(const engine::SpriteRenderer* renderer) {
  return renderer && renderer->sprite ? renderer->sprite->path : "";
}
inline int CanvasOrderOf(const engine::ui::Image* image) {
  auto* canvas = image->object().GetComponent<engine::ui::Canvas>();
  return canvas ? canvas->sortingOrder : -1;
}

}  // namespace skirmish::gear::testing

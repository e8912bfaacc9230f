// Test helper: the profile's test world (profile/testing/server_world.h) with the gear art
// registered, and readers for what a figure's pieces show.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gear/gear_art.h"
#include "profile/testing/server_world.h"

namespace skirmish::gear::testing {

class GearWorld : public profile::testing::ServerWorld {
 public:
  GearWorld() { RegisterGearArt(engine); }

  // A root canvas covering the screen, for UI figures.
  engine::Object& Canvas(int order = 0) {
    engine::Object& o = engine.CreateObject("Canvas");
    engine::ui::UiRect::Of(o);
    o.AddComponent<engine::ui::Canvas>().sortingOrder = order;
    return o;
  }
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

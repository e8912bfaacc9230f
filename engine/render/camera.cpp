/*
 * Finds the camera in use and converts between world and logical screen points. Both conversions
 * share one scale factor and the camera's position and rotation, leaving its transform's scale
 * out, so for a camera turned only about z they undo each other on the z 0 plane.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/placement.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
  for (Object* o : engine.Objects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components())
      if (auto* cam = ComponentAs<Camera>(*c); cam && cam->enabled()) return cam;
  }
  return nullptr;
}

float Camera::ScreenUnitsPerWorldUnit() const {
  // A size of zero or less would divide by zero: such a camera sees a vanishing slice.
  float half = std::max(orthographicSize, 1e-4f);
  // A screen 720 high with size 5 gives 720 / 10 = 72, so a point 2 units right of an unturned
  // camera lands 144 right of the centre.
  return LogicalScreenSize(engine()).y / (2 * half);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  Placement cam = Placement::Of(transform());
  Vec3 local = cam.rotation.Inverse() * (world - cam.position);
  Vec2 screen = LogicalScreenSize(engine());
  float k = ScreenUnitsPerWorldUnit();
  return {screen.x / 2 + local.x * k, screen.y / 2 + local.y * k};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
  Placement cam = Placement::Of(transform());
  Vec2 screen = LogicalScreenSize(engine());
  float k = ScreenUnitsPerWorldUnit();
  Vec3 local{(screenPoint.x - screen.x / 2) / k, (screenPoint.y - screen.y / 2) / k, 0};
  Vec3 world = cam.position + cam.rotation * local;
  world.z = 0;
  return world;
}

}  // namespace engine

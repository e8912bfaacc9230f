/*
 * Turns a pointer position into a world point through the main camera and asks physics which
 * collider lies there. Without a camera the hit is empty; where no collider is found it still
 * carries the world point.
 */
#include "engine/render/pointer_ray.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"

namespace engine {

PointerHit PointerRay(Engine& engine) {
  return PointerRay(engine, engine.input().PointerPosition());
}

PointerHit PointerRay(Engine& engine, Vec2 screenPoint) {
  const Camera* camera = Camera::Main(engine);
  if (camera == nullptr) return {};
  PointerHit hit;
  hit.worldPoint = camera->ScreenToWorldPoint(screenPoint);
  hit.collider = engine.physics().OverlapPoint(hit.worldPoint.xy());
  if (hit.collider != nullptr) hit.object = &hit.collider->object();
  return hit;
}

}  // namespace engine

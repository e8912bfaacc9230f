// A ray from the main camera through a screen point into the scene: with an orthographic camera
// looking down the z axis it meets every collider that covers the point's world position, and the
// first hit is the topmost of them (the physics' order: nearest the camera, then the latest made).
// UI widgets do not stop it.
#pragma once

#include "engine/math/vec.h"

namespace engine {

class Engine;
class Object;
class Collider;

struct PointerHit {
  Collider* collider = nullptr;
  Object* object = nullptr;  // the collider's object
  Vec3 worldPoint{};         // where the ray crosses the plane z = 0
  explicit operator bool() const { return collider != nullptr; }
};

// Through the pointer's current position (no press needed). Empty when there is no live camera or
// nothing is hit.
PointerHit PointerRay(Engine& engine);
PointerHit PointerRay(Engine& engine, Vec2 screenPoint);

}  // namespace engine

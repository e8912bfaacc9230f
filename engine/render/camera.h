// The world camera: orthographic, looking down -z at the sprite plane. Its position is the world
// point at the centre of the screen; orthographicSize is half the screen's height in world units.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::Bytes(49, 77, 121);

  std::string TypeName() const override { return "Camera"; }

  // The first enabled camera on an active object, in creation order; nullptr when there is none.
  static Camera* Main(const Engine& engine);

  // Logical screen units (origin bottom left, y up) per world unit.
  float ScreenUnitsPerWorldUnit() const;
  // A world point projected onto the logical screen (its depth is dropped).
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // The world point under a logical screen point, on the camera's plane at z 0.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
};

}  // namespace engine

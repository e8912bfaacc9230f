// Colliders: the 2D shapes an object touches others with. The shape follows the object's world
// position, scale and rotation each physics step; size, radius, offset and isTrigger may be
// changed at any time and count from the next step.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/vec.h"
#include "engine/physics/shape.h"

namespace engine {

class Physics2D;

// Where a collider's local frame lies in the world: its origin, the screen-plane projections of
// its rotated x and y axes (shorter than 1 when tipped out of the plane), and its scale.
struct ColliderFrame {
  Vec2 origin{};
  Vec2 axisX{1, 0}, axisY{0, 1};
  Vec2 scale{1, 1};
  // A local point (already in collider units) placed in the world, signed scale included.
  Vec2 Place(Vec2 local) const {
    return origin + axisX * (scale.x * local.x) + axisY * (scale.y * local.y);
  }
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  std::string TypeName() const override { return "Collider"; }

  // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes; a solid collider
  // pushes bodies out (walls) or is pushed (a body's own collider).
  bool isTrigger = false;
  // Centre of the shape in the object's local space (scaled and turned with the object).
  Vec2 offset{};

  // The shape in the world now.
  Shape WorldShape() const;
  // Unique among every collider ever made; contact state is kept by it.
  uint32_t colliderId() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual Shape MakeShape(const ColliderFrame& frame) const = 0;

 private:
  friend class Physics2D;
  uint32_t id_;
  int slot_ = -1;  // index in the physics' live list, -1 while not live
  Physics2D* physics_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  std::string TypeName() const override { return "BoxCollider"; }
  // Full width and height in local units (negative values count as their size).
  Vec2 size{1, 1};

 protected:
  Shape MakeShape(const ColliderFrame& frame) const override;
};

class CircleCollider : public Collider {
 public:
  std::string TypeName() const override { return "CircleCollider"; }
  // In local units; scaled by the larger of the object's |x| and |y| scale.
  float radius = 0.5f;

 protected:
  Shape MakeShape(const ColliderFrame& frame) const override;
};

}  // namespace engine

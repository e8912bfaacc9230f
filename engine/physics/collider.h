// Colliders: the 2D shapes an object touches others with. The shape follows the object's world
// position, scale and rotation each physics step; size, radius, offset and isTrigger may be
// changed at any time and count from the next step.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/math/quat.h"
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
  // The frame of an object placed at `position`, turned by `rotation` and scaled by `scale`
  // (world values).
  static ColliderFrame Of(Vec3 position, Quat q, Vec3 scale) {
    // The first two columns of the rotation matrix, cut to the screen plane: where the turned x
    // and y axes point on screen.
    return {position.xy(),
            {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.z * q.w)},
            {2 * (q.x * q.y - q.z * q.w), 1 - 2 * (q.x * q.x + q.z * q.z)},
            scale.xy()};
  }
  // A local point (already in collider units) placed in the world, signed scale included.
  Vec2 Place(Vec2 local) const {
    return origin + axisX * (scale.x * local.x) + axisY * (scale.y * local.y);
  }
};

// The two kinds below are the whole family: the physics builds their shapes without a virtual
// call, many times a step.
class Collider : public Component {
 public:
  ~Collider() override;
  std::string TypeName() const override { return "Collider"; }

  // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes; a solid collider
  // pushes bodies out (walls) or is pushed (a body's own collider).
  bool isTrigger = false;
  // Centre of the shape in the object's local space (scaled and turned with the object).
  Vec2 offset{};

  // The shape in the world now.
  Shape WorldShape() const;
  // Writes the shape in a given frame into `out` (in place: the physics keeps one per collider).
  void PlaceShape(const ColliderFrame& frame, Shape& out) const;
  // The kind's own values its shape is made from (a box's size, a circle's radius as x), by
  // which the physics tells a changed shape.
  Vec2 ShapeSize() const;
  // Unique among every collider ever made; contact state is kept by it.
  uint32_t colliderId() const { return id_; }

 protected:
  explicit Collider(Shape::Kind kind);
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  Shape::Kind kind_;
  uint32_t id_;
  int slot_ = -1;  // index in the physics' live list, -1 while not live
  Physics2D* physics_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(Shape::Kind::kBox) {}
  std::string TypeName() const override { return "BoxCollider"; }
  // Full width and height in local units (negative values count as their size).
  Vec2 size{1, 1};
};

class CircleCollider : public Collider {
 public:
  CircleCollider() : Collider(Shape::Kind::kCircle) {}
  std::string TypeName() const override { return "CircleCollider"; }
  // In local units; scaled by the larger of the object's |x| and |y| scale.
  float radius = 0.5f;
};

inline void Collider::PlaceShape(const ColliderFrame& frame, Shape& out) const {
  const Vec2 center = frame.Place(offset);
  if (kind_ == Shape::Kind::kCircle) {
    const float r = static_cast<const CircleCollider*>(this)->radius;
    const float s = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    out.kind = Shape::Kind::kCircle;
    out.aligned = false;
    out.center = center;
    out.radius = std::fabs(std::fabs(r) * s);
    return;
  }
  const Vec2 size = static_cast<const BoxCollider*>(this)->size;
  const Vec2 half{std::fabs(size.x * frame.scale.x) * 0.5f,
                  std::fabs(size.y * frame.scale.y) * 0.5f};
  SetBox(out, center, frame.axisX * half.x, frame.axisY * half.y);
}

inline Vec2 Collider::ShapeSize() const {
  if (kind_ == Shape::Kind::kCircle) return {static_cast<const CircleCollider*>(this)->radius, 0};
  return static_cast<const BoxCollider*>(this)->size;
}

}  // namespace engine

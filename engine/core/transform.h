// Position, rotation and scale of an object relative to its parent. World values are composed on
// demand: hierarchies are shallow and most objects are roots.
#pragma once

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  // Local (relative to parent) values.
  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};

  // World values.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 LossyScale() const;  // product of the scales up the hierarchy
  // Position(), Rotation() and LossyScale() at once, from one walk up the hierarchy.
  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  Placement World() const;

  // Local Euler helpers, in the engine's convention (own axes, z then x then y).
  Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { localRotation = Quat::Euler(deg); }
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }

  // Turns about the object's own axes by (x, y, z) degrees.
  void Rotate(Vec3 deg) { localRotation = (localRotation * Quat::Euler(deg)).Normalized(); }
  void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

  Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
  Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
  Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }

  // Maps a point from this object's local space to world space and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Object& object() const { return owner_; }

 private:
  Object& owner_;
};

}  // namespace engine

// Where an object sits in the world: position, rotation and lossy scale composed exactly as
// Transform composes them, but built top-down in one pass so that drawing a tree of widgets does
// not walk up the hierarchy once per corner.
#pragma once

#include "engine/core/transform.h"

namespace engine {

struct Placement {
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{1, 1, 1};

  static Placement Of(const Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }

  // The placement of a child whose local values are `child`'s.
  // Most widgets and sprites are not turned: an identity rotation skips the quaternion work.
  Placement Then(const Transform& child) const {
    Quat r =
        child.localRotation == Quat{} ? rotation : (rotation * child.localRotation).Normalized();
    return {Apply(child.localPosition), r, engine::Scale(scale, child.localScale)};
  }

  // Local point -> world point.
  Vec3 Apply(Vec3 local) const {
    Vec3 scaled = engine::Scale(scale, local);
    return position + (rotation == Quat{} ? scaled : rotation * scaled);
  }

  // World point -> local point; false when a scale axis is zero (nothing maps back).
  bool Unapply(Vec3 world, Vec3* local) const {
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vec3 v = rotation.Inverse() * (world - position);
    *local = {v.x / scale.x, v.y / scale.y, scale.z == 0.0f ? 0.0f : v.z / scale.z};
    return true;
  }
};

}  // namespace engine

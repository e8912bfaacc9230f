/*
 * Composes world placement from local values by recursing through the parent objects. Nothing is
 * cached, so a change to a parent shows in the next call. A world point is the object's position
 * plus its rotation applied to the scaled local point; the setters run this backwards through the
 * parent and store only local values.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace engine {

namespace {
const Transform* ParentOf(const Transform& t) {
  Object* p = t.object().parent();
  return p ? &p->transform() : nullptr;
}
// A scale of 0 cannot be undone, so that axis gives 0 instead of an infinity or NaN.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
}  // namespace

Vec3 Transform::Position() const {
  const Transform* p = ParentOf(*this);
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = ParentOf(*this);
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
  const Transform* p = ParentOf(*this);
  return p ? (p->Rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetRotation(Quat world) {
  const Transform* p = ParentOf(*this);
  localRotation = p ? (p->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::LossyScale() const {
  const Transform* p = ParentOf(*this);
  return p ? engine::Scale(p->LossyScale(), localScale) : localScale;
}

Transform::Placement Transform::World() const {
  const Transform* p = ParentOf(*this);
  if (p == nullptr) return {localPosition, localRotation, localScale};
  // The same steps as Position(), Rotation() and LossyScale(), the parent's taken once.
  const Placement up = p->World();
  // With an unrotated parent at x = 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
  return {up.position + up.rotation * engine::Scale(up.scale, localPosition),
          (up.rotation * localRotation).Normalized(), engine::Scale(up.scale, localScale)};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Position() + Rotation() * engine::Scale(LossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 s = LossyScale();
  Vec3 v = Rotation().Inverse() * (world - Position());
  return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)};
}

}  // namespace engine
